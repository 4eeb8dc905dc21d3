#pragma once
#include "characters/HPcontroller.hpp"

/// The player's screen health bar (singleton: the first to wake); the player's set-up gives its
/// front fill the player's colour.
class HPcontrollerForPlayer final : public HPcontroller {
public:
    static inline HPcontrollerForPlayer* instance = nullptr;

    HPcontrollerForPlayer() { shakesUpward_ = false; }
    ~HPcontrollerForPlayer() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
        HPcontroller::Awake();
    }

    static void ResetStatics() { instance = nullptr; }
};
