#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 19. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class Gem final : public PoolStandIn {
public:
    void Init(float lowX, float highX, float lowY, float highY) {
        TakeInit({lowX, highX, lowY, highY}, nullptr);
    }
};
