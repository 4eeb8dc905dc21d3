/*
 * Keeps the balls' state as one vector per property, so index i means the same ball in each of
 * them and their lengths must stay equal.
 */
#pragma once
#include <vector>

#include "engine/core/Vec2.hpp"

/// Shared state of the shock stun balls: parallel arrays, one entry per ball.
struct ShockStunTrapData {
    ShockStunTrapData() = default;
    // Every entry starts as false or zero. arraySize must not be negative, since the cast to
    // size_t would turn it into a huge length.
    explicit ShockStunTrapData(int arraySize)
        : ON(static_cast<size_t>(arraySize)),
          Bounced(static_cast<size_t>(arraySize)),
          DeactiveTime(static_cast<size_t>(arraySize)),
          EnemyAttackedCount(static_cast<size_t>(arraySize)),
          AllowChainLightning(static_cast<size_t>(arraySize)),
          AllowJumping(static_cast<size_t>(arraySize)),
          JumpingForce(static_cast<size_t>(arraySize)) {}

    std::vector<bool> ON;
    std::vector<bool> Bounced;
    /// Scaled seconds.
    std::vector<float> DeactiveTime;
    std::vector<int> EnemyAttackedCount;
    std::vector<bool> AllowChainLightning;
    std::vector<bool> AllowJumping;
    std::vector<engine::Vec2> JumpingForce;
};
