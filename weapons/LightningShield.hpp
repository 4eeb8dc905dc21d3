#pragma once
#include <vector>

#include "core/PoolStandIn.hpp"

namespace engine {
class Transform;
}

/// Pool kind 51. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class LightningShield final : public PoolStandIn {
public:
    void Init(engine::Transform* TF_Target, std::vector<float> data) {
        TakeInit(std::move(data), TF_Target);
    }
};
