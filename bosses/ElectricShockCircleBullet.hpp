#pragma once
#include "core/PoolStandIn.hpp"
#include "engine/core/Vec2.hpp"

/// Pool kind 118. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class ElectricShockCircleBullet final : public PoolStandIn {
public:
    void Init(float layer, float arrayNumber, float gravity, float bouncetime, float power, engine::Vec2 throwingPow, float shockTime, float attackRange, float bouncesides) {
        TakeInit({layer, arrayNumber, gravity, bouncetime, power, throwingPow.x, throwingPow.y, shockTime, attackRange, bouncesides}, nullptr);
    }
};
