#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 119. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class ChainLightningGenerator final : public PoolStandIn {
public:
    void Init(float layerNumber, float arrayNumber, float power, float chainLightninglineAmount, float maximumDistanceForFind) {
        TakeInit({layerNumber, arrayNumber, power, chainLightninglineAmount, maximumDistanceForFind}, nullptr);
    }
};
