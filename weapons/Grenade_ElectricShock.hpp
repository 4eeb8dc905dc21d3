#pragma once
#include "core/PoolStandIn.hpp"
#include "engine/core/Vec2.hpp"

/// Pool kind 94. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class Grenade_ElectricShock final : public PoolStandIn {
public:
    void Init(engine::Vec2 throwingPow, float shockTime, float attackRange) {
        TakeInit({throwingPow.x, throwingPow.y, shockTime, attackRange}, nullptr);
    }
};
