#pragma once
#include "characters/HPcontroller.hpp"
#include "engine/scene/Current.hpp"

/// The current boss's screen health bar (singleton: the first to wake).
class HPcontrollerForEnemy final : public HPcontroller, public engine::Current<HPcontrollerForEnemy> {
public:
    ~HPcontrollerForEnemy() override {}
    void Awake() override {
        ClaimCurrent();
        HPcontroller::Awake();
    }
};
