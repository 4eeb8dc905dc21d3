#pragma once
#include "enemies/GuardBoss.hpp"

/// The sword guard boss: from afar it casts a volley of homing magic.
class Enemy57 final : public GuardBoss {
public:
    /// The volley cast.
    void ShowMotionOfEnemy2();
    /// The cast clip's event: one ball along shootingAngle (degrees, toward the facing).
    void ShootHommingMagic3(float shootingAngle) override;

protected:
    const Settings& Own() const override;
    bool FarMove(Move& move) override;
};
