#pragma once

#include "engine/scene/Behaviour.hpp"

/// Quests (singleton). Until they exist it only records what the game manager asks of it.
class QuestManager final : public engine::Behaviour {
public:
    static inline QuestManager* instance = nullptr;

    ~QuestManager() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    int initCount = 0;
    bool newQuestEffectShown = false;

    void Init() { ++initCount; }
    void ShowNewQuestEffect() { newQuestEffectShown = true; }
    void HideNewQuestEffect() { newQuestEffectShown = false; }

    static void ResetStatics() { instance = nullptr; }
};
