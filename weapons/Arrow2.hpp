#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 57. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class Arrow2 final : public PoolStandIn {
public:
    void Init(float angle) {
        TakeInit({angle}, nullptr);
    }
};
