#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 53. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class BeadItem final : public PoolStandIn {
public:
    void Init(float kind, float num, float deactiveTimer) {
        TakeInit({kind, num, deactiveTimer}, nullptr);
    }
};
