#pragma once
#include "engine/core/Color.hpp"
#include "engine/scene/Behaviour.hpp"

/// The player's screen health bar (singleton: the first to wake). Its fills and their motion
/// come with the bars; the player's set-up gives it the player's colour.
class HPcontrollerForPlayer final : public engine::Behaviour {
public:
    static inline HPcontrollerForPlayer* instance = nullptr;

    ~HPcontrollerForPlayer() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    /// The front fill's colour.
    engine::Color Color_IMG_HP = engine::Color::white();

    static void ResetStatics() { instance = nullptr; }
};
