/*
 * Checks the thrown hammer, which flies out and homes to its thrower, and the thrown axe, which
 * bounces for a set time and then lies on the floor as a weapon. A throw starts with the player's
 * swipe or with Throw, whose values begin with the thrower: -1, -1 for the player, or 501 and a
 * slot for an AI fighter. Most tests then fix gravity, position and velocity to bring about one
 * contact, step physics and read hit counts or flags. Fighters sit in a global enemy list and
 * projectiles in pools, so looping tests clear what they used before the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "characters/HitBoxForPlayer.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/weapons/ThrowFixture.hpp"
#include "weapons/ThrowingWeapon2.hpp"
#include "weapons/ThrowingWeapon3.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using engine::Vec2;

constexpr int kHammerID = 4, kAxeID = 2;
constexpr int kHammer = Consts::Obj::ThrowingWeapon2, kAxe = Consts::Obj::ThrowingWeapon3;
// The object kind whose pool holds weapon objects. A dropped axe needs a free copy of it, which is
// why tests empty or fill this pool.
constexpr int kHolders = 101;

// Adds lookups for the flying hammer and axe and two ways to observe results. Both lookups can
// return null, so callers assert the pointer before using it.
class ThrownHammerAxeTest : public ThrowFixture {
public:
    ThrowingWeapon2* Hammer() { return Flying(AllObjectsInfo::SCRT_ThrowingWeapon2, kHammer); }
    ThrowingWeapon3* Axe() { return Flying(AllObjectsInfo::SCRT_ThrowingWeapon3, kAxe); }
    // A running total that is not reset between cases. Take a reading before the throw and compare
    // against it.
    int HitsOnPlayer() { return P().COL_HitBox->gameObject()->GetComponent<HitBoxForPlayer>()->forwardedHits; }
    // Weapon objects lying on the floor with the given id.
    int Dropped(int weaponID) {
        int n = 0;
        for (int c = 0; h().Copy(kHolders, c); ++c) {
            engine::GameObject* g = h().Copy(kHolders, c);
            auto* w = g->GetComponent<WeaponAbility>();
            // Held weapons live in the same pool, so an active copy counts only if it has no
            // owner.
            if (g->activeSelf() && w && !w->withOwner && w->weaponID == weaponID) ++n;
        }
        return n;
    }
};

}  // namespace

// The hammer's way out and back, thrown by the player or an AI fighter, with what may happen to
// the thrower meanwhile.
TEST_F(ThrownHammerAxeTest, TheHammerFliesOutComesBackAndIsCaughtByALiveThrower) {
    // The cases share one timeline: throw, 0.3 s of flight, the optional event, 0.25 s more, then
    // the wait for the end. A null meanwhile leaves the thrower alone.
    enum class Thrower { Player, Fighter };
    struct Case {
        const char* what;
        Thrower thrower;
        std::function<void(ThrownHammerAxeTest&, StandInThrower*)> meanwhile;  // 0.3 s after the throw
        bool caught;
    } cases[] = {
        {"the player catches it", Thrower::Player, nullptr, true},
        {"the player teleported away", Thrower::Player,
         [](ThrownHammerAxeTest& t, StandInThrower*) {
             Vec2 p = t.Pos();
             t.P().transform()->SetPosition({p.x - 12.0f, p.y, 0.0f});
         },
         true},
        {"the player died", Thrower::Player, [](ThrownHammerAxeTest& t, StandInThrower*) { t.P().hp = 0.0f; }, false},
        {"an AI fighter catches it", Thrower::Fighter, nullptr, true},
        {"the AI fighter died", Thrower::Fighter, [](ThrownHammerAxeTest&, StandInThrower* f) { f->hp = 0.0f; }, false},
        {"the AI fighter's slot was emptied", Thrower::Fighter,
         [](ThrownHammerAxeTest&, StandInThrower*) { AllObjectsInfo::SCRT_EnemyList[3] = nullptr; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case sets hp to 0, and the player must be alive to throw or to catch.
        P().hp = 100.0f;
        StandInThrower* fighter = nullptr;
        if (c.thrower == Thrower::Player) {
            Arm(kHammerID);
            Gauge(true);
            Swipe({6.0f, 0.0f});
            EXPECT_EQ(P().SCRT_WeaponAbility, nullptr) << "the hand is empty while it flies";
        } else {
            fighter = Fighter(3, Pos() + Vec2{-6.0f, 0.0f});
            // After the thrower's two values come the direction at index 3 and 4, the weapon id at
            // 5, the power at 6, and the special kind with its chance and time at 7 to 9.
            ASSERT_TRUE(Throw(kHammer, fighter->TF_InHands[0], {501, 3, 50, 1, 0, kHammerID, 20, 0, 0, 0}));
        }
        ThrowingWeapon2* hammer = Hammer();
        ASSERT_NE(hammer, nullptr);
        EXPECT_FLOAT_EQ(hammer->flyingTime, 0.6f);
        // Type and arrayNumber together identify the thrower: 0 and -1 for the player, 1 and the
        // slot for a fighter. They have to be right for a hammer to spare its own thrower.
        EXPECT_EQ(hammer->SCRT_AttackInfo->type, c.thrower == Thrower::Player ? 0 : 1);
        EXPECT_EQ(hammer->SCRT_AttackInfo->arrayNumber, c.thrower == Thrower::Player ? -1 : 3);
        engine::Transform* hand = c.thrower == Thrower::Player ? P().TF_InHands[0] : fighter->TF_InHands[0];
        // The hammer does not start exactly at the hand, so the distance flown is measured against
        // this first gap.
        float start = std::fabs(hammer->tf->position().x - hand->position().x);
        RunGameSeconds(0.3);
        if (c.meanwhile) c.meanwhile(*this, fighter);
        // Brings the flight to 0.3 + 0.25 = 0.55 s, just inside the 0.6 s of the way out, so the
        // hammer must still be moving away. The teleport goes to the left, away from a hammer
        // thrown to the right, and so only widens the gap.
        RunGameSeconds(0.25);
        EXPECT_GT(std::fabs(hammer->tf->position().x - hand->position().x), start + 5.0f) << "still flying out";
        EXPECT_TRUE(hammer->gameObject()->activeSelf());
        // The limit is generous because a homing hammer may have to cross the extra 12 units of
        // the teleport.
        bool ended = RunUntil([&] { return !hammer->gameObject()->activeSelf(); }, 8.0);
        if (c.caught) {
            EXPECT_TRUE(ended);
            EXPECT_LT(engine::Time::time, 1e9);
            // The two throwers receive the weapon differently: a fighter records the id in its
            // caught list, while the player really holds the weapon again.
            if (fighter) {
                ASSERT_EQ(fighter->caught.size(), 1u);
                EXPECT_EQ(fighter->caught[0], kHammerID);
            } else {
                EXPECT_EQ(P().grabingWeaponID, kHammerID);
                ASSERT_NE(P().SCRT_WeaponAbility, nullptr);
                EXPECT_EQ(P().SCRT_WeaponAbility->weaponID, kHammerID);
            }
        } else {
            EXPECT_TRUE(ended) << "a hammer without a thrower still ends";
            if (fighter)
                EXPECT_TRUE(fighter->caught.empty());
            else
                EXPECT_EQ(P().SCRT_WeaponAbility, nullptr);
        }
        if (fighter) {
            // Also needed after the case that empties the slot itself, since the fighter object is
            // still active there until the next line.
            AllObjectsInfo::SCRT_EnemyList[3] = nullptr;
            fighter->gameObject()->SetActive(false);
        }
    }
}

TEST_F(ThrownHammerAxeTest, AHammerWhoseThrowerDiedEndsThreeSecondsLaterWithoutHoming) {
    Arm(kHammerID);
    Gauge(true);
    Swipe({6.0f, 0.0f});
    ThrowingWeapon2* hammer = Hammer();
    ASSERT_NE(hammer, nullptr);
    P().hp = 0.0f;
    // The 3 s start when the 0.6 s on the way out are over, so the end is due at 3.6 s. The hammer
    // is checked at 3.5 s and again at 3.7 s.
    RunGameSeconds(0.6 + 2.9);
    EXPECT_TRUE(hammer->gameObject()->activeSelf());
    // A hammer that homed would be near the player after this long; more than 10 units ahead means
    // it kept going.
    EXPECT_GT(hammer->tf->position().x, Pos().x + 10.0f) << "it never turned home";
    RunGameSeconds(0.2);
    EXPECT_FALSE(hammer->gameObject()->activeSelf());
    EXPECT_EQ(P().SCRT_WeaponAbility, nullptr);
}

// Who a hammer hits, and how hard: a floor bounce with impact weakens it by 1, never below 10.
TEST_F(ThrownHammerAxeTest, TheHammerSparesItsThrowerAndHitsEveryoneElse) {
    // A victimSlot of 3 makes the thrower its own victim. expected is the power that arrives, with
    // -1 for no hit at all.
    struct Case {
        const char* what;
        float thrower;  // [0]: -1 the player, else an AI fighter (501) in slot 3
        bool victimIsPlayer;
        int victimSlot;  // when an AI fighter is the victim
        int power, bounces;
        int expected;  // -1: no hit
    } cases[] = {
        {"the player's hammer passes the player", -1, true, 0, 30, 0, -1},
        {"the player's hammer on an AI fighter", -1, false, 5, 30, 0, 30},
        {"after three floor bounces", -1, false, 5, 30, 3, 27},
        {"never below 10", -1, false, 5, 12, 5, 10},
        {"a power of 8 hits with 10", -1, false, 5, 8, 0, 10},
        {"an AI fighter's hammer passes its thrower", 501, false, 3, 30, 0, -1},
        {"an AI fighter's hammer on another AI fighter", 501, false, 5, 30, 0, 30},
        {"an AI fighter's hammer on the player", 501, true, 0, 30, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vec2 at = Pos() + Vec2{8.0f, 0.0f};
        // Stands 14 units to the left, well away from a victim 8 units to the right, so that one
        // hammer cannot touch both.
        StandInThrower* thrower = Fighter(3, Pos() + Vec2{-14.0f, 0.0f});
        StandInThrower* victim = nullptr;
        Vec2 target = Pos();
        if (!c.victimIsPlayer) {
            victim = c.victimSlot == 3 ? thrower : Fighter(c.victimSlot, at);
            target = victim->transform()->position().xy();
        }
        engine::Transform* hand = c.thrower == -1 ? P().TF_InHands[0] : thrower->TF_InHands[0];
        // Both hit counts are read before the throw, so only hits made by this hammer are judged.
        int playerHits = HitsOnPlayer();
        size_t victimHits = victim ? victim->hits.size() : 0;
        ASSERT_TRUE(Throw(
            kHammer, hand,
            {c.thrower, c.thrower == -1 ? -1.0f : 3.0f, 50, 0, 0, kHammerID, static_cast<float>(c.power), 0, 0, 0}));
        ThrowingWeapon2* hammer = Hammer();
        ASSERT_NE(hammer, nullptr);
        // Sets the bounces directly, without playing them. The results are 30 - 3 = 27, and 12 - 5
        // = 7 raised to 10; a power of 8 is raised to 10 even without a bounce.
        hammer->bounceCount = c.bounces;
        hammer->tf->SetPosition({target.x, target.y + 3.0f, 0.0f});
        // Without gravity the hammer stays where it was put, in contact with the target, for the
        // three steps.
        hammer->rb->SetGravityScale(0.0f);
        h().StepPhysics(3);
        int got = -1;
        if (c.victimIsPlayer) {
            // The player's hurt box offers only a count, so the power is read from the hammer; a
            // fighter keeps the power of each hit.
            if (HitsOnPlayer() > playerHits) got = hammer->SCRT_AttackInfo->power;
        } else if (victim->hits.size() > victimHits) {
            got = victim->hits.back();
        }
        EXPECT_EQ(got, c.expected);
        // The copy goes back to its pool and will be thrown again, so the gravity changed above is
        // put back first.
        hammer->rb->SetGravityScale(3.0f);
        hammer->DeActive();
        h().StepPhysics(1);
        for (int slot : {3, 5}) AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(slot)] = nullptr;
        thrower->gameObject()->SetActive(false);
        // The victim may be the thrower, which has just been deactivated, or null when the player
        // was the target.
        if (victim && victim != thrower) victim->gameObject()->SetActive(false);
    }
}

TEST_F(ThrownHammerAxeTest, AHammerStillInContactHitsAgainEveryFewHundredthsOfASecond) {
    StandInThrower* victim = Fighter(5, Pos() + Vec2{8.0f, 0.0f});
    ASSERT_TRUE(Throw(kHammer, P().TF_InHands[0], {-1, -1, 50, 0, 0, kHammerID, 30, 0, 0, 0}));
    ThrowingWeapon2* hammer = Hammer();
    ASSERT_NE(hammer, nullptr);
    hammer->rb->SetGravityScale(0.0f);
    Vec2 v = victim->transform()->position().xy();
    hammer->tf->SetPosition({v.x, v.y + 3.0f, 0.0f});
    // Still on its way out (0.6 s), standing still on the victim.
    RunGameSeconds(0.5);
    // Between 4 and 8 hits in 0.5 s means one about every 0.06 to 0.125 s. The lower bound proves
    // the repeated hits, the upper one that they are not made on every step.
    EXPECT_GE(victim->hits.size(), 4u);
    EXPECT_LE(victim->hits.size(), 8u);
}

// The hammer below the floor line is sent up again from 3.7; only a fall counts as a bounce.
TEST_F(ThrownHammerAxeTest, TheHammerBouncesOnTheFloorAndCountsOnlyFalls) {
    // Of the two falls only the one at 20 counts; at 0.5 the hammer is sent up again but
    // bounceCount stays 0. The third case is already rising.
    struct Case {
        float vy;
        int bounces;
    } cases[] = {{-20, 1}, {-0.5f, 0}, {5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vy);
        ASSERT_TRUE(Throw(kHammer, P().TF_InHands[0], {-1, -1, 50, 0, 0, kHammerID, 30, 0, 0, 0}));
        ThrowingWeapon2* hammer = Hammer();
        ASSERT_NE(hammer, nullptr);
        hammer->rb->SetGravityScale(0.0f);
        Vec2 p = Pos() + Vec2{-10.0f, 2.0f};
        hammer->tf->SetPosition({p.x, p.y, 0.0f});
        hammer->rb->SetVelocity({0.0f, c.vy});
        h().StepPhysics(2);
        EXPECT_EQ(hammer->bounceCount, c.bounces);
        EXPECT_GT(hammer->tf->position().y, 3.0f);
        // A fall must come back up with more than 0.85 of its speed: above 17 for a fall at 20. A
        // hammer that was rising is turned downwards instead.
        if (c.vy < 0)
            EXPECT_GT(hammer->rb->velocity().y, -c.vy * 0.85f);
        else
            EXPECT_LT(hammer->rb->velocity().y, 0.0f) << "sent down again";
        hammer->DeActive();
        h().StepPhysics(1);
    }
}

// A special kind selects the zone tag; 4 or more leaves the copy's last tag and stun.
bool Kept(float special) { return special == 0 || special > 3; }

TEST_F(ThrownHammerAxeTest, TheSpecialKindSelectsTheZoneTag) {
    // The order of the rows matters. Special 0 follows 1 and must still show chance 40 and time 2,
    // and special 4 follows 3 and must still show the freezing tag with 90 and 3.
    struct Case {
        float special;
        const char* tag;
        float chance, time;
    } cases[] = {{1, "ShockStunZone", 40, 2},
                 {0, "AttackZone", 40, 2},
                 {2, "LightingStunZone", 70, 1},
                 {3, "FreezingZone", 90, 3},
                 {4, "FreezingZone", 90, 3}};
    for (int kindOfCopy : {kHammer, kAxe}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(kindOfCopy) + " special " + std::to_string(c.special));
            // Frees the pool before each throw so that copy 0 is used again. The kept values are
            // those of the same copy, so another copy would not have them.
            EmptyPool(kindOfCopy);
            ASSERT_TRUE(Throw(kindOfCopy, P().TF_InHands[0],
                              {-1, -1, 50, 1, 0, kHammerID, 30, c.special, c.chance + (Kept(c.special) ? 5 : 0),
                               c.time + (Kept(c.special) ? 5 : 0)}));
            engine::GameObject* copy = h().Copy(kindOfCopy, 0);
            auto* info = copy->GetComponent<AttackInfo>();
            EXPECT_EQ(copy->tag(), c.tag);
            // When values are to be kept, the throw passes numbers that are 5 higher. Special 4 is
            // thrown with 95 and 8 but must show 90 and 3, so a copy that took the new numbers
            // would fail.
            EXPECT_FLOAT_EQ(info->chance, c.chance);
            EXPECT_FLOAT_EQ(info->time, c.time);
        }
        EmptyPool(kindOfCopy);
    }
}

// The axe bounces for 60 / 100 x 3 = 1.8 s, then drops at its next floor or side bounce as a
// weapon that anyone may take.
TEST_F(ThrownHammerAxeTest, TheAxeBouncesForItsFlightTimeThenDropsAsAPickup) {
    Arm(kAxeID);
    Gauge(true);
    Swipe({6.0f, 4.0f});
    ThrowingWeapon3* axe = Axe();
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(P().SCRT_WeaponAbility, nullptr);
    EXPECT_EQ(axe->targetTagName, "Enemy");
    Cam& cam = *Cam::instance;
    int sideTurns = 0;
    // The last horizontal speed, kept to notice a turn: the product of the old and new speed is
    // negative only when the sign has changed.
    float vx = axe->rb->velocity().x;
    // Steps one frame at a time until the flight time has run out, so that the view limits and the
    // turns are checked on every frame in between.
    while (engine::Time::time < 1e9 && axe->flyingTime >= 0.0f) {
        h().StepFrames(1);
        if (axe->rb->velocity().x * vx < 0) ++sideTurns;
        vx = axe->rb->velocity().x;
        Vec2 p = axe->tf->position().xy();
        float mid = cam.tf->position().x;
        ASSERT_TRUE(axe->gameObject()->activeSelf()) << "it may not drop within its flight time";
        EXPECT_GE(p.x, mid - cam.screenSize.x);
        EXPECT_LE(p.x, mid + cam.screenSize.x);
        EXPECT_GT(p.y, -1.0f);
        EXPECT_LT(p.y, cam.screenSize.y);
    }
    EXPECT_GE(sideTurns, 2) << "it crossed the view off the side edges";
    // The end of the flight time only arms the drop. The axe stays active until a suitable bounce,
    // which the next wait allows 2 s for.
    EXPECT_TRUE(axe->dropOn);
    ASSERT_TRUE(RunUntil([&] { return !axe->gameObject()->activeSelf(); }, 2.0));
    EXPECT_EQ(Dropped(kAxeID), 1);
    // The axe keeps a reference to the weapon object it turned into, which lets the test check
    // that object and not just any weapon on the floor.
    ASSERT_TRUE(axe->SCRT_WeaponAbility);
    EXPECT_EQ(axe->SCRT_WeaponAbility->equipType, "Pickup");
    EXPECT_EQ(axe->SCRT_WeaponAbility->parent, "Player");
    EXPECT_EQ(axe->SCRT_WeaponAbility->kindOfWeapon, 2);
    EXPECT_EQ(P().SCRT_WeaponAbility, nullptr) << "it never comes back by itself";
}

// Which bounce drops an axe whose flight time is over, and a drop with no free weapon object.
TEST_F(ThrownHammerAxeTest, AnArmedAxeDropsAtAFloorOrSideBounceOnly) {
    // An offset of 100 or -100 again means the edge of the view and is clamped below. drops is
    // what the first bounce must do.
    struct Case {
        const char* what;
        Vec2 offset, velocity;  // from the camera's middle at floor height
        bool freeWeaponObject;
        bool drops;
    } cases[] = {
        {"a fall onto the floor", {0, 2.2f}, {0, -20}, true, true},
        {"a rise off the floor line", {0, 1.5f}, {0, 0.5f}, true, false},
        {"the top edge", {0, 100}, {0, 20}, true, false},
        {"the left edge", {-100, 8}, {-20, 0}, true, true},
        {"the right edge", {100, 8}, {20, 0}, true, true},
        {"no free weapon object", {0, 2.2f}, {0, -20}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyPool(kHolders);
        // With each weapon object in use there is nothing for the axe to turn into, even though
        // the bounce itself would drop it.
        if (!c.freeWeaponObject) FillPool(kHolders);
        Cam& cam = *Cam::instance;
        float mid = cam.tf->position().x;
        float top = cam.screenSize.y - 3.0f, side = cam.screenSize.x - 2.0f;
        ASSERT_TRUE(Throw(kAxe, P().TF_InHands[0], {-1, -1, 100, 1, 0, kAxeID, 30, 0, 0, 0}));
        ThrowingWeapon3* axe = Axe();
        ASSERT_NE(axe, nullptr);
        axe->rb->SetGravityScale(0.0f);
        // Ends the flight time at once, so the very next bounce can drop the axe.
        axe->flyingTime = 0.0f;
        // The clamp ends 1 unit inside a side edge and 2 units under the top. With a screenSize.x
        // of 30, side is 28 and an offset of -100 becomes -29.
        Vec2 at{mid + std::clamp(c.offset.x, -side - 1.0f, side + 1.0f), std::min(c.offset.y, top + 1.0f)};
        axe->tf->SetPosition({at.x, at.y, 0.0f});
        axe->rb->SetVelocity(c.velocity);
        h().StepPhysics(2);
        // A drop shows first in objActivating, and the object may still be active at that moment,
        // so either sign counts.
        EXPECT_EQ(!axe->gameObject()->activeSelf() || !axe->objActivating, c.drops);
        if (!c.freeWeaponObject) {
            EXPECT_TRUE(axe->objActivating) << "it keeps bouncing";
            // Sends the same axe into a second fall with the pool free again, to show that the
            // failed drop left it armed.
            EmptyPool(kHolders);
            axe->tf->SetPosition({mid, 2.2f, 0.0f});
            axe->rb->SetVelocity({0, -20});
            h().StepPhysics(2);
            EXPECT_FALSE(axe->objActivating) << "and drops once a weapon object is free";
        }
        h().StepPhysics(1);
        EmptyPool(kAxe);
    }
}

// The player's axe and an AI fighter's ([0] 501) make their hit effects only on enemies.
TEST_F(ThrownHammerAxeTest, TheAxeHitsOnlyEnemiesButTheHurtBoxesStillJudge) {
    // effects covers what the axe does by itself on contact, apart from whether the victim's hurt
    // box accepts the hit. The last two rows show the two disagreeing.
    struct Case {
        const char* what;
        float thrower;
        bool onPlayer;
        bool effects;  // re-armed collider and knock-back written
    } cases[] = {
        {"the player's axe on an enemy", -1, false, true},
        {"an AI fighter's axe on its own thrower", 501, false, true},
        {"an AI fighter's axe on the player", 501, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandInThrower* fighter = Fighter(3, Pos() + Vec2{8.0f, 0.0f});
        engine::Transform* hand = c.thrower == -1 ? P().TF_InHands[0] : fighter->TF_InHands[0];
        int playerHits = HitsOnPlayer();
        ASSERT_TRUE(Throw(kAxe, hand, {c.thrower, c.thrower == -1 ? -1.0f : 3.0f, 100, 0, 0, kAxeID, 30, 0, 0, 0}));
        ThrowingWeapon3* axe = Axe();
        ASSERT_NE(axe, nullptr);
        EXPECT_EQ(axe->targetTagName, "Enemy");
        axe->rb->SetGravityScale(0.0f);
        Vec2 to = c.onPlayer ? Pos() : fighter->transform()->position().xy();
        axe->tf->SetPosition({to.x, to.y + 3.0f, 0.0f});
        axe->rb->SetVelocity({0.01f, 0.0f});
        h().StepPhysics(2);
        // RefreshCol runs only after a contact with the axe's target tag, which is "Enemy" whoever
        // threw it. So a fighter's axe reacts to its own thrower, whose hurt box takes no hit, and
        // does not react to the player, whose hurt box takes one.
        EXPECT_EQ(axe->RefreshCol.IsRunning(), c.effects);
        if (c.onPlayer)
            EXPECT_EQ(HitsOnPlayer(), playerHits + 1) << "the player's hurt box still takes the hit";
        else
            EXPECT_EQ(fighter->hits.size(), c.thrower == -1 ? 1u : 0u) << "an enemy's hurt box spares its own attack";
        // Ends the axe before the fighter is removed, so it does not fly on into the next case,
        // where Axe() must find the new one.
        axe->DeActive();
        h().StepPhysics(1);
        AllObjectsInfo::SCRT_EnemyList[3] = nullptr;
        fighter->gameObject()->SetActive(false);
    }
}
