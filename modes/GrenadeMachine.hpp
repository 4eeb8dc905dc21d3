#pragma once
#include "core/PoolStandIn.hpp"

namespace engine {
class Transform;
}

/// Pool kind 82. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class GrenadeMachine final : public PoolStandIn {
public:
    void Init(engine::Transform* parent, float power) {
        TakeInit({power}, parent);
    }
};
