#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 20. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class Lightning1 final : public PoolStandIn {
public:
    void Init(float localScaleX, float arrayNumber, float power, float layerNumber, float type, float chance, float time) {
        TakeInit({localScaleX, arrayNumber, power, layerNumber, type, chance, time}, nullptr);
    }
};
