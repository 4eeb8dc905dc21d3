#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 79. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class ElectricCircle final : public PoolStandIn {
public:
    void Init(float power, float attackRangeAmount) {
        TakeInit({power, attackRangeAmount}, nullptr);
    }
};
