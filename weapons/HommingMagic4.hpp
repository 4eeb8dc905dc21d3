#pragma once
#include "weapons/SupportHomingBall.hpp"

/// Pool kind 95: flies to the nearest unshielded enemy and gives it a plain lightning shield.
/// Three of them leave a shield bearer's shield when it is knocked off.
class HommingMagic4 final : public SupportHomingBall {
public:
    /// Seconds of the shield it gives.
    float activeShieldTime = 0.0f;

    void Init(float angle, float moveSpeed, float time);
    void FindTarget() override;
    void CheckHitTheEnemy() override;

protected:
    float ScreenLimit() const override { return -20.0f; }
    void GroundEffects() override;
    const char* Picture() const override { return "shield_homing_ball"; }
};
