#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 52. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class HommingMagic2 final : public PoolStandIn {
public:
    void Init(float kind, float angle, float moveSpeed, float power) {
        TakeInit({kind, angle, moveSpeed, power}, nullptr);
    }
};
