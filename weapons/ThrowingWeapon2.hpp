#pragma once
#include <vector>

#include "core/PoolStandIn.hpp"

namespace engine {
class Transform;
}

/// Pool kind 72. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class ThrowingWeapon2 final : public PoolStandIn {
public:
    void Init(engine::Transform* TF_InHand, std::vector<float> data) {
        TakeInit(std::move(data), TF_InHand);
    }
};
