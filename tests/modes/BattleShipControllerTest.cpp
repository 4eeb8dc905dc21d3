/*
 * Checks the ship's flight, its farewell banner and the danger circle it casts. The mode is
 * started through the game manager and its routines are then stopped, which leaves the ship's own
 * routines running. Tests that need the ship in its hovering band first step eight seconds for the
 * landing. Short steps on either side of a deadline then pin down when things happen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/DangerZoneInfo.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/Goal.hpp"
#include "modes/BattleShipController.hpp"
#include "modes/DangerZone.hpp"
#include "tests/modes/BattleShipFixture.hpp"

namespace {

class BattleShipTest : public BattleShipFixture {
protected:
    BattleShipController& S() { return *BattleShipController::instance; }
    float Y() { return S().tf->position().y; }
    // The title is read as text, so a test can tell this banner from whatever the title held
    // before.
    std::string Banner() { return Goal::instance->TXT_Title->text; }
    /// The ship alone: the mode's own routines would end the run or fire at it.
    void StartShip() {
        StartMode();
        Mode().StopCo();
    }
};

}  // namespace

TEST_F(BattleShipTest, TheShipLandsFromAboveAndBobsInItsBand) {
    StartShip();
    EXPECT_TRUE(S().GO_IMG_BattleShip->activeSelf());
    EXPECT_FLOAT_EQ(Y(), 60.0f);
    h.StepSeconds(8.0);
    // The extremes start reversed, so that the first sample replaces both.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 400; ++i) {
        h.StepFrames(1);
        low = std::min(low, Y());
        high = std::max(high, Y());
    }
    EXPECT_GT(low, 13.5f);
    EXPECT_LT(high, 20.0f);
    EXPECT_GT(high - low, 1.0f) << "it keeps bobbing";
}

TEST_F(BattleShipTest, TheTakeOffShowsTheBannerAfterThreeSecondsAndClimbsOutOfView) {
    StartShip();
    h.StepSeconds(8.0);
    S().TakeOff();
    // 2.9 s and then 0.2 s more bracket the three-second wait before the banner.
    h.StepSeconds(2.9);
    EXPECT_NE(Banner(), "CLEANUP COMPLETED");
    h.StepSeconds(0.2);
    EXPECT_EQ(Banner(), "CLEANUP COMPLETED");
    EXPECT_EQ(Goal::instance->TXT_Goal->text, "Return");
    h.StepSeconds(5.0);
    EXPECT_GT(Y(), 35.0f);
}

TEST_F(BattleShipTest, TheTitleDuringTheTakeOffsWaitHidesTheShipWithoutABanner) {
    StartShip();
    h.StepSeconds(8.0);
    S().TakeOff();
    h.StepSeconds(1.0);
    // The title comes 1 s into the wait; the 3 s that follow run past the moment at which the
    // banner was due.
    GM::instance->Init();
    h.StepSeconds(3.0);
    EXPECT_FALSE(S().GO_IMG_BattleShip->activeSelf());
    EXPECT_NE(Banner(), "CLEANUP COMPLETED");
}

TEST_F(BattleShipTest, TheDangerCircleMarksALatticeWhateverItsSize) {
    StartShip();
    h.StepSeconds(8.0);
    for (int size : {8, 2}) {
        SCOPED_TRACE(size);
        // Cleared for each size, or marks left by size 8 would satisfy the checks for size 2.
        DangerZoneInfo::time = {};
        S().ShowDangerCircle(size);
        // Read in the same frame as the marking, because the ship keeps bobbing and its centre
        // moves.
        engine::Vec2 p = S().TF_Center->position().xy();
        DangerZone& z = *DangerZone::instance;
        // Nine points 9 units apart are marked for both sizes, so the size changes the picture and
        // not the danger.
        for (float dx : {-9.0f, 0.0f, 9.0f}) {
            for (float dy : {-9.0f, 0.0f, 9.0f}) EXPECT_FLOAT_EQ(z.CheckDangerThePos(p + engine::Vec2{dx, dy}), 1.0f);
        }
        EXPECT_FLOAT_EQ(z.CheckDangerThePos(p + engine::Vec2{20.0f, 0.0f}), 0.0f);
        h.StepSeconds(1.0);
    }
}

TEST_F(BattleShipTest, TheCircleRisesQuicklyFadesAndAnEarlierOneHidesALaterOne) {
    StartShip();
    engine::SpriteRenderer* circle = S().IMG_DangerCircle;
    S().ShowDangerCircle(8);
    EXPECT_TRUE(circle->enabled());
    EXPECT_FLOAT_EQ(circle->transform()->localScale().x, 8.0f);
    h.StepSeconds(0.12);
    EXPECT_NEAR(circle->color.a, 0.8f, 0.17f);
    h.StepSeconds(0.5);
    EXPECT_FALSE(circle->enabled()) << circle->color.a << " " << engine::Time::timeScale;
    // A second circle 0.4 s after the first: the first's end switches it off early.
    S().ShowDangerCircle(8);
    // Both circles share one renderer. At 0.54 s the first routine has reached its end and
    // switched it off, although the second is only 0.14 s old and would be near full alpha by
    // itself.
    h.StepSeconds(0.4);
    S().ShowDangerCircle(8);
    h.StepSeconds(0.14);
    EXPECT_FALSE(circle->enabled());
    EXPECT_TRUE(S().co[4].IsRunning()) << "the second routine runs on unseen";
}
