#pragma once
#include "characters/HPcontroller.hpp"
#include "engine/scene/Current.hpp"

/// The player's screen health bar (singleton: the first to wake); the player's set-up gives its
/// front fill the player's colour.
class HPcontrollerForPlayer final : public HPcontroller, public engine::Current<HPcontrollerForPlayer> {
public:
    HPcontrollerForPlayer() { shakesUpward_ = false; }
    ~HPcontrollerForPlayer() override {}
    void Awake() override {
        ClaimCurrent();
        HPcontroller::Awake();
    }
};
