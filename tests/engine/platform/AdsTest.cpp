/*
 * Takes rewarded ads through their life against a scripted platform: initialize, load, show, close
 * or destroy. Results arrive through callbacks while frames run, so each test starts a call,
 * advances frames and then looks at what the callback stored. Init has to come before a successful
 * load, and a loaded ad can be shown once.
 */
#include "engine/input/Input.hpp"
#include "engine/platform/Ads.hpp"

#include <gtest/gtest.h>

#include "tests/engine/platform/PlatformFixture.hpp"

using namespace engine;

class AdsTest : public PlatformFixture {
public:
    Ads& ads() { return platform->ads(); }

    void Init() {
        bool ready = false;
        // The callback writes to a local variable, so it must fire within the frames run here. A
        // failed ASSERT_TRUE leaves only this helper; the calling test carries on.
        ads().Initialize([&](bool r) { ready = r; });
        Frames(20);
        ASSERT_TRUE(ready);
    }

    RewardedAd Load(const std::string& unit) {
        // Stays an empty handle if the load fails or does not finish within the 20 frames.
        RewardedAd got;
        ads().LoadRewarded(unit, [&](RewardedAd ad, std::optional<AdError> err) {
            EXPECT_FALSE(err);
            got = ad;
        });
        Frames(20);
        return got;
    }
};

TEST_F(AdsTest, LoadIsReadyOnlyAfterItsDelay) {
    Init();
    platform->script().SetDefault(PlatformCall::LoadRewardedAd, Outcome::Succeed, Delay::Seconds(1.0));
    RewardedAd got;
    ads().LoadRewarded(platform->settings().rewardedUnitId, [&](RewardedAd ad, std::optional<AdError>) { got = ad; });
    // One frame short of the 50 that make a second at 0.02 s each; the two further frames carry it
    // past the delay.
    Frames(49);
    EXPECT_FALSE(got);
    Frames(2);
    ASSERT_TRUE(got);
    EXPECT_TRUE(ads().CanShow(got));
}

TEST_F(AdsTest, FailedLoadsCarryTheirError) {
    struct Case {
        bool init;
        Outcome outcome;
        std::string unit;
        int code;
    };
    const std::string live = TestSettings().rewardedUnitId;
    // The last case is scripted to succeed, yet the unknown unit must still be refused. The first
    // never calls Init, so it fails before the scripted outcome can count.
    for (Case c :
         {Case{false, Outcome::Succeed, live, Ads::kErrorNotInitialized},
          Case{true, Outcome::Fail, live, Ads::kErrorNetwork}, Case{true, Outcome::Decline, live, Ads::kErrorNoFill},
          Case{true, Outcome::Succeed, "unit-not-in-settings", Ads::kErrorInvalidRequest}}) {
        Build();
        if (c.init) Init();
        platform->script().Queue(PlatformCall::LoadRewardedAd, {c.outcome, Delay::Frames(2), false});
        std::optional<AdError> error;
        // Starts as a non-empty handle, so the later EXPECT_FALSE shows that the callback really
        // overwrote it with an empty one.
        RewardedAd got{77};
        ads().LoadRewarded(c.unit, [&](RewardedAd ad, std::optional<AdError> e) { got = ad, error = e; });
        Frames(3);
        EXPECT_FALSE(got);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, c.code);
        EXPECT_EQ(ads().liveAdCount(), 0u);
    }
}

