#pragma once
#include "characters/HPcontroller.hpp"

/// The current boss's screen health bar (singleton: the first to wake).
class HPcontrollerForEnemy final : public HPcontroller {
public:
    static inline HPcontrollerForEnemy* instance = nullptr;

    ~HPcontrollerForEnemy() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
        HPcontroller::Awake();
    }

    static void ResetStatics() { instance = nullptr; }
};
