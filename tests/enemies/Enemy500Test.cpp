/*
 * Follows a computer-controlled fighter in the battle mode from its drop to its death: landing,
 * reaction time, keeping off dangerous cells, choice of target, hits and armour, walls, stun and
 * swipes. SetUp starts a round with the player alone and builds one attack record, which tests
 * alter and pass to Damaged. Tests that watch the fighter act by itself use Drop; those that call
 * its methods one at a time mostly use Still, which stops its decision loop first. Results are
 * read from the fighter and from the global object tables, where it is found by its index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/DangerZoneInfo.hpp"
#include "enemies/Enemy500.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/DangerZone.hpp"
#include "modes/UnknownBox.hpp"
#include "tests/modes/BattleShipFixture.hpp"
#include "weapons/AllEquipInfo.hpp"

namespace {

constexpr int kAIFighter = 81;

class Enemy500Test : public BattleShipFixture {
protected:
    void SetUp() override {
        BattleShipFixture::SetUp();
        StartWithPlayerOnly(-30.0f);
        // The danger map is global and outlives a test, so marks left by MarkAllBut would
        // otherwise reach the next one.
        DangerZoneInfo::time = {};
        record = h.scene().CreateGameObject("Record")->AddComponent<AttackInfo>();
        // Type 1 from character kind 0 is an attack that does cost a fighter hp. Tests that need
        // another kind of hit change these fields.
        record->type = 1;
        record->kindOfCharacter = 0;
        record->power = 30;
        record->force = {3.0f, 2.0f};
    }
    /// A fighter of AI level `level` dropped at x, waited until its drop-in is over.
    Enemy500* Drop(float x, int level = 5) {
        const int before = Mode().survivorCount;
        h.Spawn(kAIFighter, {x, 20.0f}, {static_cast<float>(level)});
        Enemy500* e = nullptr;
        // Looks for the new fighter by its exact x, which works because no step has moved it since
        // the spawn. The first living match wins, so fighters dropped in one test need different
        // positions.
        for (int n = 0; n < AllObjectsInfo::ArrayLength && !e; ++n) {
            EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)];
            auto* f = s ? s->gameObject()->GetComponent<Enemy500>() : nullptr;
            if (f && f->arrayNumForAllObjectsInfo == n && f->hp > 0.0f && f->tf->position().x == x) e = f;
        }
        // A fatal assertion needs a function returning void, so failure is recorded here and null
        // is returned for the caller to assert on.
        EXPECT_NE(e, nullptr);
        if (!e) return nullptr;
        EXPECT_EQ(Mode().survivorCount, before + 1) << "its armour set-up counts it in";
        // The fighter cannot be hurt while it drops in. The end of this guard, not the height, is
        // taken as the end of the drop.
        EXPECT_EQ(e->defenseType, DefenseType::justNoDamage);
        EXPECT_TRUE(StepUntil([&] { return e->defenseType == DefenseType::normal; }, 200));
        return e;
    }
    /// A fighter standing still on the floor at x: its own loops are stopped.
    Enemy500* Still(float x) {
        Enemy500* e = Drop(x);
        if (!e) return nullptr;
        StepScaled(0.5);
        // Stops the decisions alone. The danger check and the item search go on, and tests with a
        // still fighter rely on both.
        e->StopCoroutine(e->CO_Motions_);
        e->tf->SetPosition({x, 0.0f, 0.0f});
        // A move it was making when its loop stopped (a run, a dash) is not carried on.
        e->rb->SetVelocity({0.0f, 0.0f});
        h.StepFrames(2);
        return e;
    }
    /// Marks every cell of the danger map but those of the columns given.
    static void MarkAllBut(std::initializer_list<int> cols) {
        // A cell above 0 is dangerous, and an empty list leaves none safe. Columns are 3 wide,
        // with x / 3 cut towards zero and 30 added: x 10 falls in column 33, x -10 in 27 and x 0
        // in 30.
        for (auto& row : DangerZoneInfo::time)
            for (size_t c = 0; c < row.size(); ++c)
                row[c] = std::find(cols.begin(), cols.end(), static_cast<int>(c)) != cols.end() ? 0.0f : 5.0f;
    }
    AttackInfo* record = nullptr;
};

}  // namespace

TEST_F(Enemy500Test, TheModeDropsFiveToNineFightersThatCountAsSurvivorsAndLand) {
    StartMode();
    ASSERT_TRUE(StepUntil([&] { return Mode().gameStart; }, 600));
    // Counts the drops over 150 frames, 3 s at 0.02 s each, and the total must equal the number
    // the mode rolled.
    const int dropped = Activations(kAIFighter, 50 * 3);
    EXPECT_EQ(dropped, Mode().rnd);
    EXPECT_GE(dropped, 5);
    EXPECT_LE(dropped, 9);
    EXPECT_EQ(Mode().survivorCount, dropped + 1) << "the fighters and the player";
    // Seen below the top of the view at some time in the next 2 s: a fighter may be in a high
    // jump at any one moment.
    std::set<const Enemy500*> cameDown;
    // Gives null for an empty slot, for an object that is no such fighter and for a dead one, so
    // the loops below need a single check.
    auto fighterAt = [](int n) -> Enemy500* {
        EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)];
        auto* f = s ? s->gameObject()->GetComponent<Enemy500>() : nullptr;
        return f && f->hp > 0.0f ? f : nullptr;
    };
    for (int frame = 0; frame < 100; ++frame) {
        h.StepFrames(1);
        // Every slot is looked at in every frame. The set keeps each fighter once, however often
        // it is seen below height 12.
        for (int n = 0; n < AllObjectsInfo::ArrayLength; ++n)
            if (Enemy500* f = fighterAt(n); f && f->tf->position().y < 12.0f) cameDown.insert(f);
    }
    int landed = 0;
    int fighters = 0;
    for (int n = 0; n < AllObjectsInfo::ArrayLength; ++n) {
        Enemy500* f = fighterAt(n);
        if (!f) continue;
        ++fighters;
        // The drop-in's guard is over: open to hits ("brokenArmor" is the moment after one).
        EXPECT_TRUE(f->defenseType == DefenseType::normal || f->defenseType == DefenseType::brokenArmor)
            << f->defenseType;
        EXPECT_GE(f->cloakNumber, 1);
        EXPECT_LE(f->cloakNumber, 11);
        const float x = f->tf->position().x;
        EXPECT_TRUE(x > -40.0f && x < 40.0f) << x;
        landed += cameDown.count(f) > 0;
    }
    EXPECT_EQ(fighters, dropped);
    EXPECT_EQ(landed, dropped) << "they fall from the top of the view and play below it";
}

TEST_F(Enemy500Test, TheReactionDelayFollowsTheAILevel) {
    // The fixed part of the delay drops by 0.01 per level, from 0.19 at level 1 to 0.09 at level
    // 11. With it subtracted, both levels must show the same random range, 0.03 to 0.8.
    for (auto [level, extra] : {std::pair{1, 0.19f}, std::pair{11, 0.09f}}) {
        float lo = 10.0f, hi = 0.0f;
        // The limits are found by drawing, so it takes many draws for the smallest and largest to
        // come within the tolerances.
        for (int i = 0; i < 2000; ++i) {
            const float d = Enemy500::RandomDelay(level) - extra;
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        EXPECT_NEAR(lo, 0.03f, 0.005f) << level;
        EXPECT_NEAR(hi, 0.8f, 0.02f) << level;
    }
}

TEST_F(Enemy500Test, ReleasePointsKeepOffTheDangerMap) {
    Enemy500* e = Still(0.0f);
    ASSERT_NE(e, nullptr);
    e->moveRange = {-20.0f, 20.0f, 8.0f, -8.0f};
    // Only column 33 (9 <= x < 12) is safe.
    MarkAllBut({33});
    for (int i = 0; i < 50; ++i) {
        const engine::Vec2 p = e->RandomMove();
        EXPECT_LE(DangerZone::instance->CheckDangerThePos(p), 0.0f) << p.x << "," << p.y;
    }
    h.StepFrames(1);
    EXPECT_TRUE(e->isDanger) << "its own cell is marked";
    // With nothing safe the 101st draw is used untested, still clamped to the walls.
    MarkAllBut({});
    // Only 1 from the wall at 40, so a draw to the right would soon go past it if it were not
    // clamped.
    e->tf->SetPosition({39.0f, 0.0f, 0.0f});
    for (int i = 0; i < 20; ++i) EXPECT_LE(e->RandomMove().x, 40.01f);
}

TEST_F(Enemy500Test, AFighterInDangerTeleportsOutOfIt) {
    Enemy500* e = Drop(0.0f);
    ASSERT_NE(e, nullptr);
    // Odds this long all but rule out a swipe, which leaves the teleports to be watched.
    e->swipeOdds = 1 << 30;
    StepScaled(1.0);
    // Safe: -12 < x <= -9 and 9 <= x < 12.
    MarkAllBut({27, 33});
    for (int k = 0; k < 3; ++k) {
        const int before = e->decisions;
        // From x 0 both move directions reach a safe column.
        ASSERT_TRUE(StepUntil(
            [&] {
                // The condition also does work. Until a new decision is made it puts the fighter
                // back at x 0 in each step, between the two safe columns. Once the decision is
                // there it returns first, so the fighter stays where it went.
                if (e->decisions > before) return true;
                e->tf->SetPosition({0.0f, 0.0f, 0.0f});
                return false;
            },
            300));
        const engine::Vec2 p = e->releaseWorldPos;
        EXPECT_LE(DangerZone::instance->CheckDangerThePos(p), 0.0f) << "it teleports to a safe cell, not to " << p.x;
    }
    h.StepFrames(2);
    EXPECT_FALSE(e->isDanger) << "it stands in the safe cell it chose";
}

TEST_F(Enemy500Test, TheFighterGoesForAGemOverABoxAndStrikesABoxInReach) {
    Enemy500* e = Still(0.0f);
    ASSERT_NE(e, nullptr);
    h.Spawn(Consts::Obj::UnknownBox, {6.0f, 3.0f}, {0.0f});
    int box = -1;
    // PickTarget answers with an index into the object tables, so the box has to be found by its
    // index too. A living one is required, as its hp is compared later.
    for (int n = 0; n < AllObjectsInfo::ArrayLength; ++n) {
        EnemySelecter* s = AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)];
        if (s && s->SCRT_UnknownBox && AllObjectsInfo::enemy[static_cast<size_t>(n)].hp > 0.0f) box = n;
    }
    ASSERT_GE(box, 0);
    // An item would win over the box, so there must be none for this part.
    e->allowItemPos = {Enemy500::kNoPos, Enemy500::kNoPos};
    e->releaseWorldPos = {-5.0f, 3.0f};
    EXPECT_EQ(e->PickTarget(), box) << "a box in reach is the target";

    // Both are read before the blow: the hp to see it fall, the position to tell where the fighter
    // should stand.
    const float boxHp = AllObjectsInfo::enemy[static_cast<size_t>(box)].hp;
    const engine::Vec2 at = AllObjectsInfo::enemy[static_cast<size_t>(box)].pos;
    e->MoveToThePosition(e->releaseWorldPos, at);
    EXPECT_TRUE(e->attackingNow);
    EXPECT_LT(std::fabs(e->tf->position().x - at.x), 4.0f) << "it stands beside the box";
    ASSERT_TRUE(StepUntil([&] { return AllObjectsInfo::enemy[static_cast<size_t>(box)].hp < boxHp; }, 60))
        << "the blow lands on the box";
    EXPECT_TRUE(StepUntil([&] { return !e->attackingNow; }, 60)) << "the blow ends though it landed meanwhile";

    h.Spawn(Consts::Obj::Gem, {-8.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    // The item search runs by itself from time to time, and this wait lets it come round.
    StepScaled(0.45);
    ASSERT_NE(e->allowItemPos.x, Enemy500::kNoPos) << "the item search found the gem";
    EXPECT_NEAR(e->allowItemPos.x, -8.0f, 1.0f);
    // On the other side from the gem, so the equality below can hold only if PickTarget has
    // replaced this position.
    e->releaseWorldPos = {5.0f, 3.0f};
    e->PickTarget();
    EXPECT_EQ(e->releaseWorldPos.x, e->allowItemPos.x) << "the item wins over the box";
}

TEST_F(Enemy500Test, OnlyHostileAttacksCostHpButEveryHitKnocksAndGuards) {
    struct Case {
        int side;
        int attacker;
        bool hurts;
    };
    // Type 0 does no harm, nor does type 1 from kind 500; type 1 from kind 0 does.
    for (Case c : {Case{0, 0, false}, Case{1, 500, false}, Case{1, 0, true}}) {
        SCOPED_TRACE(c.side * 1000 + c.attacker);
        // Gives each case its own place, -10, 0 and -5 (500 / 100 adds 5), since fighters from
        // earlier passes are still there and Drop searches by x.
        Enemy500* e = Still(static_cast<float>(-10 + c.side * 5 + c.attacker / 100));
        ASSERT_NE(e, nullptr);
        record->type = c.side;
        record->kindOfCharacter = c.attacker;
        const float before = e->hp;
        // Set so that the check below shows the hit breaking off an attack, even when it costs no
        // hp.
        e->attackingNow = true;
        e->Damaged(*record);
        EXPECT_EQ(e->hp < before, c.hurts);
        // The table holds a copy of the hp that others read, so it must agree with the fighter
        // after every hit.
        EXPECT_FLOAT_EQ(AllObjectsInfo::enemy[static_cast<size_t>(e->arrayNumForAllObjectsInfo)].hp, e->hp);
        EXPECT_FALSE(e->attackingNow);
        EXPECT_EQ(e->defenseType, DefenseType::brokenArmor);
        const float after = e->hp;
        // The second hit is of the harmful kind in all three cases, so that only the guard can
        // explain unchanged hp.
        record->type = 1;
        record->kindOfCharacter = 0;
        e->Damaged(*record);
        EXPECT_EQ(e->hp, after) << "hits are ignored for half a second";
        StepScaled(0.6);
        EXPECT_EQ(e->defenseType, DefenseType::normal);
    }
}

TEST_F(Enemy500Test, WornArmourKeepsOneHpAndBreaksOff) {
    Enemy500* e = Still(5.0f);
    ASSERT_NE(e, nullptr);
    // Id 0 stands for no helm, so id 1 is the first that can be worn and must exist in the list.
    ASSERT_GT(AllEquipInfo::instance->helmList.size(), 1u);
    e->usingEquipIDList[0] = 1;
    e->SetArmor("Helm", 1, 0, 0, 0);
    EXPECT_EQ(e->usingEquipIDList[0], 1);
    EXPECT_FLOAT_EQ(e->helmStats.durability, static_cast<float>(AllEquipInfo::instance->helmList[1].durability));
    record->power = 100000;
    // Runs the hit and counts the broken pieces that appear within 2 frames of it.
    const int pieces = Activations(Consts::Obj::BrokenEquip, 2, [&] { e->Damaged(*record); });
    EXPECT_FLOAT_EQ(e->hp, 1.0f) << "armour on before the hit leaves 1 hp";
    EXPECT_EQ(e->usingEquipIDList[0], 0) << "the helm broke off";
    EXPECT_EQ(pieces, 1);
    // This value marks an empty helm slot, so a helm worn out to 0 is not the same as none.
    EXPECT_EQ(e->helmStats.durability, -99999.0f);
}

TEST_F(Enemy500Test, ADeathLowersTheSurvivorCount) {
    Enemy500* e = Still(5.0f);
    ASSERT_NE(e, nullptr);
    const int before = Mode().survivorCount;
    // The same blow leaves an armoured fighter at 1 hp; this one wears nothing and dies.
    record->power = 100000;
    e->Damaged(*record);
    EXPECT_LE(e->hp, 0.0f);
    StepScaled(0.2);
    EXPECT_EQ(Mode().survivorCount, before - 1);
    const int decisions = e->decisions;
    // The death has already been counted once, and a second hit must not count it again.
    e->Damaged(*record);
    h.StepSeconds(2.0);
    EXPECT_EQ(Mode().survivorCount, before - 1) << "a hit on the dead changes nothing";
    EXPECT_EQ(e->decisions, decisions);
}

TEST_F(Enemy500Test, AWallThrowsTheFighterBackInside) {
    struct Case {
        float x, inside, vx;
    };
    // Each case starts 0.01 beyond a wall at 40 or -40. The fighter is set 2 inside it, at 38 or
    // -38, and sent inwards at 30.
    for (Case c : {Case{40.01f, 38.0f, -30.0f}, Case{-40.01f, -38.0f, 30.0f}}) {
        SCOPED_TRACE(c.x);
        Enemy500* e = Still(c.x > 0 ? 30.0f : -25.0f);
        ASSERT_NE(e, nullptr);
        e->tf->SetPosition({c.x, 0.0f, 0.0f});
        h.StepPhysics(1);
        // One physics step at speed 30 covers 30 * 0.02 = 0.6, which the tolerance of 0.7 takes
        // in.
        EXPECT_NEAR(e->tf->position().x, c.inside, 0.7f) << "2 inside, at most one step of its speed on";
        EXPECT_FLOAT_EQ(e->rb->velocity().x, c.vx);
    }
}

TEST_F(Enemy500Test, AStunnedFighterMakesNoMoveAndWaitsItOut) {
    Enemy500* e = Drop(0.0f);
    ASSERT_NE(e, nullptr);
    // Its own loop has to keep running here, since the waits in that loop are what use up the
    // stun.
    e->freezingTime = 1.0f;
    const int decisions = e->decisions;
    StepScaled(0.5);
    EXPECT_EQ(e->decisions, decisions);
    EXPECT_LT(e->freezingTime, 0.9f) << "each waited delay comes off the stun";
    StepScaled(3.0);
    EXPECT_GT(e->decisions, decisions) << "it decides again once the stun is over";
}

TEST_F(Enemy500Test, AFighterKeepsSwipingAfterTheRunsFirstFighterDied) {
    Enemy500* first = Still(-10.0f);
    ASSERT_NE(first, nullptr);
    // The test is about the fighter in slot 0 dying, so the first one must really have that slot.
    // The other must then go by its own row and not by row 0.
    ASSERT_EQ(first->arrayNumForAllObjectsInfo, 0);
    Enemy500* e = Drop(10.0f);
    ASSERT_NE(e, nullptr);
    record->power = 100000;
    first->Damaged(*record);
    ASSERT_LE(AllObjectsInfo::enemy[0].hp, 0.0f);
    // The shortest odds, so that a swipe comes whenever one is possible.
    e->swipeOdds = 1;
    const int swipes = e->swipes;
    StepScaled(5.0);
    // One more swipe could be a single one that hangs; a second shows that the first has ended.
    EXPECT_GE(e->swipes, swipes + 2) << "and each swipe ends, freeing the next";
}
