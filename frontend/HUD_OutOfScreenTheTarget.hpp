#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 26. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class HUD_OutOfScreenTheTarget final : public PoolStandIn {
public:
    void Init(float posX, int isSpawnFromTheSky, float time, int cloakNumber) {
        TakeInit({posX, static_cast<float>(isSpawnFromTheSky), time, static_cast<float>(cloakNumber)}, nullptr);
    }
};
