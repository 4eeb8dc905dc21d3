#include "app/SimBot.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/LevelController.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

using engine::Vec2;

class SimBotTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(h.RunUntilStartupDone());
        FileManager::SetInt(Consts::File::FirstPlay, 1);
    }
    void Play(SimBot& bot, int frames, const std::function<bool()>& done = [] { return false; }) {
        for (int f = 0; f < frames && !done(); ++f) {
            bot.BeforeFrame();
            h.StepFrames(1);
        }
    }
    Vec2 PlayerPos() { return Player::instance->transform()->position().xy(); }
    void PutEnemy(int slot, Vec2 pos) {
        Enemy& e = AllObjectsInfo::enemy[static_cast<size_t>(slot)];
        e.pos = pos;
        e.hitSize = 1.0f;
        e.hp = 50.0f;
    }

    GameHarness h;
};

TEST_F(SimBotTest, TapsAtTheNearestEnemyAndEndsInFrontOfIt) {
    GM::instance->AreaStart();
    PutEnemy(5, {14.0f, 2.0f});
    PutEnemy(6, {-18.0f, 2.0f});
    SimBot bot(h.input(), 1);
    Play(bot, 150, [&] { return std::abs(PlayerPos().x - 11.0f) < 0.6f; });
    EXPECT_NEAR(PlayerPos().x, 11.0f, 0.6f);
    EXPECT_EQ(TouchEvent::instance->currentEnemyNumber, 5);
    EXPECT_GT(bot.taps(), 0);
}

TEST_F(SimBotTest, SwipesAtAnEnemyInReach) {
    GM::instance->AreaStart();
    h.StepSeconds(1.0);  // landed
    Vec2 p = PlayerPos();
    PutEnemy(2, {p.x + 3.0f, 2.0f});
    SimBot bot(h.input(), 3);
    Play(bot, 100, [&] { return bot.swipes() > 0 && h.input().idle(); });
    h.StepFrames(1);
    ASSERT_GT(bot.swipes(), 0);
    TouchEvent& t = *TouchEvent::instance;
    // The engine's touch took it as a swipe from the player's body towards the enemy.
    EXPECT_GT(Vec2::Distance(t.touchDownMousePos, t.releaseMousePos), t.minSwipeDistance);
    EXPECT_GT(t.releaseWorldPos.x, t.touchDownWorldPos.x);
    EXPECT_NEAR(t.touchDownWorldPos.x, p.x, 0.6f);
}

TEST_F(SimBotTest, WithNothingToFightItWalksTowardsTheMiddle) {
    GM::instance->AreaStart();
    LevelController::instance->StopCo();
    h.StepSeconds(1.0);
    Player::instance->transform()->SetPosition({9.0f, 0.0f, 0.0f});
    SimBot bot(h.input(), 2);
    Play(bot, 100);
    EXPECT_LT(std::abs(PlayerPos().x), 4.0f);
}

// A wave waits for an empty field: an enemy knocked far out of view must be gone after, or the
// run stands still.
TEST_F(SimBotTest, GoesAfterAnEnemyOutOfView) {
    GM::instance->AreaStart();
    LevelController::instance->StopCo();
    h.StepSeconds(1.0);
    Generator::instance->SpawnEnemy(0, -60.0f);
    h.StepFrames(2);
    SimBot bot(h.input(), 2);
    Play(bot, 150, [&] { return PlayerPos().x < -40.0f; });
    EXPECT_LT(PlayerPos().x, -40.0f);
}

// The first play's how-to card holds the time scale at 0 until it is tapped.
TEST_F(SimBotTest, ClosesTheHowToPanelThroughItsCloseControl) {
    engine::GameObject* panel = GM::instance->GO_ShowHowTo[0];
    FileManager::SetInt(Consts::File::FirstPlay, 0);
    GM::instance->AreaStart();
    h.StepSeconds(0.6);
    ASSERT_TRUE(panel->activeSelf());
    ASSERT_EQ(engine::Time::timeScale, 0.0f);
    Vec2 before = PlayerPos();

    SimBot bot(h.input(), 4);
    Play(bot, 60, [&] { return !panel->activeSelf(); });
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(bot.panelsClosed(), 1);
    EXPECT_TRUE(bot.stuckPanels().empty());
    h.StepSeconds(0.3);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // The tap on the control is not a tap on the field.
    EXPECT_NEAR(PlayerPos().x, before.x, 0.1f);
}

TEST_F(SimBotTest, APanelWithoutACloseControlIsReported) {
    engine::GameObject* bare = GM::instance->GO_ShowHowTo[5];
    ASSERT_EQ(bare->GetComponentInChildren<engine::ui::Button>(), nullptr);
    bare->SetActive(true);
    SimBot bot(h.input(), 1);
    Play(bot, 30);
    EXPECT_EQ(bot.stuckPanels().count(bare->name()), 1u);
}

}  // namespace

// Outside the fixture: each run needs a world of its own.
TEST(SimBotRun, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    auto run = [](uint64_t seed) {
        GameHarness h(7);
        EXPECT_TRUE(h.RunUntilStartupDone());
        FileManager::SetInt(Consts::File::FirstPlay, 1);
        GM::instance->AreaStart();
        SimBot bot(h.input(), seed);
        std::vector<float> xs;
        for (int f = 0; f < 300; ++f) {
            bot.BeforeFrame();
            h.StepFrames(1);
            if (f % 10 == 0) xs.push_back(Player::instance->transform()->position().x);
        }
        return xs;
    };
    std::vector<float> a = run(11), b = run(11), c = run(12);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}
