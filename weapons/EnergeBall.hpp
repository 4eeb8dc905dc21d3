#pragma once
#include "core/PoolStandIn.hpp"
#include "engine/core/Vec2.hpp"

/// Pool kind 8. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class EnergeBall final : public PoolStandIn {
public:
    void Init(float arrayNumber, engine::Vec2 vel, float power, float duration) {
        TakeInit({arrayNumber, vel.x, vel.y, power, duration}, nullptr);
    }
};
