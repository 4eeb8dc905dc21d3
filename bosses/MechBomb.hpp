#pragma once
#include "core/PoolStandIn.hpp"
#include "engine/core/Vec2.hpp"

/// Pool kind 75. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class MechBomb final : public PoolStandIn {
public:
    void Init(engine::Vec2 throwingPow, float timer, float power) {
        TakeInit({throwingPow.x, throwingPow.y, timer, power}, nullptr);
    }
};
