#pragma once
#include <array>

#include "enemies/BladeBoss.hpp"

/// The blade boss of the areas: its blade grows with the appearance count, it leaps at or hops
/// away from a player above it, fights a player above it empty-handed, and from area 6 on kicks
/// its returning blade back out at the player.
class Enemy65 final : public BladeBoss {
public:
    /// Bounce kicks since the last catch: the next one comes with chance 1 in (this + 1).
    int randomForBounceKick = 0;
    /// The running blade watch.
    std::array<engine::Coroutine, 1> co{};

    Move Tick() override;
    void ChangeMotionOfEnemy(int num) override;
    void GrabThrowingWeapon(int weaponIDNumber) override;
    using BladeBoss::ShowMotionOfEnemy;
    /// Adds 4 the bounce-kick stance, 5 the kick, 10 the empty-handed move.
    void ShowMotionOfEnemy(int kind) override;
    void JumpAwayToTheTarget();
    /// Whether the stance may start now (the end of a tick that made no attack or throw).
    bool BounceKickChance();

protected:
    int WeaponIdFor(int value) const override;
    void AfterSetUp() override;
    float ThrowWarning() const override { return 30.0f; }
    float ThrowHitStop() const override { return 0.5f - 0.01f * static_cast<float>(difficultyLevel); }
    float MeleeHitStop() const override { return 0.5f - 0.02f * static_cast<float>(difficultyLevel); }
    bool GroundThrowTest() const override { return IsThePlayerInMyThrowingBladeAttackRange(25, 20.0f); }
    bool AirThrowTest() const override;

private:
    Move Approach();
    engine::Routine IE_WaitingReturningThworingBlade();
};
