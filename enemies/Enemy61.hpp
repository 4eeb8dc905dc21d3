#pragma once
#include "enemies/ArcherBoss.hpp"

/// Area boss 61: the stronger archer, with faster and stronger arrows, a volley of three, a dodge
/// attack of its own and a cape by its appearance count.
class Enemy61 final : public ArcherBoss {
public:
    /// The dodge attack: the dodge clip (2 in 3, when clear of the screen's side), else the leap
    /// or hop and the volley.
    void RandomSpecialDodgeAttack();
    std::vector<float> VolleyAngles(float angle) const override;
    void ChangeMotionOfEnemy(int num) override;

protected:
    int BowId() const override { return 26; }
    float ArrowSpeed() const override { return 70.0f; }
    float SingleArrowPower() const override { return 1.0f; }
    float VolleyArrowPower() const override { return 0.7f; }
    Move CloseRangeMove() override;
    bool JumpUpWindow() const override { return isVisibleOnScreen.x > 2.0f; }
    bool AirVolleyNeedsArea() const override { return false; }
    void CloseCounter() override;
    int CounterShotOdds() const override { return 3; }
    void AfterSetUp() override;
};
