#include "app/SimBot.hpp"
#include "engine/input/ScriptedInput.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "characters/ChargingGageController.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/LevelController.hpp"
#include "core/RealTimeData.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using engine::Vec2;

class SimBotTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(h.RunUntilStartupDone());
        FileManager::SetInt(Consts::File::FirstPlay, 1);
    }
    void Play(
        SimBot& bot, int frames, const std::function<bool()>& done = [] { return false; }) {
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

    // The first character number that holds a live enemy, -1 none.
    static int LiveSlot() {
        for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
            const size_t at = static_cast<size_t>(i);
            if (AllObjectsInfo::enemy[at].hp > 0.0f && AllObjectsInfo::SCRT_EnemyList[at]) return i;
        }
        return -1;
    }

    // The live enemy stunned on the floor at x for this long: where it is does not hang on its
    // own rolls (an entry jump, a run at the fighter).
    TypeOfEnemy& StandStill(float x, float seconds) {
        int slot = LiveSlot();
        EXPECT_GE(slot, 0);
        TypeOfEnemy& e = *AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(slot < 0 ? 0 : slot)]->SCRT_TypeOfEnemy;
        e.transform()->SetPosition({x, 0.0f, 0.0f});
        e.rb->SetVelocity({0.0f, 0.0f});
        e.freezingTime = seconds;
        return e;
    }

    GameHarness h;
};

// An enemy in the air is out of a slam's reach: a tap teleports in front of it and strikes.
TEST_F(SimBotTest, TapsAtTheNearestEnemyInTheAirAndEndsInFrontOfIt) {
    GM::instance->AreaStart();
    PutEnemy(5, {14.0f, 6.0f});
    PutEnemy(6, {-18.0f, 6.0f});
    SimBot bot(h.input(), 1);
    Play(bot, 150, [&] { return std::abs(PlayerPos().x - 11.0f) < 0.6f; });
    EXPECT_NEAR(PlayerPos().x, 11.0f, 0.6f);
    EXPECT_EQ(TouchEvent::instance->currentEnemyNumber, 5);
    EXPECT_GT(bot.taps(), 0);
}

// Bare hands: a step up beside a grunt, a swipe down, the ground slam and the fist combo. Dropped
// straight over it, the fighter would stand on its head and never land.
TEST_F(SimBotTest, SlamsAGroundedEnemyFromBeside) {
    GM::instance->AreaStart();
    LevelController::instance->StopCo();
    h.StepSeconds(1.0);
    Generator::instance->SpawnEnemy(0, PlayerPos().x + 7.0f);
    h.StepFrames(2);
    StandStill(PlayerPos().x + 7.0f, 3.0f);
    h.StepSeconds(1.0);
    int slot = LiveSlot();
    ASSERT_GE(slot, 0);
    float before = AllObjectsInfo::enemy[static_cast<size_t>(slot)].hp;
    SimBot bot(h.input(), 5);
    Play(bot, 150, [&] { return bot.slams() > 0; });
    EXPECT_GT(bot.swipes(), 0);
    ASSERT_GT(bot.slams(), 0);
    // The combo's first hit alone is three punches.
    EXPECT_LE(AllObjectsInfo::enemy[static_cast<size_t>(slot)].hp,
              before - 3.0f * static_cast<float>(Player::instance->basicAtkPower));
}

// With the gauge full, a swipe from the fighter at the enemy: the Sword's charged spin.
TEST_F(SimBotTest, SwipesTheChargedMoveWhenTheGaugeIsReady) {
    RealTimeData::etc[Consts::Etc::SelectedWeaponID] = 1;
    GM::instance->AreaStart();
    LevelController::instance->StopCo();
    h.StepSeconds(1.0);  // landed
    Vec2 p = PlayerPos();
    PutEnemy(2, {p.x + 5.0f, 2.0f});
    ChargingGageController::instance->isReady = true;
    SimBot bot(h.input(), 3);
    Play(bot, 100, [&] { return bot.swipes() > 0 && h.input().idle(); });
    h.StepFrames(2);
    ASSERT_EQ(bot.chargedSwipes(), 1);
    TouchEvent& t = *TouchEvent::instance;
    // The engine's touch took it as a swipe from the fighter's body towards the enemy.
    EXPECT_GT(Vec2::Distance(t.touchDownMousePos, t.releaseMousePos), t.minSwipeDistance);
    EXPECT_GT(t.releaseWorldPos.x, t.touchDownWorldPos.x);
    EXPECT_NEAR(t.touchDownWorldPos.x, p.x, 0.6f);
    EXPECT_TRUE(Player::instance->at->IsName(Consts::Anim::specialMotion[0]));
}

