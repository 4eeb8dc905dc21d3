#pragma once
#include "enemies/GuardBoss.hpp"

/// The axe guard boss: dash-runs at a near player and throws homing magic out of its clips.
class Enemy58 final : public GuardBoss {
public:
    void DashRunAttack();
    /// A clip event: one ball along shootingAngle (degrees, toward the facing).
    void ShootHommingMagic3(float shootingAngle) override;

protected:
    const Settings& Own() const override;
    bool FarMove(Move& move) override;
};
