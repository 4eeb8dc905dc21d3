// Every button sounds its tap, through the real input: the click, or the back sound for one that
// closes or goes back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/PlayUISoundEffect.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// Searches every root and returns the first active button of that name. Null means that none is on
// screen, which the tests also use to prove that a popup or menu has closed.
engine::ui::Button* Shown(GameHarness& h, const std::string& name) {
    for (engine::GameObject* root : h.scene().roots()) {
        for (engine::ui::Button* b : root->GetComponentsInChildren<engine::ui::Button>()) {
            if (b->gameObject()->name() == name && b->gameObject()->activeInHierarchy()) return b;
        }
    }
    return nullptr;
}

// Taps the button with a finger and tells which interface sounds started over the next frames.
std::set<int> TapAndListen(GameHarness& h, engine::ui::Button& b) {
    // Silences whatever still plays from startup or an earlier tap, so that only sounds started by
    // this tap are counted.
    for (engine::AudioSource* s : Audio::instance->ui) s->Stop();
    h.input().Tap(b.gameObject()->GetComponent<engine::ui::RectTransform>()->worldCenter());
    std::set<int> heard;
    // Playing sources are sampled after each of the four frames, so a sound that starts late or
    // ends early is still caught. The source's index serves as the sound's id, and comparing whole
    // sets makes an extra sound fail too.
    for (int f = 0; f < 4; ++f) {
        h.StepFrames(1);
        for (size_t i = 0; i < Audio::instance->ui.size(); ++i)
            if (Audio::instance->ui[i]->isPlaying()) heard.insert(static_cast<int>(i));
    }
    return heard;
}

}  // namespace

TEST(ButtonSound, ATapOnAButtonClicksAndOnACloseButtonSoundsBack) {
    GameHarness h;
    // Without this key the launch counts as a first start and shows the terms popup, so it has to
    // go before startup runs.
    FileManager::DeleteKey(Consts::File::PolShowed);
    ASSERT_TRUE(h.RunUntilStartupDone());
    engine::ui::Button* accept = Shown(h, "BTN_Accept");
    ASSERT_NE(accept, nullptr) << "the terms popup of a first start";
    EXPECT_EQ(TapAndListen(h, *accept), std::set<int>{Audio::kUiClick});
    ASSERT_EQ(Shown(h, "BTN_Accept"), nullptr) << "accepted";

    engine::ui::Button* menu = Shown(h, "BTN_Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(TapAndListen(h, *menu), std::set<int>{Audio::kUiClick});
    engine::ui::Button* close = Shown(h, "BTN_Close");
    ASSERT_NE(close, nullptr) << "the menu is open";
    EXPECT_EQ(TapAndListen(h, *close), std::set<int>{Audio::kUiBack});
    EXPECT_EQ(Shown(h, "BTN_Close"), nullptr) << "and closed";
}

TEST(ButtonSound, EveryButtonOfTheSceneHasItsTapSound) {
    GameHarness h;
    int buttons = 0, back = 0;
    for (engine::GameObject* root : h.scene().roots()) {
        // Passing true includes inactive objects, so buttons on closed panels are checked as well.
        for (engine::ui::Button* b : root->GetComponentsInChildren<engine::ui::Button>(true)) {
            const std::string& name = b->gameObject()->name();
            auto* sound = b->gameObject()->GetComponent<PlayUISoundEffect>();
            ASSERT_NE(sound, nullptr) << name;
            const bool closes = PlayUISoundEffect::IsBackButton(name);
            EXPECT_EQ(sound->numberOfSound, closes ? Audio::kUiBack : Audio::kUiClick) << name;
            ++buttons;
            back += closes;
        }
    }
    // The lower bounds keep the test from passing on a scene where the loop found few buttons or
    // none.
    EXPECT_GT(buttons, 20);
    EXPECT_GE(back, 4) << "the Close, Exit and Return buttons";
}

// The decision rests on the object's name alone, so renaming a button can change its sound.
// BTN_NoThanks counts as a back button although its name speaks of neither closing nor leaving.
TEST(ButtonSound, BackButtonsAreTheOnesThatCloseOrLeave) {
    for (const char* name : {"BTN_Close", "BTN_Exit", "BTN_ExitTutorial", "BTN_ReturnToTheTitle", "BTN_NoThanks"})
        EXPECT_TRUE(PlayUISoundEffect::IsBackButton(name)) << name;
    for (const char* name : {"BTN_Accept", "BTN_Menu", "BTN_Play", "BTN_Resume", "TapToStart", "BTN_DoubleReward"})
        EXPECT_FALSE(PlayUISoundEffect::IsBackButton(name)) << name;
}
