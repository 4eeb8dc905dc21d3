/*
 * Checks how GM takes the game from loading to the title demo and from there into each kind of
 * stage and back. Tests build a harness, write stored settings before the first frame if start-up
 * has to read them, and then run until start-up is done. After that they call GM's entry points
 * and compare the state spread over its neighbours: run data, camera, music, background, touch
 * control and open screens. Much of this state is static, so a test with several cases builds a
 * new harness for each. Pausing, focus changes, the hidden command prompt and analytics are
 * covered the same way.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "characters/TouchEvent.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AnalyticsSink.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/SystemButtonController.hpp"
#include "frontend/Title.hpp"
#include "frontend/Tutorial.hpp"
#include "modes/Background.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "root/GameWorld.hpp"
#include "services/Commander.hpp"
#include "services/GPGS.hpp"
#include "services/Popup_RequestAccept.hpp"
#include "services/TimeServer.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

// A file that cannot be opened yields an empty string, so a search in it simply finds nothing.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(GM, StartUpWaitsForTheMainSceneThenBuildsThePoolAndResetsToTheTitleDemo) {
    GameHarness h;
    // Stored before any frame runs, because start-up reads the selection. The area ID 3 comes out
    // as area number 4, while the weapon ID 9 is used unchanged.
    FileManager::SetInt(Consts::File::SelectedAreaID, 3);
    FileManager::SetInt(Consts::File::SelectedWeaponID, 9);
    h.StepFrames(1);
    // The main scene is loading: its start-up waits.
    ASSERT_FALSE(RealTimeData::isMainSceneLoaded);
    ASSERT_FALSE(h.pool()->built());
    h.StepFrames(2);
    ASSERT_TRUE(RealTimeData::isMainSceneLoaded);
    ASSERT_NE(GM::instance, nullptr);
    // One more frame after the main scene has loaded is enough to build the pool, still behind the
    // black curtain.
    h.StepFrames(1);
    EXPECT_TRUE(h.pool()->built());
    EXPECT_TRUE(GM::instance->AT_OpenerBlackScreen->activeSelf());
    // 0.5 s later the curtain goes; 0.1 s after that the reset runs.
    h.StepSeconds(0.52);
    EXPECT_FALSE(GM::instance->AT_OpenerBlackScreen->activeSelf());
    EXPECT_FALSE(GM::instance->isStartupDone);
    // The stored selection is in place before the reset runs, at a point where start-up is not yet
    // marked done.
    EXPECT_EQ(AllAreasInfo::areaNumber, 4);
    EXPECT_EQ(RealTimeData::etc[Consts::Etc::SelectedWeaponID], 9);
    ASSERT_TRUE(h.RunUntilStartupDone());
    // The two waits add up to 0.6 s; the bound leaves a little room for the loading frames but
    // would catch an extra delay.
    EXPECT_LT(engine::Time::time, 0.75);

    // From here on the checks describe what the reset leaves behind: the title screen over a stage
    // of kind Area, played by the autopilot, without pause button or music.
    EXPECT_TRUE(GM::instance->SCRT_SystemButtonController->enabled());
    EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::Area);
    EXPECT_TRUE(TouchEvent::IsAutopilot());
    EXPECT_EQ(CanvasList::instance->GetCurrentScreenName(), "title");
    EXPECT_FALSE(GM::instance->GO_BTN_Pause->activeSelf());
    EXPECT_EQ(Cam::instance->mod, "normal");
    EXPECT_FALSE(Audio::instance->musicOn);
    EXPECT_EQ(Background::instance->areaNumber, 4);
    EXPECT_TRUE(GPGS::instance->co[0].IsRunning()) << "the best-score and rank query waits for the connection";
    EXPECT_TRUE(GPGS::instance->allowGetHighscore && GPGS::instance->allowGetRank &&
                !GPGS::instance->allowLocalSaveRank);
    EXPECT_FALSE(Title::instance->GO_JustTXT_TestDevice->activeSelf());
}

TEST(GM, FirstStartOnAnEmptyStore) {
    GameHarness h;
    // Removed before the first frame, so start-up finds no accepted policy and opens popup 1. An
    // accepted policy leaves the popup number at -1, as a later test shows.
    FileManager::DeleteKey(Consts::File::PolShowed);
    ASSERT_TRUE(h.RunUntilStartupDone());
    // With no area stored the number is 0, not the stored value plus one seen in the test above.
    EXPECT_EQ(AllAreasInfo::areaNumber, 0);
    EXPECT_EQ(RealTimeData::etc[Consts::Etc::SelectedWeaponID], 0);
    EXPECT_EQ(Popup_RequestAccept::instance->popupNumber, 1);
}

// Tries both sides of the price: gems equal to it unlock the weapon, one gem less does not.
TEST(GM, TheResetUnlocksTheNextWeaponTheStoredGemsPay) {
    struct Case {
        const char* name;
        int gemsAboveThePrice;
        int unlocked;
    };
    const Case cases[] = {{"enough", 0, 1}, {"one short", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        FileManager::SetInt(Consts::File::PolShowed, 1);
        ASSERT_TRUE(h.RunUntilStartupDone());
        // Read from the pool's list, which exists only after start-up, so the test follows any
        // change of the price. No weapon has been unlocked yet, so entry 1 is the next one.
        const int price = h.pool()->SCRT_WeaponAbilityList.at(1)->price;
        ASSERT_GT(price, 0);
        FileManager::SetInt(Consts::File::PlayerGem, price + c.gemsAboveThePrice);
        // Runs the reset by itself a second time, now that the store holds the gems; start-up's
        // own reset ran before they were written.
        GM::instance->Init();
        EXPECT_EQ(FileManager::GetInt(Consts::File::CurrentUnlockedWeaponNumber), c.unlocked);
        EXPECT_EQ(GM::instance->GO_PopupNewItemContainer->activeSelf(), c.unlocked == 1);
    }
}

TEST(GM, ThePolicyPopupIsNotShownOnceAccepted) {
    GameHarness h;
    FileManager::SetInt(Consts::File::PolShowed, 1);
    ASSERT_TRUE(h.RunUntilStartupDone());
    EXPECT_EQ(Popup_RequestAccept::instance->popupNumber, -1);
}

// One row per kind of stage, each played in a new harness. The raid is the odd one out because it
// keeps the score of the run, and the tutorial because it has neither music nor touch control.
TEST(GM, StageStartTable) {
    struct Row {
        const char* name;
        // Lambdas without captures convert to a plain function pointer, so a row can carry a start
        // together with its arguments.
        void (*start)(GM&);
        int stageKind;
        bool clearsRun;
        const char* cameraMode;
        bool pauseButton;
        bool musicOn;
        // Compared only when music is on; the 0 in the tutorial row is a filler.
        int track;
        int planet;
        bool touchToPlayer;
    };
    const Row rows[] = {
        {"area", [](GM& g) { g.AreaStart(); }, 0, true, "normal", true, true, 0, 0, true},
        {"hidden", [](GM& g) { g.GoToTheHiddenBossStage(101); }, 1, true, "normal", true, true, 1, 1, true},
        {"battleship", [](GM& g) { g.Mod_BattleShipAttackStart(); }, 2, true, "Mod_BattleShipAttack", false, true, 1, 1,
         true},
        {"raid", [](GM& g) { g.Mod_RaidBossStart(); }, 3, false, "Mod_RaidBoss", false, true, 1, 1, true},
        {"tutorial", [](GM& g) { g.TutorialStart("Combo", ""); }, 1000, true, "normal", false, false, 0, 1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameHarness h;
        // The first-play test further down leaves this key alone and runs into the how-to panel,
        // which stops time. Storing 1 keeps the area row apart from that case.
        FileManager::SetInt(Consts::File::FirstPlay, 1);
        ASSERT_TRUE(h.RunUntilStartupDone());
        // A live copy of kind 12 and a score of 50 are planted as leftovers of an earlier run.
        // Every start must clear the copy, even the raid, which keeps the score.
        h.Spawn(12, {0, 0}, {12, 0, 1, 2, 3, 0, 0, 0});
        RealTimeData::score = 50;
        r.start(*GM::instance);
        EXPECT_EQ(RealTimeData::kindOfStage, r.stageKind);
        EXPECT_EQ(RealTimeData::score, r.clearsRun ? 0 : 50);
        EXPECT_EQ(Cam::instance->mod, r.cameraMode);
        EXPECT_EQ(GM::instance->GO_BTN_Pause->activeSelf(), r.pauseButton);
        EXPECT_EQ(Audio::instance->musicOn, r.musicOn);
        if (r.musicOn) {
            EXPECT_EQ(Audio::instance->musicTrack, r.track);
        }
        EXPECT_EQ(Background::instance->planet, r.planet);
        // Start-up ended in the title demo, so each start has to take control away from the
        // autopilot.
        EXPECT_FALSE(TouchEvent::IsAutopilot());
        EXPECT_EQ(TouchEvent::instance->CO_TouchEvent.IsRunning(), r.touchToPlayer);
        EXPECT_EQ(h.ActiveCopies(12), 0);
        EXPECT_EQ(CanvasList::instance->GetCurrentScreenName(), "");
    }
}

TEST(GM, HiddenStagesShowTheGolemExceptTheGemBoss) {
    GameHarness h;
    // With 5 stored as unlocked, the hidden stage runs as area 6, one further.
    FileManager::SetInt(Consts::File::CurrentUnlockedAreaNumber, 5);
    ASSERT_TRUE(h.RunUntilStartupDone());
    GM::instance->GoToTheHiddenBossStage(100);
    EXPECT_EQ(AllAreasInfo::areaNumber, 6);
    EXPECT_TRUE(Background::instance->TF_Golem->activeSelf());
    EXPECT_FALSE(Background::instance->TF_CrystalMountain->activeSelf());
    // Started straight from the other hidden stage, without a return to the title, so the
    // background must also hide the scenery it showed before.
    GM::instance->GoToTheHiddenBossStage(200);
    EXPECT_FALSE(Background::instance->TF_Golem->activeSelf());
    EXPECT_TRUE(Background::instance->TF_CrystalMountain->activeSelf());
}

TEST(GM, AStartWithTheLowHealthOverlayUpResetsFirst) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    // Raised by hand, as if the last run had ended at low health.
    GM::instance->GO_BloodScreen->SetActive(true);
    RealTimeData::score = 70;
    GM::instance->Mod_RaidBossStart();  // the raid keeps the run state, so only a reset clears it
    EXPECT_EQ(RealTimeData::score, 0);
    EXPECT_FALSE(GM::instance->GO_BloodScreen->activeSelf());
}

// StepSeconds counts real time, so GM's waits go on while the time scale is 0. That is how the
// panel can hold the game for as long as it is open and still notice that it was closed.
TEST(GM, AFirstAreaPlayStopsTimeUntilTheHowToPanelClosesAndRestoresTheScaleItFound) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    GM::instance->AreaStart();
    engine::Time::timeScale = 0.5f;  // a scale the start did not set
    h.StepSeconds(0.6);
    engine::GameObject* panel = GM::instance->GO_ShowHowTo[0];
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    h.StepSeconds(1.0);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    // Closing the panel object is the only signal GM gets. Within 0.2 s it must give back the
    // scale of 0.5; restoring a fixed 1 would fail here.
    panel->SetActive(false);
    h.StepSeconds(0.2);
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    ASSERT_NE(CanvasList::instance->TXT_Score, nullptr);
    EXPECT_EQ(CanvasList::instance->TXT_Score->text, "0");
}

TEST(GM, TheTutorialRemembersTheScreenToReturnTo) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    // The false does not mean hidden: this call opens the equipment panel, as the next line
    // confirms.
    CanvasList::instance->Panel_Equip_Toggle(false);
    ASSERT_TRUE(CanvasList::instance->GO_Panel_Equip->activeSelf());
    GM::instance->TutorialStart("Charged Attack", "singleLoop");
    EXPECT_FALSE(CanvasList::instance->GO_Panel_Equip->activeSelf());
    EXPECT_EQ(Tutorial::instance->returningScreenName, "toEquipScreen");
    // The title loses its space to become the demonstration name: "Charged Attack" turns into
    // "ChargedAttack".
    EXPECT_EQ(Tutorial::instance->demonstration, "ChargedAttack");
    EXPECT_TRUE(GM::instance->GO_ShowHowTo[4]->activeSelf());
    // The first tutorial start closed the equipment panel, so a second one finds no such screen
    // open and remembers the title instead.
    GM::instance->TutorialStart("Combo", "");
    EXPECT_EQ(Tutorial::instance->returningScreenName, "toTitleScreen");
}

// The tutorial stage is left by its exit button: the selected weapon comes back and the screen
// it was started from reopens.
TEST(GM, TheTutorialIsLeftByItsExitButton) {
    struct Case {
        const char* name;
        bool fromEquip;
        const char* screenAfter;
    };
    const Case cases[] = {{"from the equipment screen", true, "equip"}, {"from the title", false, "title"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h;
        ASSERT_TRUE(h.RunUntilStartupDone());
        if (c.fromEquip) CanvasList::instance->Panel_Equip_Toggle(false);
        Tutorial& t = *Tutorial::instance;
        // The second entry, 7, is the weapon that must be selected again after the exit.
        t.weaponIdForTutorial = {-1, 7};
        // Marks the tutorial popup as open, so the exit has something to clear; afterwards the
        // slot must be empty.
        RealTimeData::popupScreen[2] = Consts::Popup::Tutorial;
        GM::instance->TutorialStart("Charged Attack", "");
        h.StepFrames(3);
        engine::GameObject* overlay = GM::instance->GO_ShowHowTo[4];
        ASSERT_TRUE(overlay->activeInHierarchy());
        EXPECT_EQ(overlay, t.GO_Container);
        EXPECT_EQ(t.TXT_Title->text, "Charged Attack : Sword") << "the demonstration says what it shows";
        auto* exit = overlay->GetComponentInChildren<engine::ui::Button>();
        ASSERT_NE(exit, nullptr);
        // Sends a tap to the centre of the button through the scripted input, so hit testing and
        // the button's own wiring are tested too, which a direct call of the handler would skip.
        h.input().Tap(exit->gameObject()->GetComponent<engine::ui::RectTransform>()->worldCenter());
        h.StepFrames(3);
        EXPECT_FALSE(overlay->activeSelf());
        EXPECT_NE(RealTimeData::kindOfStage, 1000);
        EXPECT_TRUE(TouchEvent::IsAutopilot()) << "back to the title demo";
        EXPECT_EQ(RealTimeData::etc[Consts::Etc::SelectedWeaponID], 7);
        EXPECT_FALSE(RealTimeData::popupScreen[2].has_value());
        // Leaving goes to the screen the tutorial came from, although the stage behind it is the
        // title demo in both cases.
        EXPECT_EQ(CanvasList::instance->GetCurrentScreenName(), c.screenAfter);
    }
}

TEST(GM, ReturnToTheTitleRestoresTimeAndResets) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    GM::instance->GoToTheHiddenBossStage(100);
    // Leaves time stopped, so the return has to lift the pause as well; otherwise the title demo
    // would start frozen.
    GM::instance->PauseGame();
    ASSERT_EQ(engine::Time::timeScale, 0.0f);
    GM::instance->ReturnToTheTitle();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(RealTimeData::kindOfStage, 0);
    EXPECT_TRUE(TouchEvent::IsAutopilot());
    EXPECT_FALSE(GM::instance->GO_BTN_ReturnToTheTitle->activeSelf());
}

TEST(GM, BackgroundAndForeground) {
    struct Row {
        const char* name;
        bool battleship;
        int secondsAway;
        bool modeEnds;
        bool clockRetaken;
    };
    // The battleship rows sit on either side of the limit: 5 s away is forgiven, 6 s ends the
    // mode. In the other stages 30 s away makes the game take the server time again and 10 s does
    // not. The battleship row of 6 s takes it too, although it is shorter than 10 s, along with
    // the forced exit. The rows named area really start hidden stage 100, hence kind 1 in the last
    // check.
    const Row rows[] = {
        {"battleship back after 5 s", true, 5, false, false},
        {"battleship back after 6 s", true, 6, true, true},
        {"area away 30 s", false, 30, false, true},
        {"area away 10 s", false, 10, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        GameHarness h;
        int now = 1000;
        // The clock reads now by reference, so raising now moves the server time without stepping
        // frames. It is installed before start-up, which makes 1000 the first time taken and the
        // value that stays when nothing is retaken.
        TimeServer::clock = [&now] { return now; };
        ASSERT_TRUE(h.RunUntilStartupDone());
        if (r.battleship)
            GM::instance->Mod_BattleShipAttackStart();
        else
            GM::instance->GoToTheHiddenBossStage(100);
        engine::Platform& platform = h.world().platform();
        // Focus changes go in through the platform layer, and each needs one frame before GM has
        // acted on it.
        platform.os().NotifyFocus(false);
        h.StepFrames(1);
        ASSERT_TRUE(GM::instance->isPaused);
        now += r.secondsAway;
        platform.os().NotifyFocus(true);
        h.StepFrames(1);
        EXPECT_FALSE(GM::instance->isPaused);
        EXPECT_EQ(Mod_BattleShipAttack::instance->forcedExits, r.modeEnds ? 1 : 0);
        EXPECT_EQ(TimeServer::serverTimeSpan, r.clockRetaken ? now : 1000);
        // A forced exit lands back in the title's stage kind 0; otherwise the stage that was left
        // is still running.
        if (r.modeEnds)
            EXPECT_EQ(RealTimeData::kindOfStage, 0);
        else
            EXPECT_EQ(RealTimeData::kindOfStage, r.battleship ? 2 : 1);
    }
}

// PauseGame refuses in battleship mode, so losing the application there must leave the scale at 1.
// In a hidden stage the same event stops time and brings up the resume button.
TEST(GM, ThePauseOfAHiddenStageStopsTimeButTheBattleshipHasNoPauseButton) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    GM::instance->Mod_BattleShipAttackStart();
    GM::instance->OnApplicationPause(true);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // Ends the first application pause before the next stage starts, so the second one is seen as
    // a new event.
    GM::instance->OnApplicationPause(false);
    GM::instance->GoToTheHiddenBossStage(100);
    GM::instance->OnApplicationPause(true);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(GM::instance->GO_BTN_Resume->activeSelf());
}

TEST(GM, ShowCommanderOpensThePromptOnlyOnTheTenthTapOfATestDevice) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    // Twelve taps on a normal device must leave the counter at 0; if they were counted, the prompt
    // would open early once the device becomes a test device.
    for (int i = 0; i < 12; ++i) GM::instance->ShowCommander();
    EXPECT_FALSE(Commander::instance->promptOpen());
    EXPECT_EQ(RealTimeData::etc[Consts::Etc::TouchedLogo], 0);

    RealTimeData::etc[Consts::Etc::TestingDevice] = 1;
    for (int i = 0; i < 9; ++i) GM::instance->ShowCommander();
    EXPECT_FALSE(Commander::instance->promptOpen());
    GM::instance->ShowCommander();
    EXPECT_TRUE(Commander::instance->promptOpen());
}

// Sends events by three routes: a played area, a named event, and the manager called directly. On
// a normal device all must reach the file, on a test device none.
TEST(GM, AnalyticsReachTheKitExceptFromATestDevice) {
    for (bool testDevice : {false, true}) {
        SCOPED_TRACE(testDevice ? "test device" : "normal device");
        GameHarness h;
        ASSERT_TRUE(h.RunUntilStartupDone());
        RealTimeData::etc[Consts::Etc::TestingDevice] = testDevice ? 1 : 0;
        // No call passes the score, so finding it in the file shows that it was taken from the run
        // data.
        RealTimeData::score = 1234;
        RealTimeData::SendAnalyticsData("SendEventForPlayedTheArea", "", 104, {}, {}, {});
        RealTimeData::SendAnalyticsData("SendEvent", "resurrection", 0, {}, {}, {});
        RealTimeData::analyticsManager->SendEvent("getFiveGems");  // the sink itself refuses too
        // Gives the sink time to write its lines before the file is read.
        h.StepSeconds(3);
        std::string lines = ReadFile(engine::Analytics::FilePath());
        // Present must equal not a test device, so one line covers both passes. The normal device
        // runs first, so the second pass also needs the file to hold nothing from the first.
        EXPECT_EQ(lines.find("\"levelIndex\":104") != std::string::npos, !testDevice) << lines;
        EXPECT_EQ(lines.find("resurrection") != std::string::npos, !testDevice);
        EXPECT_EQ(lines.find("getFiveGems") != std::string::npos, !testDevice);
        EXPECT_EQ(lines.find("\"score\":1234") != std::string::npos, !testDevice);
    }
}
