#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 116. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class LightningChainMechSticker final : public PoolStandIn {
public:
    void Init(float layer, float arrayNum, float power, float angle, float angleSpread, float activetime, float diactiveTimer) {
        TakeInit({layer, arrayNum, power, angle, angleSpread, activetime, diactiveTimer}, nullptr);
    }
};
