#pragma once

#include "engine/scene/Behaviour.hpp"

/// Runs the hidden boss stages and the tutorial fight (singleton). Until they exist it only records
/// its starts.
class HiddenLevelController final : public engine::Behaviour {
public:
    static inline HiddenLevelController* instance = nullptr;

    ~HiddenLevelController() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    static inline int kindOfHiddenStage = 0;
    static inline bool hiddenBossDie = false;
    int initCount = 0;

    void Init(int kind) {
        kindOfHiddenStage = kind;
        hiddenBossDie = false;
        ++initCount;
    }

    static void ResetStatics() {
        instance = nullptr;
        kindOfHiddenStage = 0;
        hiddenBossDie = false;
    }
};
