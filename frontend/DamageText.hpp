#pragma once
#include "core/PoolStandIn.hpp"
#include "engine/core/Vec2.hpp"

/// Pool kind 7. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class DamageText final : public PoolStandIn {
public:
    void Show(engine::Vec2 pos, int damageAmount, int colorSwt, int plusMark) {
        TakeInit({pos.x, pos.y, static_cast<float>(damageAmount), static_cast<float>(colorSwt), static_cast<float>(plusMark)}, nullptr);
    }
};
