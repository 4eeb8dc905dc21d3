#pragma once
#include "core/PoolStandIn.hpp"

namespace engine {
class Transform;
}

/// Pool kind 24. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class HUD_TargetingCircle final : public PoolStandIn {
public:
    void Init(engine::Transform* TF_Target, int kind) {
        TakeInit({static_cast<float>(kind)}, TF_Target);
    }
};
