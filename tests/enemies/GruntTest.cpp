/*
 * Checks two grunt enemies in a running game world: their choice of move, their weapon or hand
 * item, their score value and the first-play hint. Most tests spawn an enemy through the fixture,
 * pose it and the player with Put, then call Tick once and read the Move it returns. The timing
 * tests step the harness clock instead, so that the enemy's own coroutines do the work. Stage,
 * area, level, score and the saved FirstPlay value are global, so a test sets the ones it depends
 * on before it spawns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/EnemySelecter.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "enemies/Enemy0.hpp"
#include "enemies/Enemy1.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "frontend/HowToControl.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using Move = CommonEnemy::Move;

class GruntTest : public EnemyFixture {};

// Walks one armed grunt through a table of scenes, one Tick per row, and checks both the returned
// move and the side effects that belong to it.
TEST_F(GruntTest, DecisionsByDistanceFacingStunAndState) {
    Enemy1* e = Spawn<Enemy1>(17, {0, 1}, {1});
    ASSERT_NE(e, nullptr);
    Still(*e);
    // Distances are derived from the enemy's own reach, so half of it stays inside and reach + 20
    // stays outside even if the weapon's data changes.
    float reach = e->attackRange.x;
    // A scene names just the fields that matter and leaves the rest at Scene's defaults.
    // Designated initializers must follow the order in which Scene declares its fields, so a new
    // row has to keep that order.
    struct Case {
        const char* what;
        Scene scene;
        Move move;
    } cases[] = {
        {"stunned: only counts down", {.playerX = reach * 0.5f, .stun = 0.3f}, Move::Stunned},
        {"hit and reeling", {.playerX = reach * 0.5f, .state = "Figgan_Damaged"}, Move::Busy},
        {"in reach ahead", {.playerX = -reach * 0.5f, .facingLeft = true}, Move::Attack},
        {"in reach behind: turns and strikes", {.playerX = reach * 0.5f, .facingLeft = true}, Move::Attack},
        {"in reach but at the screen edge", {.playerX = reach * 0.5f, .margins = {-3, 10}}, Move::Run},
        {"in reach, airborne low", {.playerX = reach * 0.5f, .enemyY = 1, .grounded = false}, Move::Airborne},
        {"in reach, both high in the air",
         {.playerX = reach * 0.5f, .playerY = 4, .enemyY = 4, .grounded = false},
         Move::Attack},
        {"player dead in reach", {.playerX = reach * 0.5f, .playerHp = 0}, Move::None},
        {"player on a height in leaping reach", {.playerX = 6, .playerY = 6}, Move::JumpAtPlayer},
        {"player far on a height", {.playerX = reach + 20, .playerY = 6}, Move::Run},
        {"far outside the view", {.playerX = 60, .margins = {-60, 10}}, Move::CatchUpJump},
        {"far, standing", {.playerX = 20}, Move::Run},
        {"far, already running", {.playerX = 20, .state = "Figgan_Run"}, Move::None},
        {"airborne while running",
         {.playerX = 20, .enemyY = 2, .grounded = false, .state = "Figgan_Run"},
         Move::Airborne},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(*e, c.scene);
        // Cleared so that the 1 expected after an attack must come from this Tick and not from an
        // earlier attacking row.
        e->motionCommander = 0;
        Move m = e->Tick();
        // Compared as ints, so a mismatch prints the two moves as plain numbers.
        EXPECT_EQ(static_cast<int>(m), static_cast<int>(c.move));
        if (c.move == Move::Stunned) {
            // One tick takes 0.1 off the stun: 0.3 becomes 0.2.
            EXPECT_NEAR(e->freezingTime, 0.2f, 1e-5f);
        }
        if (c.move == Move::Attack) {
            EXPECT_EQ(e->motionCommander, 1);
            EXPECT_TRUE(e->attackingNow);
            // Matters most for the row with the player behind: the grunt starts facing left with
            // the player on its right, and has to have turned within the same tick as the strike.
            EXPECT_TRUE(FacesPlayer(*e));
            EXPECT_TRUE(e->at->IsName("Figgan_WeaponAttackFirst") || e->at->IsName("Figgan_WeaponAttackSecond"));
        }
        if (c.move == Move::JumpAtPlayer || c.move == Move::CatchUpJump) {
            // Both leaps must leave the grunt moving upward at once, without waiting for a physics
            // step.
            EXPECT_GT(e->rb->velocity().y, 0.0f);
        }
        if (c.move == Move::Airborne) {
            EXPECT_FALSE(e->currentOnTheFloorFlag);
            EXPECT_TRUE(e->at->IsName("Figgan_Jumping"));
        }
        // The same enemy serves all the rows, so the attack zone and the speed of a leap are
        // cleared before the next scene is posed.
        e->HideAttackZone();
        e->rb->SetVelocity({0, 0});
    }
}

// Pins the rounding at the end of the countdown. In steps of 0.1 the stun goes 0.3, 0.2, 0.1 and
// about 0, yet a fourth tick still reports Stunned before the grunt may decide again.
TEST_F(GruntTest, AStunOfThreeTenthsLastsFourTicks) {
    Enemy1* e = Spawn<Enemy1>(17, {0, 1}, {0});
    ASSERT_NE(e, nullptr);
    Still(*e);
    Put(*e, {.playerX = 20, .stun = 0.3f});
    int stunned = 0;
    while (e->Tick() == Move::Stunned) ++stunned;
    EXPECT_EQ(stunned, 4);
}

// Measures the loop's rate through freezingTime, which drops by 0.1 per tick, so the amount lost
// tells how many ticks ran.
TEST_F(GruntTest, TheLoopDecidesOnScaledTimeAndStopsWhenTheRowDies) {
    Enemy1* e = Spawn<Enemy1>(17, {0, 1}, {0});
    ASSERT_NE(e, nullptr);
    // Stunned from the start: no entrance jump and no wait, so the loop counts down at once.
    e->freezingTime = 100.0f;
    // One second should cost about 1.0, which is ten ticks. The tolerance of 0.25 allows for a
    // tick or two falling on either side of the window.
    h.StepSeconds(1.0);
    float counted = 100.0f - e->freezingTime;
    EXPECT_NEAR(counted, 1.0f, 0.25f);
    // Half speed: half the ticks in the same real time.
    GM::SetTimeScale(0.5f);
    float before = e->freezingTime;
    h.StepSeconds(1.0);
    EXPECT_NEAR(before - e->freezingTime, 0.5f, 0.2f);
    // Back to full speed before the row dies, so that slow time cannot explain the missing ticks
    // below.
    GM::SetTimeScale(1.0f);
    e->Row()->hp = 0.0f;
    // Gives a wait that was already under way time to finish before the value is sampled. After
    // that not a single tick may run, which is why the comparison below is exact.
    h.StepSeconds(0.3);
    before = e->freezingTime;
    h.StepSeconds(1.0);
    EXPECT_EQ(e->freezingTime, before) << "a dead row's loop no longer ticks";
}

// The last argument of Spawn carries the weapon number: 0 gives a grunt without a weapon object, 3
// one that holds weapon 3.
TEST_F(GruntTest, TheArmedGruntHoldsTheSpawnersWeaponAndKillsScore) {
    RealTimeData::kindOfStage = Consts::Stage::Area;
    AllAreasInfo::areaNumber = 2;
    Enemy1* bare = Spawn<Enemy1>(17, {0, 1}, {0});
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->SCRT_WeaponAbility, nullptr) << "weapon 0 is the empty hand";
    EXPECT_GT(bare->attackRange.x, 0.0f) << "the fists reach";
    Enemy1* e = Spawn<Enemy1>(17, {0, 1}, {3});
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->SCRT_WeaponAbility, nullptr);
    EXPECT_EQ(e->SCRT_WeaponAbility->weaponID, 3);
    // An armed grunt takes its reach from the weapon, so a change to attackRangeWidth also moves
    // the distance at which it strikes.
    EXPECT_EQ(e->attackRange.x, static_cast<float>(e->SCRT_WeaponAbility->attackRangeWidth));
    // Both totals are global and may already hold a value, so the test compares differences.
    int score = RealTimeData::score, kills = RealTimeData::enemiesKilledCountInThisGame;
    // The hit goes through the enemy's entry in the global list, and arrayNumForAllObjectsInfo is
    // its index there.
    EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(e->arrayNumForAllObjectsInfo)];
    // The cast drops the fraction and the added 1 makes up for it: 12.6 hp gives a hit of 13, and
    // exactly 12 hp also gives 13, so the blow is enough to kill.
    s->Damaged(Hit(static_cast<int>(e->hp) + 1));
    // The killing hit's slow motion stretches the death routine's steps.
    h.StepSeconds(2.0);
    EXPECT_EQ(RealTimeData::score, score + 200);
    EXPECT_EQ(RealTimeData::enemiesKilledCountInThisGame, kills + 1);
}

// ---- the unarmed grunt ----

TEST_F(GruntTest, TheUnarmedGruntThrowsAGrenadeAndLeapsOnlyNowAndThen) {
    Enemy0* e = Spawn<Enemy0>(0, {0, 1});
    ASSERT_NE(e, nullptr);
    Still(*e);
    // Spawning rolls the item at random, so the kind and the sprite in the hand are both set by
    // hand to make the throw certain.
    e->kindOfGrenade = 1;
    e->SR_InHands[0]->sprite = Sprites::At(engine::SpriteLibrary::List("singleSpriteList"), 0);
    struct Case {
        const char* what;
        Scene scene;
        Move move;
    } cases[] = {
        {"on screen, player alive", {.playerX = 15}, Move::Throw},
        {"at the screen edge", {.playerX = 15, .margins = {1, 10}}, Move::Run},
        {"player down", {.playerX = 15, .playerHp = 0}, Move::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(*e, c.scene);
        EXPECT_EQ(static_cast<int>(e->Tick()), static_cast<int>(c.move));
        if (c.move == Move::Throw) {
            EXPECT_TRUE(e->at->IsName("Figgan_Throwing"));
        }
    }
    // Empties the hand before the leap trials. kindOfGrenade stays 1, and the sum checked below
    // requires that none of the 200 ticks returns Throw.
    e->SR_InHands[0]->sprite = nullptr;
    int leaps = 0, waits = 0;
    for (int i = 0; i < 200; ++i) {
        // The scene is posed again for each try, since a leap would leave the grunt airborne and
        // the next Tick would not be a fresh decision.
        Put(*e, {.playerX = 6, .playerY = 6});
        Move m = e->Tick();
        if (m == Move::JumpAtPlayer)
            ++leaps;
        else if (m == Move::None)
            ++waits;
    }
    EXPECT_EQ(leaps + waits, 200) << "a failed roll tries nothing else";
    // The leap is a random roll, so the bounds are wide: 16 to 69 leaps in 200 tries pass, which
    // is 8 to about 35 percent.
    EXPECT_GT(leaps, 15);
    EXPECT_LT(leaps, 70);
}

// Spawns 300 unarmed grunts per row and records which items turn up. Kind 0 is an empty hand, and
// 1, 2 and 3 are the grenade, electric and heal columns of the table.
TEST_F(GruntTest, TheItemRollByAreaAndLevel) {
    struct Case {
        int area, level;
        bool grenade, electric, heal;
    } cases[] = {
        {1, 1, false, false, false}, {1, 5, true, false, false}, {4, 4, true, true, false},
        {11, 3, true, false, false}, {11, 5, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("area " + std::to_string(c.area) + ", level " + std::to_string(c.level));
        RealTimeData::kindOfStage = Consts::Stage::Area;
        AllAreasInfo::areaNumber = c.area;
        LevelController::instance->level = c.level;
        // Indexed by kindOfGrenade, so a fifth kind of item needs a larger array here.
        bool seen[4] = {};
        int maxRoll = -1;
        for (int i = 0; i < 300; ++i) {
            Enemy0* e = Spawn<Enemy0>(0, {0, 1});
            ASSERT_NE(e, nullptr);
            seen[e->kindOfGrenade] = true;
            maxRoll = std::max(maxRoll, e->rnd);
            if (e->kindOfGrenade == 0) {
                EXPECT_EQ(e->SR_InHands[0]->sprite, nullptr);
            } else {
                ASSERT_NE(e->SR_InHands[0]->sprite, nullptr);
            }
            // Switched off before the next spawn, so the 300 grunts are not all active together.
            e->gameObject()->SetActive(false);
        }
        // The flags are compared both ways: an item that should appear must turn up at least once
        // in 300 spawns, and one that is barred must not turn up at all.
        EXPECT_EQ(seen[1], c.grenade);
        EXPECT_EQ(seen[2], c.electric);
        EXPECT_EQ(seen[3], c.heal);
        // The top of the roll shrinks as the area rises: 23 in area 1, 20 in area 4 and 13 in area
        // 11.
        EXPECT_EQ(maxRoll, 24 - c.area);
    }
}

TEST_F(GruntTest, TheAttackHintOpensOnceALifeAndHoldsTheGameUntilClosed) {
    // The hint opens with the value 1. The tests below use 0 for a fresh install and 2 for a game
    // played before.
    FileManager::SetInt(Consts::File::FirstPlay, 1);
    RealTimeData::score = 0;
    engine::GameObject* panel = GM::instance->GO_ShowHowTo[2];
    Enemy0* e = Spawn<Enemy0>(0, {0, 1});
    ASSERT_NE(e, nullptr);
    Still(*e);
    Put(*e, {.playerX = 20});
    // A single Tick both opens the panel and stops time, so the checks follow without stepping the
    // clock.
    e->Tick();
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(GM::instance->SCRT_HowToControl->text(), "Attack");
    h.StepSeconds(0.5);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the game stands still while the hint shows";
    // Closing the panel is what releases the game. CO_Tutorial needs a moment to notice it, hence
    // the short step before time is expected to run again.
    panel->SetActive(false);
    h.StepSeconds(0.3);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(e->CO_Tutorial.IsRunning());
    // The same life never opens it again.
    for (int i = 0; i < 5; ++i) {
        Put(*e, {.playerX = 20});
        e->Tick();
    }
    EXPECT_FALSE(panel->activeSelf());
    // A later enemy may.
    e->gameObject()->SetActive(false);
    Enemy0* next = Spawn<Enemy0>(0, {0, 1});
    ASSERT_NE(next, nullptr);
    Still(*next);
    // The same scene as for the first enemy, so a different result can be put down to the new
    // life.
    Put(*next, {.playerX = 20});
    next->Tick();
    EXPECT_TRUE(panel->activeSelf());
}

// Each row gives a different reason to keep quiet: the saved FirstPlay value, the best score, or
// the demo's autopilot.
TEST_F(GruntTest, NoHintNorCircleWhenPlayedBeforeOrInTheDemo) {
    engine::GameObject* panel = GM::instance->GO_ShowHowTo[2];
    struct Case {
        const char* what;
        int firstPlay;
        bool autopilot;
        int highest;
    } cases[] = {
        {"played before", 2, false, 0},
        {"a good best score", 1, false, 400},
        {"title demo", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileManager::SetInt(Consts::File::FirstPlay, c.firstPlay);
        FileManager::SetInt(Consts::File::HighestScore, c.highest);
        if (c.autopilot) TouchEvent::instance->Init();
        Enemy0* e = Spawn<Enemy0>(0, {0, 1});
        ASSERT_NE(e, nullptr);
        Still(*e);
        Put(*e, {.playerX = 20});
        e->Tick();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::HUDtargetCircle), 0);
        // The demo row starts from 0, a value that normal play raises to 1 when the first grunt is
        // marked. The demo must leave it alone, or the real player would miss the marker.
        EXPECT_EQ(FileManager::GetInt(Consts::File::FirstPlay), c.firstPlay);
        e->gameObject()->SetActive(false);
        TouchEvent::instance->TouchEventStart();
    }
}

// The marking happens at spawn, without a Tick. It moves FirstPlay from 0 to 1, and the second
// grunt finds 1 and adds no circle, so the count of active circles stays at 1.
TEST_F(GruntTest, TheFirstUnarmedGruntOfAFreshInstallIsMarked) {
    FileManager::SetInt(Consts::File::FirstPlay, 0);
    Enemy0* e = Spawn<Enemy0>(0, {0, 1});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::HUDtargetCircle), 1);
    EXPECT_EQ(FileManager::GetInt(Consts::File::FirstPlay), 1);
    Enemy0* second = Spawn<Enemy0>(0, {4, 1});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::HUDtargetCircle), 1);
}

}  // namespace
