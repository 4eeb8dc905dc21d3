#pragma once
#include "enemies/AreaBoss.hpp"

/// The axe boss: the boss frame with a dash-run out of the approach (not in area 1 of the normal
/// difficulty).
class Enemy51 final : public AreaBoss {
public:
    void ChangeMotionOfEnemy(int num) override;
    void DashRunAttack();

protected:
    bool FarMove(Move& move) override;
};
