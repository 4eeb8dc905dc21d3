#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 117. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class LightningLineMovingMech final : public PoolStandIn {
public:
    void Init(float layer, float arrayNum, float power, float angle, float moveSpeed, float activetime, float diactiveTimer) {
        TakeInit({layer, arrayNum, power, angle, moveSpeed, activetime, diactiveTimer}, nullptr);
    }
};
