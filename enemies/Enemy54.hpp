/*
 * Tunes the archer through the values and switches that the base class reads by virtual calls, so
 * the course of the fight stays in ArcherBoss.
 */
#pragma once
#include "enemies/ArcherBoss.hpp"

/// Area boss 54: the archer. Two arrows a volley below area 3, three from there on.
class Enemy54 final : public ArcherBoss {
public:
    std::vector<float> VolleyAngles(float angle) const override;
    void ChangeMotionOfEnemy(int num) override;

protected:
    int BowId() const override { return 5; }
    float ArrowSpeed() const override { return 60.0f; }
    float SingleArrowPower() const override { return 0.6f; }
    float VolleyArrowPower() const override { return 0.5f; }
    Move CloseRangeMove() override;
    // Both axes must pass, and the test is strict: exactly -2 fails.
    bool JumpUpWindow() const override { return isVisibleOnScreen.x > -2.0f && isVisibleOnScreen.y > -2.0f; }
    bool AirVolleyNeedsArea() const override { return true; }
    void CloseCounter() override { LeapAndVolley(); }
    int CounterShotOdds() const override { return 4; }
};
