#pragma once
#include <vector>

#include "core/PoolStandIn.hpp"
#include "engine/core/Vec2.hpp"

/// Pool kind 65. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class FlyingItemImageForUI final : public PoolStandIn {
public:
    void Init(engine::Vec2 pos, std::vector<float> data) {
        std::vector<float> values{pos.x, pos.y};
        values.insert(values.end(), data.begin(), data.end());
        TakeInit(std::move(values), nullptr);
    }
};
