#pragma once
#include "enemies/CommonEnemy.hpp"

/// The archer: keeps its distance, hops or leaps away from a close player and shoots arrows,
/// also in the air.
class Enemy5 final : public CommonEnemy {
public:
    static constexpr int kBow = 5;
    /// Closer than this (between the bodies) it gets away and does not shoot from the ground.
    static constexpr float kKeepAway = 12.0f;

    engine::Color Accent() const override { return {0.3f, 0.8f, 0.35f, 1.0f}; }
    void Init(int arrayNum, int value) override;
    Move Tick() override;
    void Attack() override;
    void JumpAwayToTheTarget();
    /// angle in degrees from the facing side.
    void ShootArrow(float angle) override;

private:
    float DistanceToPlayer() const;
};
