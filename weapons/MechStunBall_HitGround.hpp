#pragma once
#include "core/PoolStandIn.hpp"

/// Pool kind 92. Until its own behaviour is built it keeps its start values, lives and returns
/// to the pool.
class MechStunBall_HitGround final : public PoolStandIn {
public:
    void Init(float kind, float hommingMagicAttackPower, float stunTime) {
        TakeInit({kind, hommingMagicAttackPower, stunTime}, nullptr);
    }
};
