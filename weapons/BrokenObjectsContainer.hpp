#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 110. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class BrokenObjectsContainer final : public PoolStandIn {
public:
    void Init(float kind, float option, float localScaleX, float forceX, float forceY) {
        TakeInit({kind, option, localScaleX, forceX, forceY}, nullptr);
    }
};
