/*
 * Runs the TimeCount countdown in the booted game and checks its number, its container and
 * background, and the follow-up it starts in the mode classes. A test calls Show with a kind and a
 * start number, steps time, and reads trapStarts and bossSpawns to see what was set off. The
 * container closes at zero or on DeActive, and the background is active again after either.
 */
#include "frontend/TimeCount.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "modes/Mod_RaidBoss.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

class TimeCountTest : public ::testing::Test {
protected:
    GameHarness h;
    void SetUp() override { ASSERT_TRUE(h.RunUntilStartupDone()); }
    TimeCount& C() { return *TimeCount::instance; }
    int Traps() { return Mod_BattleShipAttack::instance->trapStarts; }
    int Bosses() { return Mod_RaidBoss::instance->bossSpawns; }
};

// The clip counts one number a second of real time and runs the kind's follow-up at zero.
TEST_F(TimeCountTest, TheClipCountsThreeTwoOneAndRunsTheFollowUp) {
    struct Case {
        const char* kind;
        bool background;
        int traps, bosses;
    };
    const Case cases[] = {
        {"ReadyForBattleShipRaid", false, 1, 0},
        {"ReadyForRaidBoss", false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Read anew for each row, because the counters keep the starts of earlier rows; only the
        // difference belongs to this countdown.
        const int traps = Traps(), bosses = Bosses();
        C().Show(c.kind, 3);
        EXPECT_EQ(C().TXT_Countdown->text, "3");
        EXPECT_FALSE(C().GO_Container->activeSelf()) << "shown from the next frame";
        h.StepFrames(2);
        ASSERT_TRUE(C().GO_Container->activeSelf());
        EXPECT_EQ(C().GO_BGForCountdown->activeSelf(), c.background);
        // The checks fall at roughly 0.9, 1.1, 2.1 and 3.1 s of the clip, where the text reads 3,
        // 2, 1 and 0.
        h.StepSeconds(0.9);
        EXPECT_EQ(C().TXT_Countdown->text, "3");
        h.StepSeconds(0.2);
        EXPECT_EQ(C().TXT_Countdown->text, "2");
        h.StepSeconds(1.0);
        EXPECT_EQ(C().TXT_Countdown->text, "1");
        EXPECT_EQ(Traps(), traps);
        h.StepSeconds(1.0);
        EXPECT_EQ(C().TXT_Countdown->text, "0");
        EXPECT_FALSE(C().GO_Container->activeSelf());
        EXPECT_TRUE(C().GO_BGForCountdown->activeSelf()) << "the background is back for the next countdown";
        EXPECT_EQ(Traps() - traps, c.traps);
        EXPECT_EQ(Bosses() - bosses, c.bosses);
        h.StepSeconds(2.0);
        EXPECT_EQ(Traps() - traps, c.traps) << "once";
    }
}

TEST_F(TimeCountTest, AModeLeftDuringItsCountdownGetsNoTraps) {
    // 0.0 leaves before a frame has run, 1.5 in the middle of the count. The 4 s wait then
    // outlasts the 3 s countdown, so a follow-up that survived DeActive would show in the counter.
    for (double leaveAfter : {0.0, 1.5}) {
        SCOPED_TRACE(leaveAfter);
        const int traps = Traps();
        C().Show("ReadyForBattleShipRaid", 3);
        if (leaveAfter > 0) h.StepSeconds(leaveAfter);
        C().DeActive();
        h.StepSeconds(4.0);
        EXPECT_FALSE(C().GO_Container->activeSelf());
        EXPECT_TRUE(C().GO_BGForCountdown->activeSelf());
        EXPECT_EQ(Traps(), traps);
    }
}

TEST_F(TimeCountTest, AnUnknownKindShowsTheNumberAndStartsNothing) {
    C().Show("Bogus", 3);
    EXPECT_EQ(C().TXT_Countdown->text, "3");
    h.StepSeconds(4.0);
    EXPECT_FALSE(C().GO_Container->activeSelf());
    EXPECT_EQ(Traps(), 0);
    EXPECT_EQ(Bosses(), 0);
}

}  // namespace
