#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 95. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class HommingMagic4 final : public PoolStandIn {
public:
    void Init(float angle, float moveSpeed, float time) {
        TakeInit({angle, moveSpeed, time}, nullptr);
    }
};
