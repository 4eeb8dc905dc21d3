#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 98. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class HommingMagic5 final : public PoolStandIn {
public:
    void Init(float angle, float moveSpeed, float addHPAmount) {
        TakeInit({angle, moveSpeed, addHPAmount}, nullptr);
    }
};