TEST_F(AdsTest, WatchedVideoEarnsThenClosesAndTheClosedHandlerMayReload) {
    Init();
    RewardedAd ad = Load(platform->settings().testRewardedUnitId);
    std::vector<std::string> events;
    RewardedAd next;
    ads().SetClosedHandler(ad, [&] {
        events.push_back("closed");
        // Destroys the ad and starts another load while its own closed callback is still running,
        // so the ads code must cope with its list changing at that point.
        ads().Destroy(ad);
        ads().LoadRewarded(platform->settings().testRewardedUnitId,
                           [&](RewardedAd a, std::optional<AdError>) { next = a; });
    });
    ASSERT_TRUE(ads().Show(ad, [&](AdReward r) {
        EXPECT_EQ(r.amount, 1);
        events.push_back("earned");
    }));
    EXPECT_TRUE(ads().panel().open);
    EXPECT_TRUE(ads().panel().testAd);
    EXPECT_TRUE(platform->overlayOpen());
    EXPECT_FALSE(ads().CanShow(ad)) << "a shown ad cannot be shown again";
    Frames(100);  // 1.98 s of the 3 s video
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(ads().panel().secondsLeft, 1.02f, 0.03f);
    Frames(60);
    // By now 160 frames have passed, more than the 3 s video. The reward must come before the
    // close, since games may decide on closing whether it was earned.
    EXPECT_EQ(events, (std::vector<std::string>{"earned", "closed"}));
    EXPECT_FALSE(ads().panel().open);
    // The old ad is gone and the reload has not finished, so nothing is live until the next 20
    // frames have run.
    EXPECT_EQ(ads().liveAdCount(), 0u);
    Frames(20);
    EXPECT_TRUE(next);
    EXPECT_TRUE(ads().CanShow(next));
}

TEST_F(AdsTest, ClosingEarlyByTheButtonGivesNoReward) {
    Init();
    RewardedAd ad = Load(platform->settings().rewardedUnitId);
    bool earned = false, closed = false;
    ads().SetClosedHandler(ad, [&] { closed = true; });
    ASSERT_TRUE(ads().Show(ad, [&](AdReward) { earned = true; }));
    EXPECT_FALSE(ads().panel().testAd);
    Frames(10);
    // A press in the corner, away from the button. The pointer is released before the second
    // press, so that one counts as a new press.
    Input::Push({InputEvent::Kind::PointerDown, Vec2{5, 5}});
    Frames(1);
    EXPECT_TRUE(ads().panel().open) << "only the close button ends the video";
    Input::Push({InputEvent::Kind::PointerUp, Vec2{5, 5}});
    Input::Push({InputEvent::Kind::PointerDown, ads().panel().closeButton.center()});
    Frames(1);
    EXPECT_FALSE(ads().panel().open);
    EXPECT_TRUE(closed);
    // Runs well past the video's full length, so a reward merely delayed by closing would show up.
    Frames(300);
    EXPECT_FALSE(earned);
}

TEST_F(AdsTest, ShowWithoutAReadyAdDoesNothing) {
    Init();
    bool earned = false;
    // Covers two kinds of unusable handle: one that never held an ad, and below one whose ad was
    // loaded and then destroyed.
    EXPECT_FALSE(ads().Show(RewardedAd{}, [&](AdReward) { earned = true; }));
    RewardedAd ad = Load(platform->settings().rewardedUnitId);
    ads().Destroy(ad);
    EXPECT_FALSE(ads().Show(ad, [&](AdReward) { earned = true; }));
    EXPECT_FALSE(ads().panel().open);
    Frames(300);
    EXPECT_FALSE(earned);
}

TEST_F(AdsTest, TheCloseButtonSitsInsideTheScreen) {
    // Landscape, portrait and a very small screen, so that a size or margin scaled from one side
    // cannot push the button out.
    for (ScreenSize s : {ScreenSize{1280, 720}, ScreenSize{720, 1280}, ScreenSize{320, 240}}) {
        Rect r = OverlayCloseButton(s);
        EXPECT_GE(r.width, 48.0f);
        EXPECT_GE(r.xMin(), 0.0f);
        EXPECT_LE(r.xMax(), static_cast<float>(s.width));
        EXPECT_LE(r.yMax(), static_cast<float>(s.height));
        // With y up, the button's lower side must lie above the middle of the screen.
        EXPECT_GT(r.yMin(), static_cast<float>(s.height) / 2) << "top of the screen, y up";
    }
}
