/*
 * Drives a returning blade through its whole round: out, turn, pull back, then a catch, a kick or
 * a flight off the screen. Blade and thrower work together through one shared record per copy: the
 * blade reports there that it is out or returning, and the thrower writes its kick direction and
 * flag for the blade to read. The copy index returned by a throw selects both the blade and its
 * record. Tests step physics and, where a decision depends on position, place the blade by hand
 * just before the deciding step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/FighterRig.hpp"
#include "characters/HitBoxForPlayer.hpp"
#include "characters/Player.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "core/ThrowingBladeForEnemiesData.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/Field.hpp"
#include "tests/support/GameHarness.hpp"
#include "weapons/ThrowingBladeForEnemies.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using engine::Vec2;

constexpr int kBlade = Consts::Obj::ThrowingBladeForEnemies;
// The thrower's registry slot. The same number goes into the spawn data, so the blade can find
// whom to return to.
constexpr int kNumber = 4;

// The least blade thrower: it keeps every catch, can stand still in the air, and kicks the way
// a blade boss does, by writing the shared record.
class Thrower final : public TypeOfEnemy {
public:
    void GrabThrowingWeapon(int id) override { caught.push_back(id); }
    // The direction should have length 1, because the blade multiplies it by its own speed. The
    // flag stays up until the blade takes the kick and clears it.
    void StartKick(int copy, Vec2 direction) {
        ThrowingBladeForEnemiesData& r = RealTimeData::throwingBladeForEnemies[static_cast<size_t>(copy)];
        r.ThrowingBladeBounceVel = direction;
        r.ThrowingBladeBounceKickMotion = true;
    }
    // Moves the body and its registry point together, the point 2 above the feet. Moving just one
    // would leave the blade with a position that does not match the fighter.
    void MoveTo(Vec2 p) {
        tf->SetPosition({p.x, p.y, 0});
        Row()->pos = {p.x, p.y + 2.0f};
    }
    std::vector<int> caught;
};

class ThrowingBladeForEnemiesTest : public ::testing::Test {
public:
    ThrowingBladeForEnemiesTest() {
        PlayOnAnEmptyField(h);
        // Out of the blade's way unless a test wants it hit.
        Player::instance->transform()->SetPosition({-60, 0, 0});
        thrower = MakeThrower({0, 0});
    }

    // Registers the fighter twice, as a selecter in the enemy list and as a row with hp and
    // position. The tests that kill it change the fighter's own hp or empty its list slot and
    // leave the row's hp at 100.
    Thrower* MakeThrower(Vec2 at) {
        FighterRig::Options o;
        o.name = "Enemy65(Clone)";
        o.playerSide = false;
        o.position = {at.x, at.y, 0};
        auto* t = FighterRig::Build<Thrower>(h.scene(), o);
        auto* sel = t->gameObject()->GetComponent<EnemySelecter>();
        sel->SCRT_TypeOfEnemy = t;
        t->arrayNumForAllObjectsInfo = kNumber;
        t->hp = 100;
        AllObjectsInfo::SCRT_EnemyList[kNumber] = sel;
        Enemy& row = AllObjectsInfo::enemy[kNumber];
        row.hp = 100;
        row.pos = {at.x, at.y + 2.0f};
        // Held still: a test moves it itself.
        t->rb->SetGravityScale(0);
        t->rb->SetVelocity({});
        return t;
    }

    // A throw from head height as the bosses make it; returns the copy index.
    int Throw(Vec2 direction, float power = 20, float special = 0) {
        // The head is 3 above the feet, so a level throw starts well clear of the floor.
        Vec2 head = thrower->tf->position().xy() + Vec2{0, 3};
        // After the leading 1 and the slot come the speed 60, the direction and the weapon number
        // 7, which GrabThrowingWeapon gets back on a catch. The result is the copy index, or
        // Generator::kNone when no copy is free, so callers check it before they use it.
        return Generator::instance->SpawnObj(
            kBlade, head, {1, float(kNumber), 60, direction.x, direction.y, 7, power, special, 0, 50, 1.5f},
            thrower->tf);
    }
    ThrowingBladeForEnemies* Blade(int copy) { return AllObjectsInfo::SCRT_ThrowingBladeForEnemies[size_t(copy)]; }
    // Both sides write to this record, so a test can play the thrower's part by changing it
    // directly.
    ThrowingBladeForEnemiesData& Record(int copy) { return RealTimeData::throwingBladeForEnemies[size_t(copy)]; }
    bool Out(int copy) { return h.Copy(kBlade, copy)->activeSelf(); }

    // Steps until the blade is returning (true) or maxSteps pass.
    bool StepUntilReturning(int copy, int maxSteps, int* steps = nullptr) {
        // Counting starts at 1, so steps includes the one in which the blade turned. When the
        // limit passes first, steps is left as it was.
        for (int i = 1; i <= maxSteps; ++i) {
            h.StepPhysics(1);
            if (Record(copy).Returning) {
                if (steps) *steps = i;
                return true;
            }
        }
        return false;
    }
    void Place(ThrowingBladeForEnemies& b, Vec2 p, Vec2 v = {}) {
        b.tf->SetPosition({p.x, p.y, 0});
        b.rb->SetVelocity(v);
    }

    GameHarness h;
    // A plain pointer to the fighter built in the harness's scene; the fixture does not delete it.
    Thrower* thrower = nullptr;
};

TEST_F(ThrowingBladeForEnemiesTest, FliesOutSkimsTheFloorComesBackAndIsCaughtByAMovingThrower) {
    // Thrown low along the floor while the thrower walks the other way.
    int copy = Throw(Vec2{1, -0.35f}.normalized());
    ASSERT_GE(copy, 0) << "the spawner hands the copy index back";
    ThrowingBladeForEnemies& b = *Blade(copy);
    EXPECT_TRUE(Record(copy).ON);
    EXPECT_EQ(Record(copy).TF, b.tf);
    EXPECT_EQ(b.SCRT_AttackInfo->kindOfWeapon, 7);
    EXPECT_EQ(b.SCRT_AttackInfo->type, 1);
    EXPECT_EQ(b.SCRT_AttackInfo->arrayNumber, kNumber);

    int stepsOut = 0;
    float lowest = 99, farthest = 0;
    int bounces = 0;
    // The turn is due after 20 steps of 0.02 s, and the tolerance below accepts 18 to 22.
    ASSERT_TRUE(StepUntilReturning(copy, 40, &stepsOut));
    // 0.4 s at speed 60, counted down once per step.
    EXPECT_NEAR(stepsOut * 0.02f, 0.4f, 0.05f);

    Vec2 walker{0, 0};
    int steps = 0;
    for (; steps < 300 && Out(copy); ++steps) {
        walker.x -= 0.1f;  // 5 units a second away from the blade
        // The thrower moves before the step, so the blade is pulled towards where it stands now
        // and not to the place of the throw.
        thrower->MoveTo(walker);
        h.StepPhysics(1);
        // Once caught, the blade is switched off and its position no longer belongs to the flight,
        // so nothing is sampled from it.
        if (!Out(copy)) break;
        Vec2 p = b.Position2D();
        lowest = std::min(lowest, p.y);
        farthest = std::max(farthest, p.x);
        // Sampling starts after the turn, yet the count still holds the bounces of the way out.
        // The highest value is kept because the count can start again from 0, as it does after a
        // kick.
        bounces = std::max(bounces, b.bounceCount);
        EXPECT_LE(std::fabs(b.rb->velocity().x), 60.0f + 1e-3f);
    }
    ASSERT_FALSE(Out(copy)) << "the blade came home";
    ASSERT_EQ(thrower->caught, std::vector<int>{7}) << "the thrower holds its Blade again";
    EXPECT_LT(walker.x, -3.0f) << "the thrower had moved on";
    EXPECT_GT(farthest, 15.0f) << "it flew out";
    EXPECT_GE(lowest, ThrowingBladeForEnemies::kFloorY - 1.3f) << "it skims the floor, never sinks through it";
    EXPECT_GE(bounces, 1) << "it struck the floor on the way out";
    EXPECT_FALSE(Record(copy).ON);
    EXPECT_FALSE(Record(copy).Returning);
}

TEST_F(ThrowingBladeForEnemiesTest, ABladeWhoseThrowerDiedIsNeverCaughtAndGoesOffScreen) {
    struct Case {
        const char* what;
        bool emptySlot;
    } cases[] = {
        {"thrower's hp at 0", false},
        {"thrower removed from its slot", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int copy = Throw({1, 0});
        ASSERT_GE(copy, 0);
        // 0.2 s of flight, half the time to the turn, so the thrower is lost while the blade is
        // still going out.
        h.StepPhysics(10);
        // In this case the fighter keeps its 100 hp and is merely missing from the list, so each
        // condition is tested without the other.
        if (c.emptySlot)
            AllObjectsInfo::SCRT_EnemyList[kNumber] = nullptr;
        else
            thrower->hp = 0;
        int steps = 0;
        float lastOnScreen = 0;
        for (; steps < 1000 && Out(copy); ++steps) {
            h.StepPhysics(1);
            if (Out(copy) && Blade(copy)->ScreenMargin().x > -30) lastOnScreen = steps;
        }
        EXPECT_FALSE(Out(copy)) << "it ends by itself";
        EXPECT_TRUE(thrower->caught.empty()) << "a dead thrower catches nothing";
        EXPECT_FALSE(Record(copy).ON);
        EXPECT_GT(steps, lastOnScreen) << "it went only once well off the screen";
        // Next case: a live thrower in its slot again.
        AllObjectsInfo::SCRT_EnemyList[kNumber] = thrower->gameObject()->GetComponent<EnemySelecter>();
        // Both ways of losing the thrower are undone, whichever case has just run.
        thrower->hp = 100;
    }
}

// One returning step decided by where the blade is, the kick flag and the thrower.
TEST_F(ThrowingBladeForEnemiesTest, CatchAndKickDecisionsOfOneReturningStep) {
    // Nothing means that the blade is still returning and has not been caught.
    enum class Then { Caught, Kicked, Nothing };
    // The distances count from the registry point at (0, 2), and the blade is placed at that
    // height. A blade 2.5 away is within the hand's reach, 4.5 is past the hand but within the
    // kick's, and 6.6 is past both. Kick frames block the catch, and the kick itself works just in
    // the ring between the two reaches.
    struct Case {
        const char* what;
        Vec2 at;  // the thrower stands at (0, 0), its registry point at (0, 2)
        bool kickFrames;
        bool throwerAlive;
        bool holdersFree;
        Then then;
    } cases[] = {
        {"near the hand, no kick: caught", {2.5f, 2}, false, true, true, Then::Caught},
        {"near the hand during the kick frames: neither", {2.5f, 2}, true, true, true, Then::Nothing},
        {"inside the kick reach, outside the hand: kicked", {4.5f, 2}, true, true, true, Then::Kicked},
        {"inside the kick reach without kick frames: pulled on", {4.5f, 2}, false, true, true, Then::Nothing},
        {"beyond the kick reach: pulled on", {6.6f, 2}, true, true, true, Then::Nothing},
        {"near the hand of a dead thrower: not caught", {2.5f, 2}, false, false, true, Then::Nothing},
        // The thrower's hand may stay empty then, but the blade never circles it waiting for one.
        {"near the hand with every weapon holder in use: caught all the same",
         {2.5f, 2},
         false,
         true,
         false,
         Then::Caught},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        thrower->caught.clear();
        thrower->hp = c.throwerAlive ? 100 : 0;
        int copy = Throw({1, 0});
        ASSERT_GE(copy, 0);
        ASSERT_TRUE(StepUntilReturning(copy, 40));
        ThrowingBladeForEnemies& b = *Blade(copy);
        std::vector<engine::GameObject*> taken;
        if (!c.holdersFree) {
            // Takes weapon holders until the generator returns null. Each one is kept in the list,
            // so that it can be given back at the end of the case.
            while (WeaponAbility* w = Generator::instance->CreateEmptyWeaponAbilityScript({0, 0})) {
                (void)w;
                taken.push_back(Generator::instance->go);
            }
        }
        // Raised after the blade has turned and right before the one step that decides, so nothing
        // earlier can use up the flag.
        if (c.kickFrames) thrower->StartKick(copy, {-0.6f, 0.8f});
        // Slow enough that a dead thrower's blade is still pulled, not sent off.
        Place(b, c.at, {-5, 0});
        h.StepPhysics(1);
        bool caught = !thrower->caught.empty();
        // A catch ends the return as well, so it is ruled out before the missing Returning flag is
        // read as a kick.
        bool kicked = !Record(copy).Returning && !caught;
        Then got = caught ? Then::Caught : kicked ? Then::Kicked : Then::Nothing;
        EXPECT_EQ(got, c.then);
        if (c.then == Then::Kicked) {
            // Speed 60 along (-0.6, 0.8) gives 60 * -0.6 = -36 and 60 * 0.8 = 48.
            EXPECT_NEAR(b.rb->velocity().x, -36.0f, 0.5f);
            EXPECT_NEAR(b.rb->velocity().y, 48.0f, 0.5f);
            EXPECT_FALSE(Record(copy).ThrowingBladeBounceKickMotion) << "the blade clears the kick flag";
            EXPECT_EQ(b.bounceCount, 0);
        }
        if (c.then == Then::Caught) {
            EXPECT_EQ(thrower->caught, std::vector<int>{7});
        }
        if (!c.holdersFree) {
            // The catch has been reported by now; the blade gets three more steps to go inactive.
            h.StepPhysics(3);
            EXPECT_FALSE(Out(copy)) << "the caught blade leaves";
            for (engine::GameObject* g : taken) g->SetActive(false);
        }
        // The pulled and kicked cases leave their blade flying, so the pool is emptied before the
        // next throw.
        h.pool()->DeActiveAllObject();
        EXPECT_FALSE(Record(copy).ON) << "a pool reset leaves no blade recorded as out";
    }
}

TEST_F(ThrowingBladeForEnemiesTest, AKickedBladeFliesOutAgainTurnsLaterAndIsCaughtAfterTheKick) {
    int copy = Throw({1, 0});
    ASSERT_GE(copy, 0);
    ThrowingBladeForEnemies& b = *Blade(copy);
    ASSERT_TRUE(StepUntilReturning(copy, 40));
    // The thrower kicks while the blade comes back.
    thrower->StartKick(copy, {1, 0});
    int steps = 0;
    while (Record(copy).Returning && steps++ < 200) h.StepPhysics(1);
    ASSERT_FALSE(Record(copy).Returning) << "kicked";
    EXPECT_TRUE(Out(copy));
    EXPECT_TRUE(thrower->caught.empty()) << "never caught during the kick frames";
    EXPECT_NEAR(b.rb->velocity().x, 60.0f, 0.5f);
    int stepsOut = 0;
    // The kick cleared the flag, so this second return can end in a catch. Its turn is due after
    // 35 steps, 0.7 / 0.02, well inside the limit of 60.
    ASSERT_TRUE(StepUntilReturning(copy, 60, &stepsOut));
    EXPECT_NEAR(stepsOut * 0.02f, 0.7f, 0.05f) << "a kicked blade turns after 0.7 s";
    for (int i = 0; i < 300 && Out(copy); ++i) h.StepPhysics(1);
    EXPECT_EQ(thrower->caught, std::vector<int>{7});
}

TEST_F(ThrowingBladeForEnemiesTest, FloorSkimByDownwardSpeed) {
    // The blade leaves the floor with a fifth of its falling speed, at most 5: 20 gives 4, 40
    // would give 8 and is held at 5, and 8 gives 1.6. A touch as slow as the last one is not
    // counted as a bounce.
    struct Case {
        float downSpeed;
        float upAfter;
        bool counted;
    } cases[] = {{20, 4, true}, {40, 5, true}, {8, 1.6f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.downSpeed);
        int copy = Throw({1, 0});
        ASSERT_GE(copy, 0);
        ThrowingBladeForEnemies& b = *Blade(copy);
        h.StepPhysics(1);
        // Low enough that one step puts it below the floor line.
        Place(b, {10, 1.45f + c.downSpeed * 0.0f}, {0, -c.downSpeed});
        // Compared as a difference, so the check does not depend on what the count was before the
        // blade was placed.
        int before = b.bounceCount;
        h.StepPhysics(1);
        // The blade is set exactly on the skim height and not left where the step took it below
        // the line.
        EXPECT_FLOAT_EQ(b.Position2D().y, ThrowingBladeForEnemies::kSkimY);
        EXPECT_NEAR(b.rb->velocity().y, c.upAfter, 1e-3f);
        EXPECT_EQ(b.bounceCount - before, c.counted ? 1 : 0);
        h.pool()->DeActiveAllObject();
    }
}

TEST_F(ThrowingBladeForEnemiesTest, ThePullAimsAtHeightTwoUnderAThrowerOnHighGround) {
    // The registry point is now at height 11, so a blade pulled straight at it would climb far
    // above the limit of 4 checked below.
    thrower->MoveTo({0, 9});
    int copy = Throw({1, 0});
    ASSERT_GE(copy, 0);
    ThrowingBladeForEnemies& b = *Blade(copy);
    ASSERT_TRUE(StepUntilReturning(copy, 40));
    float nearestX = 99;
    float heightThere = 0;
    for (int i = 0; i < 150; ++i) {
        h.StepPhysics(1);
        // The thrower stands at x = 0, so this is the sideways distance to it. The height is kept
        // for the closest pass, where the blade is right below.
        float dx = std::fabs(b.Position2D().x);
        if (dx < nearestX) {
            nearestX = dx;
            heightThere = b.Position2D().y;
        }
    }
    EXPECT_LT(nearestX, 1.0f) << "it came back under the thrower";
    EXPECT_LT(heightThere, 4.0f) << "low, at the pull's height, not up at the thrower";
    EXPECT_TRUE(thrower->caught.empty()) << "out of reach of a hand 9 units up";
    EXPECT_TRUE(Out(copy));
}

TEST_F(ThrowingBladeForEnemiesTest, APlayerStayingInTheBladeIsHitEveryTenthOfASecond) {
    Player& p = *Player::instance;
    // Enough hp to outlast the repeated hits, so the player does not die during the measurement.
    p.hp = p.maxHP = 100000;
    auto* hb = p.COL_HitBox->gameObject()->GetComponent<HitBoxForPlayer>();
    int copy = Throw({1, 0});
    ASSERT_GE(copy, 0);
    ThrowingBladeForEnemies& b = *Blade(copy);
    h.StepPhysics(1);
    // Held in the player's body for 0.4 s of game time (each hit slows the game down).
    std::vector<double> hitTimes;
    double start = engine::Time::fixedTime;
    // Measured on the physics clock and not in steps, because the slowdown after a hit changes how
    // the two relate.
    while (engine::Time::fixedTime - start < 0.4) {
        // Put back before each step, as the blade would otherwise be pulled out of the body and
        // the pause between hits could not be seen.
        Place(b, p.transform()->position().xy() + Vec2{0, 1.5f}, {0.01f, 0});
        int before = hb->forwardedHits;
        // Read before the step, so a hit in the very first step is stored as exactly 0.
        double at = engine::Time::fixedTime - start;
        // A step that fails ends the test here; the loop's end depends on this clock moving on.
        ASSERT_TRUE(h.StepPhysics(1));
        if (hb->forwardedHits > before) hitTimes.push_back(at);
    }
    // Hit again 0.1 s after each hit, seen at the next physics step.
    ASSERT_GE(hitTimes.size(), 4u);
    EXPECT_EQ(hitTimes[0], 0.0);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_GE(hitTimes[i] - hitTimes[i - 1], 0.1 - 1e-4);
        EXPECT_LE(hitTimes[i] - hitTimes[i - 1], 0.13);
    }
    // Compares pointers: the hit box refers to the blade's own record and not to a copy of it.
    EXPECT_EQ(hb->attackInfo, b.SCRT_AttackInfo);
}

TEST_F(ThrowingBladeForEnemiesTest, ARefusedThrowReturnsNoCopy) {
    std::vector<int> copies;
    // Six throws must be more than the pool has copies. Those that succeed get the indices 0, 1, 2
    // and so on in order, and the last one has to be refused.
    for (int i = 0; i < 6; ++i) copies.push_back(Throw({1, 0}));
    int amount = h.pool()->Prefabs[kBlade].amount;
    for (int i = 0; i < amount; ++i) EXPECT_EQ(copies[size_t(i)], i);
    EXPECT_EQ(copies.back(), Generator::kNone) << "no copy free: the thrower keeps its weapon";
}

}  // namespace
