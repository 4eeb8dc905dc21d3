#pragma once
#include <array>

#include "enemies/MageBoss.hpp"

/// Area boss 63: the stronger mage, with stronger sky strikes, a ring of eight homing lightning
/// balls, never the same spell more than twice in a row, a more nervous teleport and a cape.
class Enemy63 final : public MageBoss {
public:
    /// Run of equal casts: below 0 sky strikes, above 0 rings.
    int sameAttackCount = 0;
    std::array<float, 8> elctricBallAngleList{0.0f, 180.0f, 90.0f, 270.0f, 50.0f, 130.0f, 230.0f, 320.0f};
    /// The ring's one offset, -49 to 49 degrees.
    int addAngle = 0;

    /// The sky strike's cast, or the ring's after two strikes.
    void Attack() override;
    /// The ring's cast, or the sky strike's after two rings.
    void CastingMultipleHommingMagic();
    /// The ring of homing balls.
    void ShootMagic3() override;
    void ChangeMotionOfEnemy(int num) override;

protected:
    int StaffId() const override { return 27; }
    float SkyStrikePower() const override { return 0.7f; }
    bool EarlyTeleport() override;
    Move CastAtRange() override;
    void AfterSetUp() override;
};
