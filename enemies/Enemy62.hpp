#pragma once
#include "enemies/BrawlerBoss.hpp"

/// The stronger brawler: a shorter dash with a dash punch out of it, a backward leap ending in a
/// slam, a backward slide, and after a surviving hit a counter-move whose roll also steers its
/// next choice in reach.
class Enemy62 final : public BrawlerBoss {
public:
    /// Player distance measured at the start of the leap slam.
    float dist = 0.0f;
    /// Horizontal offset of the slam effects: -3 or +3 for the leap slam, 0 for the jump slam.
    float addPosX = 0.0f;
    /// The last counter roll of a hit, 0 to 3; kept across lives.
    int tempInt = 0;

    void Damaged(AttackInfo& attackInfo) override;
    void ChangeMotionOfEnemy(int num) override;
    /// The leap slam.
    void SpecialAttack2();
    /// The slide away from the player.
    void SpecialAttack3();

protected:
    void AfterSetUp() override;
    bool BeforeStun(Move& move) override;
    float DashSpeed() const override;
    float DashPunchHitStop() const override { return 0.5f - 0.02f * static_cast<float>(difficultyLevel); }
    float LevelOneFactor() const override { return 0.2f; }
    bool InZoneMargin() const override { return isVisibleOnScreen.x > 2.0f; }
    bool ApproachMargin() const override { return isVisibleOnScreen.x > 2.0f; }
    bool ProtectedWindow() override;
    Move InZoneChoice() override;
    Move ApproachPunch() override;
    bool SlamState() const override;
    float SlamOffset() override;
};
