#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 88. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class MechBrokenPieces final : public PoolStandIn {
public:
    void Init(float add) {
        TakeInit({add}, nullptr);
    }
};
