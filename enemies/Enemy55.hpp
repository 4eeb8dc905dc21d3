#pragma once
#include "enemies/MageBoss.hpp"

/// Area boss 55: the lightning mage. From area 6 on a hit may make it teleport at once, busy or
/// not.
class Enemy55 final : public MageBoss {
public:
    /// Its special move is the hand bolt's cast.
    void ShowMotionOfEnemy() override { CastingFrontLightning(); }
    void ChangeMotionOfEnemy(int num) override;

protected:
    int StaffId() const override { return 6; }
    float SkyStrikePower() const override { return 0.5f; }
    bool EarlyTeleport() override;
    Move CastAtRange() override;
};
