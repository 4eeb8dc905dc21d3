#pragma once
#include <array>

#include "weapons/AttackObject.hpp"

namespace engine {
class SpriteRenderer;
}

/// Pool kind 92: the stun slam ball of the purple advanced power ball. It bursts out of the ball
/// shedding three metal pieces, rises toward the top of the view, slams down, stuns every live
/// enemy standing on the floor in view (directly, through their dispatchers) and then sends up a
/// fountain of 20 homing magic balls from where it struck.
class MechStunBall_HitGround final : public AttackObject {
public:
    static constexpr int kFountainBalls = 20;
    static constexpr float kSlamSpeed = 100.0f;

    MechStunBall_HitGround() : AttackObject(1) {}

    engine::SpriteRenderer* sr = nullptr;
    /// Start angle of the three metal pieces, degrees.
    float addAngle = 0.0f;
    /// Distances left and right of the impact where dust and particles rise.
    std::array<float, 6> distanceList{5, 10, 15, 20, 25, 30};
    float power = 0.0f;
    engine::Vec2 isVisibleOnScreen{};
    /// Makes the fountain's balls large.
    bool specialSkillON = false;

    void Awake() override;
    void Init(float kind, float hommingMagicAttackPower, float stunTime);
    /// Stuns the live grounded enemies whose horizontal screen margin is above screenMargin.
    /// Returns how many were handed the stun.
    int StunOnTheCharaters(float screenMargin);
    /// One homing magic ball launched upward from just above the ball.
    void HommingMagic2(float power);
    void DeActive() override;

private:
    engine::Routine IE_Show();
};
