#pragma once
#include "core/PoolStandIn.hpp"
#include "engine/core/Vec2.hpp"

/// Pool kind 12. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class Arrow1 final : public PoolStandIn {
public:
    void Init(float layerNumber, float arrayNumber, float power, engine::Vec2 vel, float numberOfKind, float chance, float time) {
        TakeInit({layerNumber, arrayNumber, power, vel.x, vel.y, numberOfKind, chance, time}, nullptr);
    }
};
