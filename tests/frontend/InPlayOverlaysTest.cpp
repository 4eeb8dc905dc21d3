#include <gtest/gtest.h>

#include "characters/Player.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "frontend/BloodScreen.hpp"
#include "frontend/TextBubble.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

struct Overlay {
    GameHarness h;
    engine::GameObject* go = nullptr;
    BloodScreen* screen = nullptr;

    Overlay() {
        // A returning player: the first play's how-to panel would hold the time at 0.
        FileManager::SetInt(Consts::File::FirstPlay, 1);
        EXPECT_TRUE(h.RunUntilStartupDone());
        GM::instance->AreaStart();
        h.StepSeconds(0.6);
        go = GM::instance->GO_BloodScreen;
        screen = go->GetComponent<BloodScreen>();
    }
    void SetHealth(float fraction) { Player::instance->hp = Player::instance->maxHP * fraction; }
    bool LoopPlaying() { return Audio::instance->sfxLoop[0]->isPlaying(); }
};

}  // namespace

TEST(BloodScreen, PulsesWhileThePlayerIsLowAndHidesAtTheFirstCheckAfterHealing) {
    Overlay o;
    ASSERT_GT(Player::instance->maxHP, 0.0f);
    o.SetHealth(0.29f);
    o.go->SetActive(true);
    EXPECT_TRUE(o.LoopPlaying());
    EXPECT_EQ(o.screen->img->color, engine::Color(0.2f, 0.2f, 0.2f, 0.2f));
    // After the 0.2-s opening it rises from grey 0.2 towards 0.5 with alpha 1.5 times the grey.
    o.h.StepSeconds(0.5);
    engine::Color c = o.screen->img->color;
    EXPECT_GT(c.r, 0.3f);
    EXPECT_NEAR(c.a, 1.5f * c.r, 1e-4f);
    // Healed to 30 %: the bottom of the fall (1.2 s per pulse) hides it and stops the loop.
    o.SetHealth(0.3f);
    o.h.StepSeconds(0.4);
    EXPECT_TRUE(o.go->activeSelf());
    o.h.StepSeconds(1.0);
    EXPECT_FALSE(o.go->activeSelf());
    EXPECT_FALSE(o.LoopPlaying());
}

TEST(BloodScreen, KeepsPulsingAtZeroHitPointsUntilTheResetHidesIt) {
    Overlay o;
    o.SetHealth(0.0f);
    o.go->SetActive(true);
    o.h.StepSeconds(5.0);
    EXPECT_TRUE(o.go->activeSelf());
    EXPECT_TRUE(o.LoopPlaying());
    GM::instance->Init();
    EXPECT_FALSE(o.go->activeSelf());
    EXPECT_FALSE(o.LoopPlaying());
}

TEST(TextBubble, ALaterLineReplacesTheTextAndTheFirstTimerHidesTheBox) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    TextBubble& b = *TextBubble::instance;
    b.Show({3.0f, 9.0f}, "first line", 1.5f);
    EXPECT_TRUE(b.GO_TextBox->activeSelf());
    EXPECT_EQ(b.txt->text, "first line");
    h.StepSeconds(1.0);
    b.Show({4.0f, 9.0f}, "second line", 1.5f);
    EXPECT_EQ(b.txt->text, "second line");
    h.StepSeconds(0.46);
    EXPECT_TRUE(b.GO_TextBox->activeSelf());
    h.StepSeconds(0.1);
    EXPECT_FALSE(b.GO_TextBox->activeSelf());
    // Hide stops the pending timers: a fresh line is not cut short by the old one.
    b.Hide();
    b.Show({4.0f, 9.0f}, "third line", 1.5f);
    h.StepSeconds(1.0);
    EXPECT_TRUE(b.GO_TextBox->activeSelf());
}
