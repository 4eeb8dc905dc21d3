/*
 * Exercises the platform as a whole: which overlays it hands to the view and in what order, which
 * instance counts as current, and whether delayed answers arrive in a paused game. The tests run
 * whole frames through the fixture's loop and then look at what the view or the callbacks
 * received.
 */
#include "engine/platform/Platform.hpp"

#include <gtest/gtest.h>

#include "tests/engine/platform/PlatformFixture.hpp"

using namespace engine;

namespace {
// Records one string per draw call, so a test can compare both the content and the order of
// drawing.
struct RecordingView final : OverlayView {
    std::vector<std::string> drawn;
    void DrawRewardedPanel(const RewardedPanel& p) override { drawn.push_back("video " + std::to_string(p.open)); }
    void DrawLeaderboardView(const LeaderboardView&) override { drawn.push_back("board"); }
    void DrawShareNotice(const ShareNotice& n) override { drawn.push_back("share " + n.title); }
};
}  // namespace

class PlatformTest : public PlatformFixture {};

TEST_F(PlatformTest, OpenScreensAreHandedToTheViewInTheRenderTurn) {
    RecordingView view;
    platform->SetOverlayView(&view);
    Frames(1);
    // With no overlay open, the view gets no call.
    EXPECT_TRUE(view.drawn.empty());
    platform->os().Share("Share this game", "s", "t");
    Frames(1);
    EXPECT_EQ(view.drawn, (std::vector<std::string>{"share Share this game"}));
    Frames(60);  // the 1 s notice is gone
    // Starting up, loading and showing are separate steps, and the answers need time. The two runs
    // of 20 frames give 0.4 s each, and the ad must have arrived before Show.
    platform->ads().Initialize(nullptr);
    Frames(20);
    RewardedAd ad;
    platform->ads().LoadRewarded(platform->settings().rewardedUnitId,
                                 [&](RewardedAd a, std::optional<AdError>) { ad = a; });
    Frames(20);
    ASSERT_TRUE(platform->ads().Show(ad, nullptr));
    view.drawn.clear();
    Frames(1);
    EXPECT_EQ(view.drawn, (std::vector<std::string>{"video 1"}));
    // With both overlays open, the video panel is drawn first and the share notice after it.
    platform->os().Share("again", "s", "t");
    view.drawn.clear();
    Frames(1);
    EXPECT_EQ(view.drawn, (std::vector<std::string>{"video 1", "share again"}));
}

// Destroying the newer platform makes the older one current again instead of leaving none.
TEST_F(PlatformTest, CurrentIsTheNewestLivePlatform) {
    EXPECT_EQ(Platform::Current(), platform.get());
    auto second = std::make_unique<Platform>(std::make_unique<HeadlessOsBackend>(), TestSettings());
    EXPECT_EQ(Platform::Current(), second.get());
    second.reset();
    EXPECT_EQ(Platform::Current(), platform.get());
    platform.reset();
    EXPECT_EQ(Platform::Current(), nullptr);
    Frames(1);  // the loop no longer calls the destroyed platform
}

TEST_F(PlatformTest, AnswersKeepComingWhileTheGameIsPaused) {
    Time::timeScale = 0.0f;
    platform->script().SetDefault(PlatformCall::SignIn, Outcome::Succeed, Delay::Seconds(0.5));
    bool answered = false;
    platform->games().Authenticate([&](bool) { answered = true; });
    // 30 frames of 0.02 s make 0.6 s, past the scripted 0.5 s. Had the delay followed the zero
    // time scale, the answer would not come.
    Frames(30);
    EXPECT_TRUE(answered) << "kit delays are real seconds";
}
