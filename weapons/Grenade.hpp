#pragma once
#include "core/PoolStandIn.hpp"
#include "engine/core/Vec2.hpp"

/// Pool kind 3. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class Grenade final : public PoolStandIn {
public:
    void Init(float kind, engine::Vec2 throwingPow, float timer, float power) {
        TakeInit({kind, throwingPow.x, throwingPow.y, timer, power}, nullptr);
    }
};
