#pragma once

#include "engine/scene/Behaviour.hpp"

/// The free-reward countdown of the title (singleton).
class TimeReward final : public engine::Behaviour {
public:
    static inline TimeReward* instance = nullptr;

    ~TimeReward() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    bool resurrectionButtonShown = false;
    int initCount = 0;

    void Init();
    void ShowBTN_PlayVideoRewardAdForResurrection(bool swt);

    static void ResetStatics() { instance = nullptr; }
};
