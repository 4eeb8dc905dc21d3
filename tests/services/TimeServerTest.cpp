/*
 * Checks how the time service takes, keeps and drops its reference, using a replaceable clock and
 * a forced network state. SetTime takes a reference only when online, GetTime tries again while
 * there is none, and CalcDifferentTimeSpan retakes it after too large a jump. No test waits for
 * real time.
 */
#include "root/GameWorld.hpp"
#include "services/TimeServer.hpp"

#include <gtest/gtest.h>

#include "engine/platform/Platform.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

class TimeServerTest : public ::testing::Test {
protected:
    GameHarness h{1, GameHarness::SceneKind::Empty};
    int phone = 50000;

    void SetUp() override {
        // The clock reads phone at each call, so assigning to phone moves the time at once.
        TimeServer::clock = [this] { return phone; };
    }
    void Online(bool on) {
        h.world().platform().device().SetReachabilityOverride(on ? engine::Reachability::ViaLocalNetwork
                                                                 : engine::Reachability::NotReachable);
    }
};

TEST_F(TimeServerTest, AReturnFromTheBackgroundRetakesTheReferenceOnlyWhenTheClockMovedTooFar) {
    struct Row {
        const char* name;
        int moved;
        bool different;
    };
    // The limit of 10 applies in both directions and is itself still allowed: 10 and -10 keep the
    // reference, 11 and -20 retake it.
    const Row rows[] = {
        {"back after 8 s", 8, false},           {"back after 10 s", 10, false},        {"back after 11 s", 11, true},
        {"clock set back by 10 s", -10, false}, {"clock set back by 20 s", -20, true},
    };
    Online(true);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        phone = 50000;
        // Each row starts from a fresh reference at 50000, so an earlier row's retake has no
        // effect.
        TimeServer::SetTime();
        TimeServer::SetCurrentGetTimeSpan();
        ASSERT_EQ(TimeServer::currentGetTimeSpan, 50000);
        phone += r.moved;
        EXPECT_EQ(TimeServer::CalcDifferentTimeSpan(10), r.different);
        EXPECT_EQ(TimeServer::serverTimeSpan, r.different ? phone : 50000) << "the reference is retaken only then";
    }
}

TEST_F(TimeServerTest, OfflineTheClockAnswersWithThePhoneAndTakesAReferenceOnceOnline) {
    Online(false);
    TimeServer::SetTime();
    EXPECT_FALSE(TimeServer::isServerTimeON());
    phone = 70000;
    EXPECT_EQ(TimeServer::GetTime(), 70000);
    EXPECT_FALSE(TimeServer::isServerTimeON()) << "GetTime tried and failed";

    Online(true);
    EXPECT_EQ(TimeServer::GetTime(), 70000);
    EXPECT_TRUE(TimeServer::isServerTimeON()) << "the next GetTime took the reference";
    EXPECT_EQ(TimeServer::serverTimeSpan, 70000);

    Online(false);
    TimeServer::SetTime();
    EXPECT_FALSE(TimeServer::isServerTimeON()) << "an offline SetTime drops the reference";
}

TEST_F(TimeServerTest, ASecondBoundaryBetweenTheTwoReadingsIsTakenOff) {
    Online(true);
    int reads = 0;
    // The second reading of SetTime falls into the next second.
    TimeServer::clock = [&] { return 80000 + (reads++ >= 1 ? 1 : 0); };
    TimeServer::SetTime();
    EXPECT_EQ(TimeServer::subSpan, 1);
    EXPECT_EQ(TimeServer::phoneTimeSpan - TimeServer::serverTimeSpan, 1);
    // The clock now reads 80001; taking off the difference of 1 gives 80000.
    EXPECT_EQ(TimeServer::GetTime(), 80000);
}

}  // namespace
