/*
 * Checks what the title settles at start-up: canvas scaling from the window's shape, frame rate
 * from the display, and the order of consent flow, intro and services with and without a network.
 * Tests set values on the headless backend or the device, step frames or call the title directly,
 * and read the outcome from Title, GM and RealTimeData. Online, the intro waits for the consent
 * flow; offline, it shows at once and consent follows when the device becomes reachable. The
 * network state and the test device list are set before the first frame, where start-up acts on
 * them.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/headless/HeadlessOsBackend.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/Title.hpp"
#include "root/GameWorld.hpp"
#include "services/AdMobCtrl.hpp"
#include "services/GDPRpopup.hpp"
#include "services/GPGS.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// Casting to a reference throws std::bad_cast if the platform runs on some other backend, so a
// wrong set-up stops the test here.
engine::HeadlessOsBackend& Backend(GameHarness& h) {
    return dynamic_cast<engine::HeadlessOsBackend&>(h.world().platform().backend());
}

// Finds the title through the scene, which works before the first frame has been stepped.
Title* TitleOf(GameHarness& h) { return h.scene().Find("Title")->GetComponent<Title>(); }

TEST(Title, TheScreensShapeChoosesWhatTheCanvasesMatch) {
    struct Case {
        int width, height;
        float match;
    };
    GameHarness h;
    h.StepFrames(1);
    Title* title = Title::instance;
    ASSERT_FALSE(title->canvasScalerList.empty());
    // The last two shapes close in on the limit: 1000 x 570 is about 1.754 wide to high and gives
    // 1, 1000 x 571 is about 1.751 and gives 0. The common 16:9 and 4:3 sizes lie well to either
    // side.
    for (Case c : {Case{1280, 720, 1.0f}, Case{1920, 1080, 1.0f}, Case{1024, 768, 0.0f}, Case{1000, 570, 1.0f},
                   Case{1000, 571, 0.0f}}) {
        Backend(h).screen = {c.width, c.height};
        title->SetScreen();
        EXPECT_EQ(title->canvasScalerList[0]->matchWidthOrHeight(), c.match) << c.width << " x " << c.height;
    }
}

// A desktop window that changes its shape in play gets the scaling of a window opened at that
// shape at once, not at the next return to the title (the corner widgets kept their old scale).
TEST(Title, AWindowThatChangesShapeRescalesTheCanvasesAtOnce) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    GM::Get().AreaStart();
    h.StepFrames(5);
    ASSERT_FALSE(GM::Get().canvasScalerList.empty());
    // About 1.29 and 1.78 wide to high, on opposite sides of the limit, so the second shape has to
    // undo the first. SetScreen is not called here; a single frame must notice the change, and
    // both GM's and the title's own canvas lists must follow.
    for (auto [width, height, match] : {std::tuple{900, 700, 0.0f}, std::tuple{1280, 720, 1.0f}}) {
        Backend(h).screen = {width, height};
        h.StepFrames(1);
        EXPECT_EQ(GM::Get().canvasScalerList[0]->matchWidthOrHeight(), match) << width << " x " << height;
        EXPECT_EQ(Title::instance->canvasScalerList[0]->matchWidthOrHeight(), match) << width << " x " << height;
    }
}

TEST(Title, TheFrameRateFollowsTheDisplay) {
    GameHarness h;
    // Two rates, so a fixed frame rate could not pass.
    for (int hz : {60, 120}) {
        Backend(h).refreshRate = hz;
        TitleOf(h)->Awake();  // the display is read when the title wakes
        EXPECT_EQ(TitleOf(h)->targetFrameRate, hz);
    }
}

TEST(Title, OnlineTheConsentFlowRunsBeforeTheIntroAndTheServicesStartAfterIt) {
    GameHarness h;
    Backend(h).reachability = engine::Reachability::ViaLocalNetwork;
    // One frame starts the consent flow but is too short for its answer, so the state in between
    // can be checked.
    h.StepFrames(1);
    EXPECT_EQ(GDPRpopup::instance->inits, 1);
    EXPECT_FALSE(RealTimeData::isGDPRDone) << "the consent kit answers later";
    EXPECT_NE(TitleOf(h)->introState, "IntroShow") << "the intro waits for the consent flow";
    h.StepSeconds(1.0);
    EXPECT_TRUE(RealTimeData::isGDPRDone);
    ASSERT_TRUE(h.RunUntilStartupDone());
    Title* title = Title::instance;
    EXPECT_TRUE(title->startupDone);
    EXPECT_EQ(title->introState, "IntroHide");
    EXPECT_FALSE(title->AT_Intro->activeSelf());
    // The services start after the intro and answer with a delay, so they get a further second
    // before they are checked.
    h.StepSeconds(1.0);
    EXPECT_TRUE(h.world().platform().ads().initialized());
    EXPECT_TRUE(AdMobCtrl::instance->CanshowRewardedAd()) << "a video is loaded ahead";
    EXPECT_TRUE(GPGS::instance->IsLoggedIn()) << "the launch's sign-in answered";
    EXPECT_FALSE(RealTimeData::uid.empty());
    EXPECT_EQ(RealTimeData::engineVersion, engine::Device::kEngineVersion);
}

TEST(Title, OfflineTheIntroShowsAtOnceWithoutConsent) {
    GameHarness h;
    h.world().platform().device().SetReachabilityOverride(engine::Reachability::NotReachable);
    Title* title = TitleOf(h);
    h.StepFrames(1);
    EXPECT_EQ(GDPRpopup::instance->inits, 0);
    EXPECT_FALSE(RealTimeData::isGDPRDone);
    EXPECT_EQ(title->introState, "IntroShow");
    ASSERT_TRUE(h.RunUntilStartupDone());
    EXPECT_EQ(title->introState, "IntroHide");
    EXPECT_TRUE(CanvasList::instance->IsPropShown(Consts::PropsForTitle::NetworkNotConnection));
    // The title's network wait runs the consent flow once the device comes online.
    h.world().platform().device().SetReachabilityOverride(engine::Reachability::ViaLocalNetwork);
    h.StepSeconds(2.5);
    EXPECT_EQ(GDPRpopup::instance->inits, 1);
    EXPECT_FALSE(CanvasList::instance->IsPropShown(Consts::PropsForTitle::NetworkNotConnection));
}

TEST(Title, ATestDeviceShowsItsLabelDuringTheIntroOnly) {
    // A new harness for each run, since the device is looked up in the list during start-up.
    for (bool listed : {false, true}) {
        GameHarness h;
        Title* title = TitleOf(h);
        // An entry for another device is present in both runs, so the unlisted run shows that a
        // matching entry, not merely a filled list, turns the label on.
        title->testingDeviceList = {"0123456789ABCDEF0123456789ABCDEF"};
        if (listed) title->testingDeviceList.push_back(h.world().platform().device().hashedIdentifier());
        h.StepFrames(1);
        EXPECT_EQ(RealTimeData::etc[Consts::Etc::TestingDevice], listed ? 1 : 0);
        EXPECT_EQ(title->GO_JustTXT_TestDevice->activeSelf(), listed);
        ASSERT_TRUE(h.RunUntilStartupDone());
        EXPECT_FALSE(title->GO_JustTXT_TestDevice->activeSelf());
    }
}

}  // namespace
