#pragma once
#include "enemies/BladeBoss.hpp"

/// The second blade boss (no wave table lists it; the spawner still reaches it): a fixed blade,
/// a wider throw warning and a shorter hit-stop, throws from any distance, and a pass-by move as
/// its blade comes back between it and the player. It never kicks the blade.
class Enemy66 final : public BladeBoss {
public:
    Move Tick() override;
    using BladeBoss::ShowMotionOfEnemy;
    /// Adds 5, the pass-by move.
    void ShowMotionOfEnemy(int kind) override;
    /// Whether the pass-by move may start now (the end of a tick that made no attack or throw).
    bool PassByChance() const;

protected:
    int WeaponIdFor(int value) const override {
        (void)value;
        return 7;
    }
    void AfterSetUp() override;
    float ThrowWarning() const override { return 50.0f; }
    float ThrowHitStop() const override { return 0.45f - 0.01f * static_cast<float>(difficultyLevel); }
    float MeleeHitStop() const override { return 0.4f - 0.02f * static_cast<float>(difficultyLevel); }
    bool GroundThrowTest() const override;
    bool AirThrowTest() const override;
};
