/*
 * Follows the two health bars through time: a test calls ShowHP with the old value, the new value
 * and the maximum, steps the harness, and reads fill amounts, alpha and position. Fades are timed
 * in seconds and run even while time is held, whereas the shake advances only with physics steps.
 */
#include <gtest/gtest.h>

#include "characters/HPcontrollerForEnemy.hpp"
#include "characters/HPcontrollerForPlayer.hpp"
#include "core/GM.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

class HPcontrollerTest : public ::testing::Test {
public:
    // The bars are reached through their static instances, so startup has to finish first; a
    // failed ASSERT here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(h.RunUntilStartupDone()); }
    HPcontrollerForPlayer& Bar() { return *HPcontrollerForPlayer::instance; }
    float Front() { return Bar().IMG_HP->fillAmount(); }
    float Back() { return Bar().IMG_HP_BG->fillAmount(); }
    float BackAlpha() { return Bar().IMG_HP_BG->color.a; }
    GameHarness h;
};

TEST_F(HPcontrollerTest, ADropShowsTheLostPartForHalfASecondThenFadesItInRealTime) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "time stopped" : "time running");
        // Gives both passes the same starting time scale, whatever came before.
        GM::instance->RemoveSlowMotion();
        if (paused) GM::HoldTime(GM::TimeHold::PauseMenu);
        // 60 of 100 puts the front at 0.6 at once, while the back stays at the old 1.0 to show the
        // loss.
        Bar().ShowHP(100.0f, 60.0f, 100.0f);
        EXPECT_FLOAT_EQ(Front(), 0.6f);
        EXPECT_FLOAT_EQ(Back(), 1.0f);
        h.StepSeconds(0.4);
        EXPECT_FLOAT_EQ(BackAlpha(), 1.0f);
        // Now 0.6 s after the hit, past the half-second wait and inside the fade.
        h.StepSeconds(0.1);
        h.StepSeconds(0.1);
        EXPECT_LT(BackAlpha(), 1.0f);
        EXPECT_GT(BackAlpha(), 0.0f);
        h.StepSeconds(0.3);
        EXPECT_LE(BackAlpha(), 0.0f) << "the fade ends within about 0.75 s";
        EXPECT_FLOAT_EQ(Front(), 0.6f);
        if (paused) GM::ReleaseTime(GM::TimeHold::PauseMenu);
    }
}

TEST_F(HPcontrollerTest, AHealClimbsByTwoHundredthsAndAFullBarFadesOut) {
    Bar().ShowHP(60.0f, 100.0f, 100.0f);
    EXPECT_NEAR(Front(), 0.6f, 1e-4f);
    // The front climbs from 0.6 and must be partway at 0.2 s, then full by 0.5 s, still opaque;
    // only after that does it fade.
    h.StepSeconds(0.2);
    EXPECT_GT(Front(), 0.7f);
    EXPECT_LT(Front(), 0.85f);
    h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Front(), 1.0f);
    EXPECT_FLOAT_EQ(Bar().IMG_HP->color.a, 1.0f);
    h.StepSeconds(1.0);
    EXPECT_LE(Bar().IMG_HP->color.a, 0.0f);
    // The next loss brings the faded front back through the shake.
    Bar().ShowHP(100.0f, 90.0f, 100.0f);
    h.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Bar().IMG_HP->color.a, Bar().Color_IMG_HP.a);
}

// An empty bar (no boss yet) and a bar faded out at full health leave no empty trough behind.
TEST_F(HPcontrollerTest, TheTroughShowsOnlyWithTheFrontFill) {
    // The casts give both bars one common pointer type, which the braced list needs.
    for (HPcontroller* bar : {static_cast<HPcontroller*>(HPcontrollerForPlayer::instance),
                              static_cast<HPcontroller*>(HPcontrollerForEnemy::instance)}) {
        ASSERT_NE(bar->IMG_Frame, nullptr);
        bar->ResetGage();
        EXPECT_EQ(bar->IMG_Frame->color.a, 0.0f) << "emptied";
        bar->ShowHP(100.0f, 60.0f, 100.0f);
        h.StepSeconds(0.5);
        EXPECT_EQ(bar->IMG_Frame->color.a, bar->IMG_HP->color.a);
        EXPECT_GT(bar->IMG_Frame->color.a, 0.0f) << "shown with the hit";
        bar->ShowHP(60.0f, 100.0f, 100.0f);
        h.StepSeconds(2.0);
        EXPECT_LE(bar->IMG_Frame->color.a, 0.0f) << "gone with the full bar";
    }
}

// The shake moves per physics step: it waits while time stands still, and the player's bar never
// rises off the top of the screen.
TEST_F(HPcontrollerTest, TheShakeFollowsThePhysicsSteps) {
    const engine::Vec2 org = Bar().orgPos;
    GM::HoldTime(GM::TimeHold::PauseMenu);
    Bar().ShowHP(100.0f, 50.0f, 100.0f);
    h.StepSeconds(1.0);
    // ShowHP has already displaced the bar, and a whole second without physics steps must not
    // bring it back.
    EXPECT_NE(Bar().tf->anchoredPosition().x, org.x) << "frozen mid-shake while time stands still";
    GM::ReleaseTime(GM::TimeHold::PauseMenu);
    for (int step = 0; step < 8; ++step) {
        ASSERT_TRUE(h.StepPhysics(1));
        EXPECT_LE(Bar().tf->anchoredPosition().y, org.y);
    }
    EXPECT_EQ(Bar().tf->anchoredPosition().x, org.x);

    HPcontrollerForEnemy& boss = *HPcontrollerForEnemy::instance;
    boss.ShowHP(100.0f, 50.0f, 100.0f);
    // Remembers whether any step had the bar above its origin; a single one is enough.
    bool rose = false;
    for (int step = 0; step < 8; ++step) {
        ASSERT_TRUE(h.StepPhysics(1));
        rose = rose || boss.tf->anchoredPosition().y > boss.orgPos.y;
    }
    EXPECT_TRUE(rose) << "the boss bar shakes both ways";
    EXPECT_EQ(boss.tf->anchoredPosition().y, boss.orgPos.y);
}

}  // namespace
