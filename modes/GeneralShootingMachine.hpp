#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 55. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class GeneralShootingMachine final : public PoolStandIn {
public:
    void Init(float kind, float attackLayerNumber, float arrayNumber, float power, float stunTime) {
        TakeInit({kind, attackLayerNumber, arrayNumber, power, stunTime}, nullptr);
    }
};
