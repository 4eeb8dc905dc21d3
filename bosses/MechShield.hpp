#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 103. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class MechShield final : public PoolStandIn {
public:
    void Init(float parentArrayNumber) {
        TakeInit({parentArrayNumber}, nullptr);
    }
};
