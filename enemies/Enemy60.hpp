#pragma once
#include "enemies/GuardBoss.hpp"

/// The spear guard boss: its leaps may bounce into a second leap, and its aimed spin flies at the
/// player and rebounds off the edges of the view.
class Enemy60 final : public GuardBoss {
public:
    int bounceCountForSpecialMotion = 0;
    /// The spin direction (unit vector).
    engine::Vec2 dir{};
    /// World units per second.
    float specialSpinAttackSpeed = 50.0f;
    engine::Coroutine CO_Bounce;

    void ShowMotionOfEnemy() override;
    /// The second leap.
    void ShowMotionOfEnemy2();
    /// The aimed spin.
    void ShowMotionOfEnemy3();
    /// The spin clip's event: off it flies.
    void SpecialSpinAttack() override;
    /// One physics step of the edge bounce; true when it bounced.
    bool BounceOffTheView();

protected:
    const Settings& Own() const override;
    void AfterSetUp() override;
    bool BeforeStun(Move& move) override;
    Move GroundedMelee() override;
    Move LeapOnPlayer() override;

private:
    void RestartBounce();
    engine::Routine CO_CheckBounce();
};
