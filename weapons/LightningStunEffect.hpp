#pragma once
#include "core/PoolStandIn.hpp"

namespace engine {
class Transform;
}

/// Pool kind 45. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class LightningStunEffect final : public PoolStandIn {
public:
    void Init(engine::Transform* TF_Target, float duration) {
        TakeInit({duration}, TF_Target);
    }
};
