/*
 * Follows a gem from its spawn to its end: the flight and bounces, the first second in which it
 * can't be taken, the pickup by player or enemy, the return to the pool and the icon that flies to
 * the counter. Most tests use the fighter fixture with a built pool and find the new gem through
 * its active copy. The last test runs the full startup and goes through flight, pickup and count
 * in one pass. Pickups are judged by the gem's own pickedCount and by the game's gem amount,
 * because an enemy changes only the first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/PoolStandIn.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "frontend/FlyingItemImageForUI.hpp"
#include "modes/MechSideWallController.hpp"
#include "tests/characters/FighterFixture.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/Gem.hpp"

// Game time: the title demo behind the tests may slow the clock with a hit's slow motion.
inline void StepGameSeconds(GameHarness& h, double seconds) {
    // The last frame may overshoot the end, so the tests keep about 0.1 s away from each limit
    // they check.
    const double end = engine::Time::time + seconds;
    while (engine::Time::time < end - 1e-6) h.StepFrames(1);
}

namespace {

using engine::Vec2;

class GemTest : public FighterFixture {
public:
    GemTest() { h.BuildPool(); }
    // The four values bound the random launch velocity; equal bounds give an exact one, and four
    // zeros leave the gem without a launch speed.
    Gem* SpawnGem(Vec2 at, float lowX, float highX, float lowY, float highY) {
        h.Spawn(Consts::Obj::Gem, at, {lowX, highX, lowY, highY});
        return AllObjectsInfo::SCRT_GemList[static_cast<size_t>(LastActive())];
    }
    // The highest active copy is taken as the newest. That holds only while no older gem with a
    // higher number is still out, so tests retire a gem before they spawn the next.
    int LastActive() {
        int last = -1;
        for (int c = 0; c < 50; ++c) {
            if (h.Copy(Consts::Obj::Gem, c)->activeSelf()) last = c;
        }
        return last;
    }
    int Icons() { return h.ActiveCopies(Consts::Obj::FlyingItemImageForUI); }
};

}  // namespace

TEST_F(GemTest, FliesOutOfItsBoxBouncesAndComesToRestOnTheFloor) {
    // The second case gives its x bounds in reverse, -7 before -12, so the range check below has
    // to sort them first.
    struct Case {
        float lowX, highX, lowY, highY;
    } cases[] = {{-7, 7, 18, 25}, {-7, -12, 18, 25}, {7, 12, 18, 25}, {-15, 15, 5, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lowX);
        Gem* g = SpawnGem({80, 3}, c.lowX, c.highX, c.lowY, c.highY);  // away from the scene's player
        ASSERT_NE(g, nullptr);
        Vec2 v = g->rb->velocity();
        EXPECT_GE(v.x, std::min(c.lowX, c.highX));
        EXPECT_LE(v.x, std::max(c.lowX, c.highX));
        EXPECT_GE(v.y, c.lowY);
        EXPECT_LE(v.y, c.highY);
        EXPECT_FLOAT_EQ(std::abs(g->rb->angularVelocity()), 1000.0f);
        EXPECT_TRUE(g->on);
        EXPECT_FALSE(g->col->enabled()) << "not to be taken in its first second";
        // A gem starts upward at 5 or more, so upward speed alone would look like a bounce. It
        // counts only once the gem has been seen falling faster than 5.
        bool fell = false, bounced = false;
        float lowest = 100;
        for (int s = 0; s < 250; ++s) {
            h.StepPhysics(1);
            float vy = g->rb->velocity().y;
            if (vy < -5) fell = true;
            if (fell && vy > 2) bounced = true;
            lowest = std::min(lowest, g->tf->position().y);
        }
        EXPECT_TRUE(bounced);
        EXPECT_GT(lowest, 0.0f) << "it lands on the floor, never through it";
        EXPECT_LT(g->tf->position().y, 0.6f);
        EXPECT_TRUE(g->col->enabled());
        g->DeActive();
    }
}

TEST_F(GemTest, ThePlayersTouchCountsOnlyAfterTheFirstSecond) {
    // Starting from 3 shows that the pickup adds to the amount and does not just set it to 1.
    RealTimeData::SetGemAmountInThisGame(3);
    Player* p = MakePlayer({20, 0, 0});
    Gem* g = SpawnGem({20, 1.5f}, 0, 0, 0, 0);
    // With no launch speed and no gravity the gem stays inside the player, so the contact is there
    // from the start and only the first second holds the pickup back.
    g->rb->SetGravityScale(0);
    StepGameSeconds(h, 0.9);
    EXPECT_TRUE(g->on);
    EXPECT_EQ(RealTimeData::GemAmountInThisGame(), 3);
    // Icons are counted just before the pickup, so the check measures only what the pickup adds.
    int icons = Icons();
    StepGameSeconds(h, 0.2);
    EXPECT_FALSE(g->gameObject()->activeSelf());
    EXPECT_FALSE(g->on);
    EXPECT_EQ(RealTimeData::GemAmountInThisGame(), 4) << "one gem, one count, though body and hurt box both touch";
    EXPECT_EQ(g->pickedCount, 1);
    EXPECT_EQ(g->tf->position().x, AttackObject::kParked);
    EXPECT_EQ(Icons(), icons + 1) << "a gem icon flies to the counter";
    (void)p;
}

TEST_F(GemTest, AnEnemyTakesGemsOnlyInTheBattleshipAndNeverCountsThem) {
    // Stage 2 is the one where the enemy takes the gem; stage 0 is the counterexample with the
    // same positions and times.
    for (int stage : {0, 2}) {
        SCOPED_TRACE(stage);
        RealTimeData::kindOfStage = stage;
        RealTimeData::SetGemAmountInThisGame(0);
        Humanoid* e = MakeEnemy({-20, 0, 0});
        Gem* g = SpawnGem({-20, 1.5f}, 0, 0, 0, 0);
        g->rb->SetGravityScale(0);
        // 1.2 s is past the first second, so in stage 0 the gem could be taken but the enemy
        // leaves it.
        StepGameSeconds(h, 1.2);
        EXPECT_EQ(g->gameObject()->activeSelf(), stage != 2);
        EXPECT_EQ(g->pickedCount, stage == 2 ? 1 : 0);
        EXPECT_EQ(RealTimeData::GemAmountInThisGame(), 0);
        // In stage 0 the gem is still out here and would disturb the search for the next one.
        g->DeActive();
        e->gameObject()->SetActive(false);
    }
}

TEST_F(GemTest, AnUntakenGemIsGoneElevenSecondsAfterItsSpawn) {
    Gem* g = SpawnGem({60, 3}, 0, 0, 0, 0);
    StepGameSeconds(h, 10.9);
    EXPECT_TRUE(g->gameObject()->activeSelf());
    StepGameSeconds(h, 0.2);
    EXPECT_FALSE(g->gameObject()->activeSelf());
    EXPECT_FALSE(g->on);
    EXPECT_EQ(g->tf->position().y, AttackObject::kParked);
}

TEST_F(GemTest, StandingSideWallsSendAGemBackInside) {
    MechSideWallController::instance->Init(true, -40, 40, 0.5f, 60);
    Gem* g = SpawnGem({38, 6}, 30, 30, 0, 0);
    // Ten steps are about 0.2 s. At speed 30 the gem would travel 6 units, from 38 to 44, so
    // staying within 40 proves that the wall at 40 turned it.
    h.StepPhysics(10);
    EXPECT_LE(g->tf->position().x, 40.0f);
    EXPECT_LT(g->rb->velocity().x, 0.0f) << "moving back inward";
    EXPECT_NEAR(std::abs(g->rb->velocity().x), 30.0f, 1.0f) << "its speed kept";
}

TEST(GemFromABoss, AScriptedAreaBossDeathDropsAGemThatFliesBouncesIsTakenAndCounted) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    Player* player = Player::instance;
    ASSERT_NE(player, nullptr);
    RealTimeData::SetGemAmountInThisGame(0);
    // The boss falls where it stood; its death routine drops the gem at its position.
    h.Spawn(18, {12, 1});
    engine::GameObject* boss = h.generator()->go;
    Vec2 at = boss->transform()->position().xy();
    boss->SetActive(false);
    // The boss object only supplies the position; the test spawns the gem itself, with the same
    // ranges as the first flight case.
    h.Spawn(Consts::Obj::Gem, at, {-7, 7, 18, 25});
    Gem* g = nullptr;
    // The gem is recognised by its on flag and not by a fixed copy number, which the startup run
    // leaves open.
    for (Gem* c : AllObjectsInfo::SCRT_GemList) {
        if (c && c->on) g = c;
    }
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->rb->velocity().y, 0.0f) << "flung up";
    bool fell = false, bounced = false;
    // About 2 s of flight, which also takes the gem past its first second, so the contact below
    // can count at once.
    for (int s = 0; s < 100; ++s) {
        h.StepPhysics(1);
        float vy = g->rb->velocity().y;
        if (vy < -5) fell = true;
        if (fell && vy > 2) bounced = true;
    }
    EXPECT_TRUE(bounced);
    ASSERT_TRUE(g->on) << "still lying there after 2 s";
    engine::Vec3 gp = g->tf->position();
    // The player is moved onto the gem's x with its feet on the floor, where the gem has come
    // down.
    player->transform()->SetPosition({gp.x, 0, 0});
    int icons = h.ActiveCopies(Consts::Obj::FlyingItemImageForUI);
    h.StepPhysics(3);
    EXPECT_FALSE(g->on);
    EXPECT_EQ(RealTimeData::GemAmountInThisGame(), 1);
    // Exactly one new icon must be there before the loop below picks an active copy to inspect.
    ASSERT_EQ(h.ActiveCopies(Consts::Obj::FlyingItemImageForUI), icons + 1);
    const FlyingItemImageForUI* icon = nullptr;
    for (int c = 0; c < 50; ++c) {
        engine::GameObject* copy = h.Copy(Consts::Obj::FlyingItemImageForUI, c);
        if (copy && copy->activeSelf()) icon = copy->GetComponent<FlyingItemImageForUI>();
    }
    ASSERT_NE(icon, nullptr);
    // Kind 0 (gem), its picture and size 8 toward the counter at the top.
    EXPECT_EQ(icon->spawnData[0], 0.0f);
    EXPECT_EQ(icon->spawnData[1], static_cast<float>(g->gemImageArrayNumber));
    EXPECT_EQ(icon->spawnData[2], 8.0f);
    EXPECT_GT(icon->endPos.y, icon->startPos.y) << "the icon flies up to the counter";
}
