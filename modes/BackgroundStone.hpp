#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 41. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class BackgroundStone final : public PoolStandIn {
public:
    void Init(float foregroundNumber, float objNumber) {
        TakeInit({foregroundNumber, objNumber}, nullptr);
    }
};
