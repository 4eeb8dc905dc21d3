#pragma once
#include "weapons/SupportHomingBall.hpp"

/// Pool kind 98: flies to the nearest wounded boss-class enemy on screen and heals it. No code
/// of the game spawns it.
class HommingMagic5 final : public SupportHomingBall {
public:
    float addHP = 0.0f;
    float screenMargin = -50.0f;
    int foundCharacterArrayNumber = engine::kNone;
    float foundDistance = 999.0f;
    float currentDistance = 0.0f;

    void Init(float angle, float moveSpeed, float addHPAmount);
    void FindTarget() override;
    void CheckHitTheEnemy() override;
    /// The closest live, wounded enemy numbered 50 to 999 within the screen margin; -999 none.
    int FindClosestEnemyBossNumberThePosition(engine::Vec2 pos);

protected:
    float ScreenLimit() const override { return screenMargin; }
    void GroundEffects() override;
    const char* Picture() const override { return "heal_homing_ball"; }
};
