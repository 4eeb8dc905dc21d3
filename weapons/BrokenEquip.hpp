#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 56. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class BrokenEquip final : public PoolStandIn {
public:
    void Init(float kind, float sprNumber, float localScaleX, float forceX, float forceY) {
        TakeInit({kind, sprNumber, localScaleX, forceX, forceY}, nullptr);
    }
};
