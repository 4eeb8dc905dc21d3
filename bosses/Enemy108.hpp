#pragma once
#include "enemies/StandInEnemy.hpp"

class MechShield;

/// Enemy number 108, the shield-orb gem boss. For now it walks up as the stand-in does and
/// carries its orb; its own fight follows on the gem boss frame.
class Enemy108 final : public StandInEnemy {
public:
    /// The orb in its hand; written by the orb when it links itself. Not owned.
    MechShield* SCRT_MechShield = nullptr;
    /// Dive speed, 70 + 2 x level.
    float mechShieldAttackMoveSpeed = 70.0f;

    void Init(int arrayNum, int value) override;
};
