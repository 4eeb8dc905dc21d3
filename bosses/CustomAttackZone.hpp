#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 112. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class CustomAttackZone final : public PoolStandIn {
public:
    void Init(float size) {
        TakeInit({size}, nullptr);
    }
};