// Hits knock enemies on the way the fight goes, and slower ones left out of view beside the
// screen would stay behind for ever: after a while the bot leaves the fight in view and goes back
// until the one left behind is on the screen.
TEST_F(SimBotTest, GoesBackForAnEnemyLeftOutOfViewBesideTheScreen) {
    GM::instance->AreaStart();
    LevelController::instance->StopCo();
    h.StepSeconds(1.0);
    const Vec2 start = PlayerPos();
    PutEnemy(5, {start.x + 8.0f, 6.0f});
    PutEnemy(6, {start.x - 70.0f, 2.0f});
    const Enemy& behind = AllObjectsInfo::enemy[6];
    ASSERT_LT(Calc::IsVisibleCharacterOnScreen(behind.pos).x, 0.0f);
    SimBot bot(h.input(), 2);
    Play(bot, static_cast<int>((SimBot::kTurnBackAfter - 0.5) / 0.02));
    EXPECT_EQ(bot.turnBacks(), 0);
    EXPECT_GT(PlayerPos().x, start.x) << "it fights the one in view first";
    // The fighter can step no further than the edge of the view, which trails it.
    Play(bot, 400, [&] { return Calc::IsVisibleCharacterOnScreen(behind.pos).x > 0.0f; });
    EXPECT_GT(bot.turnBacks(), 0);
    EXPECT_GT(Calc::IsVisibleCharacterOnScreen(behind.pos).x, 0.0f);
}

// A floor weapon is worth the step when it hits far harder than the hand.
TEST_F(SimBotTest, PicksUpOnlyAFloorWeaponWorthIt) {
    struct Case {
        int id;
        bool taken;
    };
    const Case cases[] = {{25, true}, {1, false}};  // a third-tier Hammer; a plain Sword
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GM::instance->AreaStart();
        LevelController::instance->StopCo();
        h.StepSeconds(1.0);
        Player& p = *Player::instance;
        p.WeaponGetOrDrop("Player", true, 1, c.id, -1);
        ASSERT_TRUE(p.SCRT_WeaponAbility);
        WeaponAbility& w = *p.SCRT_WeaponAbility;
        p.WeaponGetOrDrop("Player", false, 1, c.id, -98);  // tossed, free to take
        ASSERT_FALSE(p.SCRT_WeaponAbility);
        // Lying in view away from the fighter, so that only a step on purpose takes it.
        h.StepFrames(1);
        w.transform()->SetPosition({PlayerPos().x + 8.0f, 1.0f, 0.0f});
        w.rb->SetVelocity({0.0f, 0.0f});
        SimBot bot(h.input(), 6);
        Play(bot, 250, [&] { return p.SCRT_WeaponAbility != nullptr; });
        EXPECT_EQ(p.SCRT_WeaponAbility != nullptr, c.taken);
        EXPECT_EQ(bot.weaponTaps() > 0, c.taken);
        if (p.SCRT_WeaponAbility) {
            EXPECT_EQ(p.SCRT_WeaponAbility->weaponID, c.id);
        }
    }
}

// A hurt fighter steps out of a warned attack; a healthy one fights on.
TEST_F(SimBotTest, StepsOutOfAWarnedAttackOnceHurt) {
    struct Case {
        float health;  // share of the most
        bool dodges;
    };
    const Case cases[] = {{0.4f, true}, {1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        GM::instance->AreaStart();
        LevelController::instance->StopCo();
        h.StepSeconds(1.0);
        Generator::instance->SpawnEnemy(0, PlayerPos().x + 2.0f);
        h.StepFrames(2);
        ASSERT_GE(LiveSlot(), 0);
        TypeOfEnemy& grunt = StandStill(PlayerPos().x + 2.0f, 3.0f);
        h.StepSeconds(0.6);
        Player& p = *Player::instance;
        p.transform()->SetPosition({grunt.transform()->position().x - 2.0f, 0.0f, 0.0f});
        p.hp = c.health * p.maxHP;
        // A wide warning around the grunt, over the fighter.
        grunt.AttackZoneController("CircleCol", 4.0f, 0.0f, 0.0f, "Default");
        h.StepFrames(5);
        SimBot bot(h.input(), 8);
        Play(bot, 12, [&] { return bot.dodges() > 0 && h.input().idle(); });
        h.StepFrames(3);
        EXPECT_EQ(bot.dodges() > 0, c.dodges);
        if (c.dodges) {
            engine::Rect zone = grunt.SR_AttackZone->bounds();
            float x = PlayerPos().x;
            EXPECT_TRUE(x < zone.xMin() || x > zone.xMax()) << x << " in " << zone.xMin() << ".." << zone.xMax();
        }
    }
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
    // It does not come back into view by itself.
    StandStill(-60.0f, 30.0f);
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
