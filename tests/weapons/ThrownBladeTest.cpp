/*
 * Throws blades in a stepped game and checks how they fly, turn home, are caught, rebound and send
 * out sidearm blades. A throw starts either with the player's own swipe (Arm, then Swipe) or with
 * ThrowBlade, which spawns a blade at a chosen place, direction, combo level and charge. The tests
 * then overwrite velocity, position or timers to set up one situation and step physics or game
 * time until the outcome shows. The player, camera, object arrays and pools are global, so the
 * tests that loop over cases empty the pool they look at first. A movingProgress of 0 stands for
 * the way out and 3 for the way home.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "modes/MechSideWallController.hpp"
#include "tests/weapons/ThrowFixture.hpp"
#include "weapons/ThrowingSidearmBlade.hpp"
#include "weapons/ThrowingWeapon4.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using engine::Vec2;

constexpr int kBladeID = 7;
constexpr int kBlade = Consts::Obj::ThrowingWeapon4, kSidearm = Consts::Obj::ThrowingSidearmBlade;

// Pointers handed out here belong to pooled objects. A blade ends by being deactivated, not
// destroyed, which is why the tests may keep asking a finished blade for its activeSelf().
class ThrownBladeTest : public ThrowFixture {
public:
    ThrowingWeapon4* Blade() { return Flying(AllObjectsInfo::SCRT_ThrowingWeapon4, kBlade); }
    // A blade thrown at `at` with the values of the player's swipe.
    ThrowingWeapon4* ThrowBlade(Vec2 at, Vec2 dir, int combo, bool charged, float power = 40) {
        // The values are positional: index 2 is the combo level, 3 the speed (the 80 that later
        // checks expect), 4 and 5 the direction, 6 the weapon id, 7 the power and 9 the charge
        // flag. Swapping two of them would still compile, as they are all floats.
        Generator::instance->SpawnObj(
            kBlade, at,
            {-1, -1, static_cast<float>(combo), 80, dir.x, dir.y, kBladeID, power, 0, charged ? 1.0f : 0.0f, 0, 0},
            P().TF_InHands[0]);
        // ASSERT macros cannot be used in a function that returns a value, so a failed spawn is
        // only recorded here. Callers must check the returned pointer for null before using it.
        EXPECT_TRUE(Generator::instance->lastSpawned);
        return Blade();
    }
    // Two units above the player's position, close enough to the real hand for a blade placed here
    // to be caught. It follows the player, so read it again after he has moved.
    Vec2 Hand() { return Pos() + Vec2{0.0f, 2.0f}; }
    float ViewMid() { return Cam::instance->tf->position().x; }
    std::vector<ThrowingSidearmBlade*> Sidearms() {
        std::vector<ThrowingSidearmBlade*> out;
        // The loop ends at the first index without a copy. The same index is used for the pool and
        // for the script array, so both must list the copies in the same order.
        for (int c = 0; h().Copy(kSidearm, c); ++c) {
            if (h().Copy(kSidearm, c)->activeSelf())
                out.push_back(AllObjectsInfo::SCRT_ThrowingSidearmBlade[static_cast<size_t>(c)]);
        }
        return out;
    }
};

}  // namespace

// In play: every swipe with the Blade throws it; it comes back and the player holds it again.
TEST_F(ThrownBladeTest, TheSwipeThrowsTheBladeWhichComesBackToTheHand) {
    Arm(kBladeID);
    // Asks for a normal throw, which shows in the return timer of 3.0 below; a charged throw has
    // 5.0.
    Gauge(false);
    Swipe({6.0f, 1.0f});
    ThrowingWeapon4* blade = Blade();
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(P().SCRT_WeaponAbility, nullptr) << "the hand is empty while it flies";
    EXPECT_FLOAT_EQ(blade->orgReturnTimer, 3.0f);
    EXPECT_FLOAT_EQ(blade->rb->gravityScale(), 0.0f);
    EXPECT_NEAR(blade->rb->velocity().magnitude(), 80.0f, 0.5f);
    EXPECT_EQ(blade->SCRT_AttackInfo->kindOfWeapon, 7);
    // An arrayNumber of -1 marks the player as the attacker, where an AI fighter would have its
    // slot in the enemy list.
    EXPECT_EQ(blade->SCRT_AttackInfo->arrayNumber, -1);
    // The limit of 1 s is well below the return timer of 3 s, so a blade that is homing this early
    // can only have been turned by an edge.
    ASSERT_TRUE(RunUntil([&] { return blade->movingProgress == 3; }, 1.0)) << "the side edge turned it home";
    ASSERT_TRUE(RunUntil([&] { return !blade->gameObject()->activeSelf(); }, 5.0));
    EXPECT_EQ(P().grabingWeaponID, kBladeID);
    ASSERT_NE(P().SCRT_WeaponAbility, nullptr);
    EXPECT_EQ(P().SCRT_WeaponAbility->weaponID, kBladeID);
}

// What turns the blade home: the top edge and the side edges at once, otherwise its return timer.
TEST_F(ThrownBladeTest, TheTopAndSideEdgesTurnItHomeAtOnceTheFloorDoesNot) {
    // Offsets such as 100 or -100 mean "as far as the view goes" and are clamped below. homesAfter
    // picks one of three checks: negative for no turn, 0 for a turn within two physics steps, and
    // a positive time for a turn by the timer.
    struct Case {
        const char* what;
        Vec2 offset;  // from the view's middle; y from the floor
        Vec2 velocity;
        bool charged;
        double homesAfter;  // game seconds; -1: not within 0.3 s
    } cases[] = {
        {"the top edge, moving up", {-10, 100}, {0, 40}, false, 0.0},
        {"the left edge, moving out", {-100, 8}, {-40, 0}, false, 0.0},
        {"the right edge, moving out", {100, 8}, {40, 0}, false, 0.0},
        {"the floor", {-10, 1.4f}, {0, -40}, false, -1},
        {"a slow blade at a side edge", {-100, 8}, {-8, 0}, false, -1},
        {"no edge: the return timer of a normal throw", {-10, 8}, {0, 0}, false, 3.0},
        {"no edge: the return timer of a charged throw", {-10, 8}, {0, 0}, true, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyPool(kBlade);
        Cam& cam = *Cam::instance;
        // screenSize.x is measured from the middle of the view, so the clamp leaves the blade 1
        // unit inside the side edge. With a screenSize.x of 30, an offset of -100 becomes -29.
        Vec2 at{ViewMid() + std::clamp(c.offset.x, -cam.screenSize.x + 1.0f, cam.screenSize.x - 1.0f),
                std::min(c.offset.y, cam.screenSize.y - 2.5f)};
        ThrowingWeapon4* blade = ThrowBlade(at, {1, 0}, 1, c.charged);
        ASSERT_NE(blade, nullptr);
        // Replaces the launch speed of 80, which would otherwise carry the blade to the right edge
        // in every case.
        blade->rb->SetVelocity(c.velocity);
        if (c.homesAfter < 0) {
            // At a speed of 8 the slow blade would cover 2.4 units in 0.3 s, more than the 1 unit
            // left to the edge. It therefore gets there and must still not turn home.
            RunGameSeconds(0.3);
            EXPECT_EQ(blade->movingProgress, 0);
        } else if (c.homesAfter == 0) {
            h().StepPhysics(2);
            EXPECT_EQ(blade->movingProgress, 3);
            // An edge turns the blade home with its timer already spent, not with time left on it.
            EXPECT_LE(blade->returnTimer, 0.0f);
        } else {
            // Brackets the timer from both sides: for 3.0 s the blade must still be out at 2.9 s
            // and homing at 3.05 s. With no velocity it stays away from the edges, which would
            // turn it earlier.
            RunGameSeconds(c.homesAfter - 0.1);
            EXPECT_EQ(blade->movingProgress, 0);
            RunGameSeconds(0.15);
            EXPECT_EQ(blade->movingProgress, 3);
        }
    }
}

TEST_F(ThrownBladeTest, ABladeThrownPointBlankIsCaughtOnlyAfterAFifthOfASecond) {
    ThrowingWeapon4* blade = ThrowBlade(Hand(), {1, 0}, 0, false);
    ASSERT_NE(blade, nullptr);
    // Standing still at the hand, the blade is in reach from the start, so only the delay can put
    // off the catch.
    blade->rb->SetVelocity({0, 0});
    // At 0.16 s the catch must not have happened yet; the next wait allows it up to 0.36 s, which
    // leaves room for the step size around 0.2 s.
    RunGameSeconds(0.16);
    EXPECT_TRUE(blade->gameObject()->activeSelf());
    EXPECT_TRUE(RunUntil([&] { return !blade->gameObject()->activeSelf(); }, 0.2));
    EXPECT_EQ(P().grabingWeaponID, kBladeID);
}

// A swipe near the blade bats it out along the new swipe, once its combo level allows it; a
// blade that may not be rebounded is caught instead.
TEST_F(ThrownBladeTest, ASwipeNearTheBladeReboundsIt) {
    struct Case {
        const char* what;
        int combo;
        bool charged;
        int rebounds;  // swipes
        bool rebounded, grinding;
        size_t sidearms;
        engine::Color blink;  // just after the last rebound (or white, its other phase, for a charged throw)
    } cases[] = {
        {"combo level 0 never rebounds", 0, false, 1, false, false, 0, engine::Color::white()},
        {"a first rebound blinks black and does not grind", 1, false, 1, true, false, 0, engine::Color::black()},
        {"a second rebound grinds and blinks pale green", 1, false, 2, true, true, 0, {0.8f, 1.0f, 0.8f, 1.0f}},
        {"a charged throw's first rebound fires three sidearm blades", 1, true, 1, true, true, 3, {1, 1, 0, 1}},
        {"and five at the second", 1, true, 2, true, true, 5, {1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyPool(kBlade);
        // The hand is empty while the blade flies, and the player stands still on the floor.
        P().WeaponGetOrDrop("Player", false, 1, P().grabingWeaponID, -99);
        // Cleared only after the drop above, which still needs the id of the held weapon. A case
        // that ends in a catch leaves the Blade in the hand, and the next one has to start without
        // it.
        P().grabingWeaponID = 0;
        P().ChangeCharacterAnimType(0);
        ASSERT_TRUE(StepUntil([&] { return Landed(); }, 300));
        ThrowingWeapon4* blade = ThrowBlade(Hand(), {1, 0}, c.combo, c.charged);
        ASSERT_NE(blade, nullptr);
        // Each round puts the blade back beside the hand, because the rebound before it sent the
        // blade away at full speed.
        for (int r = 0; r < c.rebounds; ++r) {
            SCOPED_TRACE(r);
            // Emptied before each swipe so that the count after the loop belongs to the last
            // rebound alone: 5 for the second charged one, not 3 + 5 = 8.
            EmptyPool(kSidearm);
            // Removes the recoil of the previous rebound, which would otherwise carry the player
            // away from the blade.
            P().rb->SetVelocity({0, 0});
            blade->tf->SetPosition({Hand().x + 0.5f, Hand().y, 0.0f});
            blade->rb->SetVelocity({0, 0});
            // Puts the blade past the first fifth of a second, in which it cannot be caught, so
            // the case at combo level 0 can end in a catch.
            blade->flyingTime = 0.3f;
            Swipe({0.0f, 6.0f});
            h().StepPhysics(1);
            // The counter goes up by one per accepted swipe, so it is checked inside the loop: 1
            // after the first, 2 after the second, and 0 throughout for a blade that may not be
            // rebounded.
            EXPECT_EQ(blade->reboundToPlayer, c.rebounded ? r + 1 : 0);
        }
        if (!c.rebounded) {
            h().StepPhysics(1);
            EXPECT_FALSE(blade->gameObject()->activeSelf()) << "caught";
            EXPECT_EQ(P().grabingWeaponID, kBladeID);
            continue;
        }
        // The swipe of (0, 6) points straight up, so the whole speed of 80 must be in y, whatever
        // direction the blade had before.
        EXPECT_NEAR(blade->rb->velocity().x, 0.0f, 0.5f);
        EXPECT_NEAR(blade->rb->velocity().y, 80.0f, 0.5f) << "out along the new swipe";
        EXPECT_NEAR(blade->returnTimer, blade->orgReturnTimer, 0.05f) << "a fresh return timer";
        EXPECT_EQ(blade->movingProgress, 0);
        EXPECT_EQ(blade->chargingAttackON, c.grinding);
        EXPECT_EQ(Sidearms().size(), c.sidearms);
        // Taken before the next physics step, since the blink goes on changing the colour. Alpha
        // is left out of the comparison, and a charged throw may also be caught in its white
        // phase.
        const engine::Color shown = blade->IMG_Weapon->color;
        auto is = [&](engine::Color e) { return shown.r == e.r && shown.g == e.g && shown.b == e.b; };
        EXPECT_TRUE(is(c.blink) || (c.charged && is(engine::Color::white())))
            << shown.r << " " << shown.g << " " << shown.b;
        h().StepPhysics(1);
        // The recoil is 0.3 of the blade's speed against the swipe: -0.3 x 80 = -24, downwards for
        // a swipe up.
        EXPECT_NEAR(P().rb->velocity().y, -0.3f * 80.0f, 1.0f) << "the recoil pushes the player back";
    }
}

// The fan leaves the blade at 180, 60 and -60 degrees (then also 120 and -120) from its new
// direction, at 0.9 x 0.7 of the blade's speed and 0.8 of its base power.
TEST_F(ThrownBladeTest, TheSidearmFanSpreadsAroundTheNewDirection) {
    ThrowingWeapon4* blade = ThrowBlade(Hand() + Vec2{3.0f, 0.0f}, {1, 0}, 1, true, 50);
    ASSERT_NE(blade, nullptr);
    blade->rb->SetVelocity({0, 0});
    blade->flyingTime = 0.3f;
    // Read before the rebound, so that the expected sidearm power rests on the value the blade was
    // thrown with.
    int basePower = blade->SCRT_AttackInfo->power;
    // Lets an attack still in progress finish first, so that the swipe below starts a new one.
    ASSERT_TRUE(StepUntil([&] { return !P().attackingNow; }, 100));
    Swipe({0.0f, 6.0f});
    h().StepPhysics(1);
    std::vector<ThrowingSidearmBlade*> fan = Sidearms();
    ASSERT_EQ(fan.size(), 3u);
    std::vector<float> angles;
    for (ThrowingSidearmBlade* s : fan) {
        EXPECT_EQ(s->SCRT_AttackInfo->power, static_cast<int>(basePower * 0.8f));
        // This field holds 80 x 0.7 = 56; the factor 0.9 is not part of it.
        EXPECT_FLOAT_EQ(s->speed, 56.0f);
        EXPECT_FALSE(s->col->enabled()) << "armed only after 0.12 s";
        engine::Vec2 v = s->rb->velocity();
        angles.push_back(std::round(Calc::VelocityToEulerAngle({v.x, v.y, 0}).z));
    }
    // The new direction is straight up (90 degrees).
    std::vector<float> expected{270, 150, 30};
    // The order of the copies in the pool says nothing about their angle, so both lists are sorted
    // before they are compared in pairs. With the new direction at 90, the offsets 180, 60 and -60
    // give 270, 150 and 30.
    std::sort(angles.begin(), angles.end());
    std::sort(expected.begin(), expected.end());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(std::fmod(angles[i] + 360, 360), expected[i], 3.0f);
    RunGameSeconds(0.14);
    for (ThrowingSidearmBlade* s : fan) {
        // A sidearm blade may already have ended by now, and one that has is not asked for its
        // collider.
        if (s->gameObject()->activeSelf()) {
            EXPECT_TRUE(s->col->enabled());
        }
    }
}

// A charging blade slows to 10 on an enemy and keeps hitting it, then flies on at full speed.
TEST_F(ThrownBladeTest, AChargingBladeGrindsThroughAnEnemy) {
    // Thrown down through a standing enemy, it grinds down to the floor and back up.
    StandInThrower* enemy = Fighter(5, Pos() + Vec2{10.0f, 0.0f}, 0);
    // Starts 7 units up and flies down, so its path must lead through the enemy. Being charged
    // lets it grind without a rebound first.
    ThrowingWeapon4* blade = ThrowBlade(Pos() + Vec2{10.0f, 7.0f}, {0, -1}, 0, true);
    ASSERT_NE(blade, nullptr);
    bool ground = false;
    float slowest = 100;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Remembers that the slow phase has begun. Without it the wait would end on the first
            // step, when the blade is not slow yet. The minimum speed starts at 100, above the
            // launch speed, so it is a measured value at the end.
            if (blade->slowMoving) ground = true;
            slowest = std::min(slowest, blade->rb->velocity().magnitude());
            return ground && !blade->slowMoving;
        },
        2.0));
    EXPECT_NEAR(slowest, 10.0f, 0.5f);
    EXPECT_GE(enemy->hits.size(), 2u) << "re-hit while it grinds";
    EXPECT_NEAR(blade->rb->velocity().magnitude(), 80.0f, 0.5f) << "full speed again";
    EXPECT_GT(blade->refreshColCoolTime, 0.1f);
}

// With the player dead the blade drops at its next floor bounce and lies there, never caught.
TEST_F(ThrownBladeTest, WithThePlayerDeadTheBladeDropsAndLiesOnTheFloor) {
    ThrowingWeapon4* blade = ThrowBlade(Pos() + Vec2{-6.0f, 6.0f}, {0, -1}, 1, false);
    ASSERT_NE(blade, nullptr);
    // Set after the throw, so the blade learns of the death in flight.
    P().hp = 0.0f;
    ASSERT_TRUE(RunUntil([&] { return blade->dropON; }, 1.0));
    EXPECT_FALSE(blade->col->enabled());
    EXPECT_FLOAT_EQ(blade->rb->gravityScale(), 3.0f);
    // Counted before the wait, because only the increase by one belongs to this blade.
    int circles = h().ActiveCopies(Consts::Obj::HUDtargetCircle);
    RunGameSeconds(0.6);
    EXPECT_EQ(h().ActiveCopies(Consts::Obj::HUDtargetCircle), circles + 1) << "a targeting circle marks it";
    // Dropped at the floor bounce, it flies up at 0.7 of its speed and falls back under gravity.
    EXPECT_TRUE(
        RunUntil([&] { return blade->tf->position().y < 1.5f && std::fabs(blade->rb->velocity().y) < 0.5f; }, 8.0));
    // The wait above needs both its conditions, as the vertical speed is also near 0 at the top of
    // the arc. One more second then shows that the blade stays down and active.
    RunGameSeconds(1.0);
    EXPECT_TRUE(blade->gameObject()->activeSelf());
    EXPECT_LT(blade->tf->position().y, 1.5f) << "it lies on the floor";
    EXPECT_GT(blade->tf->position().y, -0.5f);
    EXPECT_EQ(P().SCRT_WeaponAbility, nullptr);
}

// How a sidearm blade ends, and its bounces while its bounce time lasts.
TEST_F(ThrownBladeTest, ASidearmBladeEndsAtAnEnemyTheFloorTheMarginOrABattleshipWall) {
    struct Case {
        const char* what;
        Vec2 offset, velocity;
        float bounceTime;
        bool walls;
        bool enemy;
        bool ends;
    } cases[] = {
        {"an enemy", {4, 2}, {0, 0}, 0, false, true, true},
        {"the floor", {-8, 1.1f}, {0, -30}, 0, false, false, true},
        {"beyond the margin", {-100, 8}, {-60, 0}, 0, false, false, true},
        {"a side edge while it may bounce", {-100, 8}, {-60, 0}, 5, false, false, false},
        {"a battleship wall", {-8, 8}, {-60, 0}, 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyPool(kSidearm);
        StandInThrower* enemy = c.enemy ? Fighter(5, Pos() + Vec2{c.offset.x, 0.0f}, 0) : nullptr;
        if (c.walls) MechSideWallController::instance->Init(true, Pos().x - 10.0f, Pos().x + 10.0f, 0.5f, 60);
        Cam& cam = *Cam::instance;
        // The enemy case is placed from the player, where the enemy stands; the others are placed
        // from the middle of the view, at most 3 units inside a side edge.
        Vec2 at = c.enemy ? Pos() + c.offset
                          : Vec2{ViewMid() + std::clamp(c.offset.x, -cam.screenSize.x + 3.0f, cam.screenSize.x - 3.0f),
                                 c.offset.y};
        h().Spawn(kSidearm, at, {-1, kBladeID, 0.7f, 0, 0, 60, 20, c.bounceTime});
        std::vector<ThrowingSidearmBlade*> fan = Sidearms();
        ASSERT_EQ(fan.size(), 1u);
        ThrowingSidearmBlade* s = fan[0];
        s->rb->SetVelocity(c.velocity);
        // Cleared so that the velocity set above alone decides where the blade goes.
        s->addForce = {0, 0};
        // At a speed of 60 this is time for 24 units, far more than the 3 units to the edge.
        RunGameSeconds(0.4);
        EXPECT_EQ(!s->gameObject()->activeSelf(), c.ends);
        if (enemy) {
            EXPECT_EQ(enemy->hits.size(), 1u);
            // The enemy list is global: a fighter left in slot 5 would still be there in the next
            // case.
            AllObjectsInfo::SCRT_EnemyList[5] = nullptr;
            enemy->gameObject()->SetActive(false);
        }
        if (!c.ends) {
            // It started at -60 in x, so a positive value proves a bounce and not just a blade
            // that is still on its way.
            EXPECT_GT(s->rb->velocity().x, 0.0f) << "turned back at the edge";
        }
        // The wall controller is shared as well. Switching it off and moving its limits out to a
        // billion units keeps the walls away from later cases.
        if (c.walls) MechSideWallController::instance->Init(false, -1000000000.0f, 1000000000.0f, 0.5f, 60);
    }
}

// The throw carries the held Blade's combo level: the glossy and shining blades can be rebounded.
TEST_F(ThrownBladeTest, OnlyTheGlossyAndShiningBladesCanBeRebounded) {
    // The ids have the form 7 + 7 x n. Here n = 0 and 4 (ids 7 and 35) give level 0, while n = 5,
    // 6 and 11 (42, 49 and 84) give level 1.
    struct Case {
        int weaponID;
        int combo;
    } cases[] = {{7, 0}, {7 + 7 * 4, 0}, {7 + 7 * 5, 1}, {7 + 7 * 6, 1}, {7 + 7 * 11, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weaponID);
        EmptyPool(kBlade);
        // Goes through the held weapon and a real swipe, not ThrowBlade, because the level has to
        // come from the weapon itself.
        Arm(c.weaponID);
        Swipe({6.0f, 1.0f});
        ThrowingWeapon4* blade = Blade();
        ASSERT_NE(blade, nullptr);
        EXPECT_EQ(blade->bladeComboLevel, c.combo);
        EXPECT_EQ(blade->weaponID, c.weaponID);
    }
}
