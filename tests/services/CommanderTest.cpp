/*
 * Drives the debug command prompt with taps and typed text, as a tester would, and checks what
 * each command changes. Presses on the menu logo open the prompt, the access code unlocks it, and
 * commands then switch the debug log mode, put text in the field or ask the ads service. The mode
 * lives both in a RealTimeData flag and in the stored dbg key, and the two have to change together
 * when a command is typed. The last test covers the debug screen, which keeps a short rolling log.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Consts.hpp"
#include "core/DebugManager.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "services/AdMobCtrl.hpp"
#include "services/Commander.hpp"
#include "services/DebugScreen.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

using Etc = Consts::Etc;

// The access code of content/settings.json, which holds only its hash.
constexpr const char* kCode = "qzv";

class CommanderTest : public ::testing::Test {
protected:
    GameHarness h;
    Commander& C() { return *Commander::instance; }
    // A reference, because the restart case below writes the mode as well as reading it.
    int& Mode() { return RealTimeData::etc[Etc::ActivatingDebugScreen]; }

    // A tester on a test device opens the menu and presses its logo ten times.
    void OpenOnATestDevice() {
        ASSERT_TRUE(h.RunUntilStartupDone());
        RealTimeData::etc[Etc::TestingDevice] = 1;
        CanvasList::instance->Panel_Menu_Toggle();
        engine::GameObject* logo = h.scene().FindIncludingInactive("BTN_Logo");
        ASSERT_NE(logo, nullptr);
        for (int i = 0; i < 10; ++i) {
            h.input().Tap(logo->GetComponent<engine::ui::RectTransform>()->worldCenter());
            // The frames between taps let each press and release count as one of the ten.
            h.StepFrames(3);
        }
        ASSERT_TRUE(C().promptOpen());
    }
    // Typed into the prompt and submitted with the return key.
    void Type(const std::string& line) {
        // The tap gives the field the focus, without which the typed text would have nowhere to
        // go.
        h.input().Tap(C().InputF_Command->gameObject()->GetComponent<engine::ui::RectTransform>()->worldCenter());
        h.StepFrames(2);
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::Text;
        // The newline stands for the return key and submits the line.
        e.text = line + "\n";
        h.input().At(0, e);
        h.StepFrames(2);
    }
    const std::string& Field() { return C().InputF_Command->text(); }
};

TEST_F(CommanderTest, ThePromptShowsTheVersionsAndStaysLockedUntilTheAccessCode) {
    OpenOnATestDevice();
    EXPECT_EQ(C().placeholder(), RealTimeData::appVersion + " (" + RealTimeData::engineVersion + ")");
    Type("run");
    EXPECT_EQ(Mode(), 0) << "a command before the code does nothing";
    EXPECT_EQ(FileManager::GetString("dbg"), "");
    EXPECT_EQ(Field(), "");
    // The same letters in capitals must leave the prompt locked.
    Type("QZV");
    EXPECT_FALSE(C().working) << "the code is matched exactly";
    Type(kCode);
    EXPECT_TRUE(C().working);
    EXPECT_EQ(C().placeholder(), "Hello Master");
    EXPECT_EQ(Field(), "");
}

TEST_F(CommanderTest, RunAndExitSwitchTheDebugLogModeAndItsStoredKey) {
    OpenOnATestDevice();
    Type(kCode);
    Type("run");
    EXPECT_EQ(Mode(), 1);
    EXPECT_EQ(FileManager::GetString("dbg"), "debugScreenON");

    // A restart: the mode comes back with the first debug text, on a test device only.
    struct Case {
        int testDevice;
        int modeAfter;
    };
    // The test-device case comes last, so that the mode is on again when exit is typed after the
    // loop.
    for (Case c : {Case{0, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.testDevice);
        // This imitates the restart: the flag in memory is lost while the dbg key stays stored.
        // Show() then brings the mode back if TestingDevice is 1 and leaves it at 0 otherwise.
        Mode() = 0;
        RealTimeData::etc[Etc::TestingDevice] = c.testDevice;
        DebugManager::Show("Spawn(81) failed(Full)");
        EXPECT_EQ(Mode(), c.modeAfter);
    }

    // Put in by hand, so that exit has something to clear.
    C().allLogs = "kept\n";
    Type("exit");
    EXPECT_FALSE(C().promptOpen());
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(FileManager::GetString("dbg"), "");
    EXPECT_EQ(C().allLogs, "");
    // The code holds while the app runs.
    C().ShowCommandPrompt();
    // The code isn't typed again: exit closes the prompt without locking it.
    Type("run");
    EXPECT_EQ(Mode(), 1);
}

TEST_F(CommanderTest, LogAndInfoLeaveTheirTextInTheFieldAndAdidAsksTheAdsService) {
    OpenOnATestDevice();
    Type(kCode);
    Type("log");
    EXPECT_EQ(Field(), "") << "nothing collected yet";
    DebugScreen::instance->Show("first");
    DebugScreen::instance->Show("second");
    Type("log");
    EXPECT_EQ(Field(), "first\nsecond\n");
    // The log text is still in the field and would mix with the next command typed there.
    C().InputF_Command->SetText("");
    Type("info");
    EXPECT_EQ(Field(), "info") << "no device facts off the phone, and the field keeps the command";
    C().InputF_Command->SetText("");
    Type("adid");
    EXPECT_EQ(C().str, AdMobCtrl::instance->GetAdID());
    EXPECT_EQ(Field(), "");
}

TEST(DebugScreen, KeepsTheLastSevenLinesUntilHidden) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    DebugScreen& d = *DebugScreen::instance;
    EXPECT_FALSE(d.GO_Container->activeSelf());
    for (int i = 1; i <= 9; ++i) d.Show("line " + std::to_string(i));
    EXPECT_TRUE(d.GO_Container->activeSelf());
    EXPECT_EQ(d.TXT_Debug->text, "line 3\nline 4\nline 5\nline 6\nline 7\nline 8\nline 9\n");
    EXPECT_EQ(d.count, 7);
    // This text acts as a command: it hides the container and empties the log instead of being
    // added as a line.
    d.Show("hide()");
    EXPECT_FALSE(d.GO_Container->activeSelf());
    EXPECT_EQ(d.log, "");
}

}  // namespace
