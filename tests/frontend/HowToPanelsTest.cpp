#include <gtest/gtest.h>

#include <string>

#include "app/SimBot.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

struct CardCase {
    int panel;
    const char* caption;
};

class HowToCards : public ::testing::TestWithParam<CardCase> {};

bool HasText(engine::GameObject& panel, const std::string& text) {
    for (engine::ui::Text* t : panel.GetComponentsInChildren<engine::ui::Text>(true))
        if (t->text == text) return true;
    return false;
}

// Every card the game waits on can be closed by the player: a card without its own control
// would keep time stopped for ever on a fresh installation.
TEST_P(HowToCards, ShowsItsCaptionAndClosesOnATapOfTheRealInput) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    engine::GameObject* panel = GM::instance->GO_ShowHowTo[static_cast<size_t>(GetParam().panel)];
    panel->SetActive(true);
    h.StepFrames(2);
    EXPECT_TRUE(HasText(*panel, GetParam().caption));
    EXPECT_TRUE(HasText(*panel, "tap to continue"));

    SimBot bot(h.input(), 1);
    for (int f = 0; f < 30 && panel->activeSelf(); ++f) {
        bot.BeforeFrame();
        h.StepFrames(1);
    }
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(bot.stuckPanels().empty());
}

INSTANTIATE_TEST_SUITE_P(FirstPlay, HowToCards,
                         ::testing::Values(CardCase{0, "Tap To Move"}, CardCase{1, "Power Ball"},
                                           CardCase{3, "Charged Attack"}));

// The whole first start as a new player meets it: the card, the tap, and time running again.
TEST(HowToCards, AFreshInstallationsFirstAreaStartGoesOnOnceTheCardIsTapped) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    FileManager::SetInt(Consts::File::FirstPlay, 0);
    GM::instance->AreaStart();
    h.StepSeconds(0.6);
    engine::GameObject* card = GM::instance->GO_ShowHowTo[0];
    ASSERT_TRUE(card->activeSelf());
    ASSERT_EQ(engine::Time::timeScale, 0.0f);
    SimBot bot(h.input(), 3);
    for (int f = 0; f < 30 && card->activeSelf(); ++f) {
        bot.BeforeFrame();
        h.StepFrames(1);
    }
    h.StepSeconds(0.3);
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
