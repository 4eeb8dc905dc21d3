/*
 * Presses the back key on the title, its panels, a running stage, the result and dead screens, and
 * before start-up ends, and checks what each press does. Most tests send the key through the
 * scripted input and step a frame, as a real press would travel; those that set up a screen by
 * hand call Pushed directly. Title presses are counted in countOfTouchedBackButton, and a second
 * one within about a second asks the platform to quit. The last test does without the fixture,
 * whose SetUp runs start-up to its end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ResultScreen.hpp"
#include "frontend/SystemButtonController.hpp"
#include "root/GameWorld.hpp"
#include "tests/frontend/TitleFixture.hpp"

namespace {

using P = Consts::PropsForTitle;

// The harness h and the canvas hub come from TitleFixture, whose Start leaves the title as the
// current screen; each test can therefore press at once.
class SystemButtonControllerTest : public TitleFixture {
protected:
    SystemButtonController* back = nullptr;
    void SetUp() override {
        Start();
        back = GM::instance->SCRT_SystemButtonController;
        ASSERT_TRUE(back->enabled());
    }
    // The Escape key through the frame's input, as the desktop sends it.
    void PressBack() {
        h.input().Back();
        h.StepFrames(1);
    }
    // Reads the request the platform recorded, so a quit can be checked while the test runs on.
    bool Quit() { return h.world().platform().os().quitRequested(); }
};

TEST_F(SystemButtonControllerTest, TheBackKeyActsOnTheScreenThatIsOpen) {
    struct Case {
        const char* screen;
        std::function<void(CanvasList&)> open;
        std::function<bool(CanvasList&)> after;
    };
    auto isTitle = [](CanvasList& c) { return c.GetCurrentScreenName() == "title"; };
    const Case cases[] = {
        {"menu", [](CanvasList& c) { c.Panel_Menu_Toggle(); }, isTitle},
        {"equip", [](CanvasList& c) { c.Panel_Equip_Toggle(false); }, isTitle},
        {"area selector", [](CanvasList& c) { c.Panel_AreaSelector_Toggle(); }, isTitle},
        {"upgrade: nothing", [](CanvasList& c) { c.Panel_Upgrade_Toggle(true); },
         [](CanvasList& c) { return c.GetCurrentScreenName() == "upgrade"; }},
        {"mode selector: nothing", [](CanvasList& c) { c.Panel_ModSelector_Toggle(); },
         [](CanvasList& c) { return c.GetCurrentScreenName() == "modSelector"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        c.open(*hub);
        // A panel that failed to open would leave the title showing, and the isTitle check after
        // the press would then pass for nothing.
        ASSERT_FALSE(isTitle(*hub));
        PressBack();
        EXPECT_TRUE(c.after(*hub));
        EXPECT_FALSE(Quit());
        // The two screens that ignore the key are still open here; their own toggles close them so
        // that the next row starts from the title.
        if (!isTitle(*hub)) {
            if (hub->GetCurrentScreenName() == "upgrade")
                hub->Panel_Upgrade_Toggle(true);
            else
                hub->Panel_ModSelector_Toggle();
        }
        // Longer than the quit window, so a press of this row cannot pair with one of the next
        // into a quit.
        h.StepSeconds(1.1);
    }
}

TEST_F(SystemButtonControllerTest, TheBackKeyClosesAnOpenPlatformScreenAndTheGameRunsOn) {
    // Held by reference, so the checks below see the board's state as it changes.
    const engine::LeaderboardView& board = h.world().platform().games().leaderboardView();
    hub->ShowLeaderboard();
    h.StepFrames(2);
    ASSERT_TRUE(board.open);
    PressBack();
    EXPECT_FALSE(board.open);
    EXPECT_EQ(back->countOfTouchedBackButton, 0) << "the title did not see that press";
    PressBack();
    EXPECT_FALSE(Quit()) << "the second press within a second is the title's first";
    EXPECT_EQ(back->countOfTouchedBackButton, 1);
    h.StepSeconds(1.0);
    EXPECT_EQ(hub->GetCurrentScreenName(), "title");
}

TEST_F(SystemButtonControllerTest, TwoPressesOnTheTitleWithinASecondQuit) {
    PressBack();
    EXPECT_EQ(back->countOfTouchedBackButton, 1);
    h.StepSeconds(1.5);
    EXPECT_EQ(back->countOfTouchedBackButton, 0);
    // This press opens a new window, and the one 0.5 s later falls inside it and quits.
    PressBack();
    EXPECT_FALSE(Quit()) << "1.5 s apart: a new window";
    h.StepSeconds(0.5);
    PressBack();
    EXPECT_TRUE(Quit());
}

TEST_F(SystemButtonControllerTest, TheQuitWindowRunsOnRealTimeWhilePaused) {
    PressBack();
    // A timer on scaled time would stand still at scale 0, so the count falling back to 0 shows
    // that the window runs on real time.
    engine::Time::timeScale = 0.0f;
    h.StepSeconds(1.1);
    EXPECT_EQ(back->countOfTouchedBackButton, 0);
    // The scale is static and would otherwise carry over into later tests of the same process.
    engine::Time::timeScale = 1.0f;
}

TEST_F(SystemButtonControllerTest, PlayingPausesAndPausedDoesNothing) {
    GM::instance->AreaStart();
    h.StepFrames(2);
    ASSERT_TRUE(GM::instance->GO_BTN_Pause->activeSelf());
    PressBack();
    h.StepFrames(2);
    EXPECT_TRUE(GM::instance->IsPausedByMenu());
    EXPECT_FALSE(GM::instance->GO_BTN_Pause->activeSelf());
    // A second press might have resumed the stage or counted towards a quit; the checks below rule
    // out both.
    PressBack();
    h.StepFrames(2);
    EXPECT_TRUE(GM::instance->IsPausedByMenu());
    EXPECT_FALSE(Quit());
}

// A paused stage must be left by a tap: the pause menu's buttons are real, visible buttons.
TEST_F(SystemButtonControllerTest, APausedStageResumesOrGoesHomeByItsButtons) {
    // Taps a widget at its world centre through the scripted input, but first requires it to be
    // active with all its parents and to carry an image with a sprite, so a button the player
    // could not see fails the test. A failed ASSERT leaves only this lambda, not the test around
    // it.
    auto tap = [&](engine::GameObject* go) {
        ASSERT_TRUE(go && go->activeInHierarchy()) << (go ? go->name() : "null");
        auto* rt = go->GetComponent<engine::ui::RectTransform>();
        ASSERT_TRUE(rt && go->GetComponent<engine::ui::Image>() && go->GetComponent<engine::ui::Image>()->sprite)
            << go->name() << " is drawn";
        h.input().Tap(rt->worldCenter());
        h.StepFrames(3);
    };
    GM& gm = *GM::instance;
    gm.AreaStart();
    h.StepFrames(2);
    tap(gm.GO_BTN_Pause);
    ASSERT_TRUE(gm.IsPausedByMenu());
    tap(gm.GO_BTN_Resume);
    EXPECT_FALSE(gm.IsPausedByMenu());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(gm.GO_BTN_Pause->activeSelf());
    EXPECT_FALSE(gm.GO_BTN_ReturnToTheTitle->activeSelf());
    // Pauses by the key this time, so the home button is tried from a pause that the pause button
    // did not start.
    PressBack();
    h.StepFrames(2);
    ASSERT_TRUE(gm.IsPausedByMenu());
    tap(gm.GO_BTN_ReturnToTheTitle);
    EXPECT_FALSE(gm.IsPausedByMenu());
    // The pause ends with the tap itself, while the way back to the title is given a second to
    // finish.
    h.StepSeconds(1.0);
    EXPECT_EQ(hub->GetCurrentScreenName(), "title");
    EXPECT_FALSE(gm.GO_BTN_Pause->activeSelf());
}

TEST_F(SystemButtonControllerTest, TheBattleshipModeIgnoresTheBackKey) {
    GM::instance->Mod_BattleShipAttackStart();
    h.StepFrames(2);
    // Shown by hand so that a hidden pause button cannot be why the press is ignored, which leaves
    // the mode as the reason.
    GM::instance->GO_BTN_Pause->SetActive(true);
    back->Pushed();
    h.StepFrames(2);
    EXPECT_FALSE(GM::instance->IsPausedByMenu());
    // Static state, put back so that the battleship stage does not outlast this test.
    RealTimeData::kindOfStage = Consts::Stage::Area;
}

TEST_F(SystemButtonControllerTest, TheResultScreenLeavesOnlyWhileItsExitShows) {
    hub->GO_PropsForTitle_Toggle(false);
    hub->GO_ResultScreen->SetActive(true);
    ResultScreen* result = ResultScreen::instance;
    result->kindOfScreen = 1;  // the power-ball page, whose exit closes the screen
    // The same press is tried with the exit hidden and then shown, so the button's state is the
    // only thing that differs.
    result->GO_ButtonList[1]->SetActive(false);
    back->Pushed();
    EXPECT_TRUE(hub->GO_ResultScreen->activeSelf());
    result->GO_ButtonList[1]->SetActive(true);
    back->Pushed();
    EXPECT_FALSE(hub->GO_ResultScreen->activeSelf());
}

TEST_F(SystemButtonControllerTest, TheHiddenStageDeadScreenCloses) {
    hub->GO_PropsForTitle_Toggle(false);
    hub->GO_DeadScreenForHiddenBoss->SetActive(true);
    back->Pushed();
    EXPECT_FALSE(hub->GO_DeadScreenForHiddenBoss->activeSelf());
}

TEST(SystemButtonControllerStartUp, TheBackKeyDoesNothingBeforeTheTitleDemo) {
    GameHarness h;
    // One frame is enough for the controller to exist but not for start-up to reach the title, so
    // it is still disabled.
    h.StepFrames(1);
    ASSERT_FALSE(GM::instance->SCRT_SystemButtonController->enabled());
    h.input().Back();
    h.StepFrames(1);
    EXPECT_EQ(GM::instance->SCRT_SystemButtonController->countOfTouchedBackButton, 0);
}

}  // namespace
