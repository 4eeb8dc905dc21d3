#pragma once
#include <vector>

#include "core/PoolStandIn.hpp"

namespace engine {
class Transform;
}

/// Pool kind 107. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class ThrowingBladeForEnemies final : public PoolStandIn {
public:
    void Init(engine::Transform* parent, std::vector<float> data) {
        TakeInit(std::move(data), parent);
    }
};
