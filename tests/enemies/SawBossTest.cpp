/*
 * Tests an Enemy64 together with the MechSawTooth it spawns, holds, throws and calls back. The
 * blade's status (held, flying, stuck) steers the boss's choices, and SCRT_MechSawTooth is the
 * link that must be empty when the boss has no blade of its own. Tests pose the scene with Put(),
 * force a blade status and call Tick(), or play the blade's clips by name to follow a throw from
 * aim to launch. The rest covers a refused spawn, death and a broken shield.
 */
#include <gtest/gtest.h>

#include <set>

#include "bosses/MechSawTooth.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "enemies/Enemy64.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/BossFixture.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr int kSawBoss = 89;

class SawBossTest : public BossFixture {
public:
    SawBossTest() : BossFixture(11, 2) {}
    Enemy64* Boss() { return BossFixture::Boss<Enemy64>(kSawBoss); }
};

TEST_F(SawBossTest, ItHoldsItsOwnSawBlade) {
    Enemy64* e = Boss();
    ASSERT_NE(e, nullptr);
    MechSawTooth* s = e->SCRT_MechSawTooth;
    ASSERT_NE(s, nullptr);
    // objNum is a real index when a blade was granted; a refused spawn leaves kNone here, as the
    // next test shows.
    EXPECT_EQ(e->objNum >= 0, true);
    EXPECT_EQ(s->currentStatus, MechSawTooth::Held);
    EXPECT_EQ(s->tf->parent(), e->TF_InHands[0]);
    EXPECT_EQ(s->SCRT_Parent, e);
    // The blade gets faster with appearedCount: a count of 3 gives 50 + 5 x 3 = 65.
    EXPECT_FLOAT_EQ(s->speed, 50.0f + 5.0f * static_cast<float>(e->appearedCount));
    EXPECT_EQ(s->SCRT_AttackInfo->arrayNumber, e->arrayNumForAllObjectsInfo);
    EXPECT_GT(s->SCRT_AttackInfo->power, 0);
    EXPECT_FLOAT_EQ(e->attackRange.x, 6.0f);
    EXPECT_FLOAT_EQ(e->attackRange.y, 4.0f);
    ASSERT_NE(e->SCRT_WeaponAbility, nullptr);
    EXPECT_EQ(e->SCRT_WeaponAbility->sr->sprite, nullptr) << "the spear in its hand is hidden";
    EXPECT_EQ(e->SR_Helm->sprite, Sprites::At(Sprites::instance->helmSpriteList, 5));
}

// The copy's last life left its blade in SCRT_MechSawTooth; with every blade in use the new
// life's spawn is refused and the boss must not drive the blade someone else now owns.
TEST_F(SawBossTest, ARefusedSawLeavesNoStaleReference) {
    Enemy64* first = Boss();
    ASSERT_NE(first, nullptr);
    MechSawTooth* old = first->SCRT_MechSawTooth;
    ASSERT_NE(old, nullptr);
    first->gameObject()->SetActive(false);
    EXPECT_FALSE(old->go->activeSelf()) << "the blade left with its boss";
    AllObjectsInfo::Reset();
    int amount = h.BuildPool().Prefabs[Consts::Obj::MechSawTooth].amount;
    // Takes every blade in the pool, the boss's old one included, so the next life asks for one
    // and gets none.
    for (int i = 0; i < amount; ++i) h.Spawn(Consts::Obj::MechSawTooth, {50, 5}, {0, 1, 50, 0, 0});
    Enemy64* again = Boss();
    // The check needs the same copy: another one would not have held the old pointer and would
    // pass for nothing.
    ASSERT_EQ(again, first) << "the same copy, a new life";
    EXPECT_EQ(again->objNum, engine::kNone);
    EXPECT_EQ(again->SCRT_MechSawTooth, nullptr);
    // Without a saw it never throws and swings its (absent) saw in melee.
    Put(*again, {.playerX = 2});
    // With no throws counted, a close boss would throw if it had a saw, so Attack here comes from
    // the missing blade.
    again->sameAttackCount = 0;
    Move m = again->Tick();
    EXPECT_EQ(m, Move::Attack);
    EXPECT_TRUE(again->at->IsName("Figgan_SpecialMotionZero"));
    again->PlayAnimationForMechSawTooth("MechSawToothForSpin");
    EXPECT_EQ(old->currentStatus, MechSawTooth::Held) << "the other owner's blade is left alone";
}

TEST_F(SawBossTest, Decisions) {
    Enemy64* e = Boss();
    ASSERT_NE(e, nullptr);
    MechSawTooth* s = e->SCRT_MechSawTooth;
    ASSERT_NE(s, nullptr);
    const Move Throw = Enemy64::Throw, Recall = Enemy64::Recall, Jump = Enemy64::JumpAtPlayer;
    enum Saw { Held, Flying, StuckFresh, StuckLong };
    struct Case {
        const char* what;
        Saw saw;
        int thrown;  // sameAttackCount
        Scene scene;
        std::set<Move> moves;
    } cases[] = {
        {"stunned", Held, 0, {.playerX = 3, .stun = 0.3f}, {Move::Stunned}},
        {"mid-attack", Held, 0, {.playerX = 3, .state = "Figgan_SpecialMotionOne"}, {Move::Busy}},
        {"close, saw in hand: throws", Held, 0, {.playerX = 3, .margins = {10, 10}}, {Throw}},
        {"close, two throws made: swings", Held, 2, {.playerX = 3, .margins = {10, 10}}, {Move::Attack}},
        {"close, saw flying: fists", Flying, 0, {.playerX = 3, .margins = {10, 10}}, {Move::Attack}},
        {"close, saw stuck long enough: recalls", StuckLong, 0, {.playerX = 3, .margins = {10, 10}}, {Recall}},
        {"far, saw in hand: jumps or throws", Held, 0, {.playerX = 30, .margins = {10, 10}}, {Throw, Jump}},
        {"far, saw flying: runs", Flying, 0, {.playerX = 30, .margins = {10, 10}}, {Move::Run}},
        {"far, saw stuck long enough: recalls", StuckLong, 0, {.playerX = 30, .margins = {10, 10}}, {Recall}},
        {"far, saw freshly stuck: runs", StuckFresh, 0, {.playerX = 30, .margins = {10, 10}}, {Move::Run}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<Move> seen;
        for (int i = 0; i < 20; ++i) {
            // Each round begins from a held blade, then a real launch takes it out of the hand
            // before the wanted status is written over it. Setting the status alone would not
            // launch it.
            if (s->currentStatus != MechSawTooth::Held) s->GrabWeapon();
            if (c.saw != Held) {
                s->ShootMechSawTooth(90);
                s->currentStatus = c.saw == Flying ? MechSawTooth::Flying : MechSawTooth::Stuck;
                s->stuckInTheGroundTime = c.saw == StuckLong ? 10.0f : 0.0f;
            }
            Put(*e, c.scene);
            e->sameAttackCount = c.thrown;
            e->motionCommander = 0;
            e->rb->SetVelocity({0, 0});
            seen.insert(e->Tick());
            e->HideAttackZone();
        }
        // Some choices are random, so the moves of twenty rounds are gathered and compared as a
        // set: at 30 away with the saw in hand both Throw and Jump must turn up, and no third
        // move.
        EXPECT_EQ(seen, c.moves);
    }
}

TEST_F(SawBossTest, TheThrowClipLaunchesTheSawAlongTheAimAndTheBossFightsBareHanded) {
    Enemy64* e = Boss();
    ASSERT_NE(e, nullptr);
    MechSawTooth* s = e->SCRT_MechSawTooth;
    // At height 6 the player is above the low-target rule, so the aim is his position plus 2
    // upward, here y 8.
    Put(*e, {.playerX = 10, .playerY = 6});
    e->ShowMotionOfEnemy(0);
    EXPECT_EQ(e->sameAttackCount, 1);
    engine::Vec2 aim = Player::instance->tf->position().xy() + engine::Vec2{0, 2};
    EXPECT_NEAR(e->targetPos.x, aim.x, 1e-4f);
    // The order of the clips matters: the wind-up keeps the collider off, and the spin launches
    // the blade and turns it on.
    e->PlayAnimationForMechSawTooth("MechSawToothForSpinReady");
    EXPECT_FALSE(s->col->enabled());
    e->PlayAnimationForMechSawTooth("MechSawToothForSpin");
    EXPECT_EQ(s->currentStatus, MechSawTooth::Flying);
    EXPECT_TRUE(s->col->enabled());
    engine::Vec2 dir = s->rb->velocity().normalized();
    EXPECT_NEAR(dir.x, e->throwingVelocity.x, 1e-3f);
    EXPECT_NEAR(dir.y, e->throwingVelocity.y, 1e-3f);
    EXPECT_FLOAT_EQ(e->attackRange.x, static_cast<float>(e->basicAttackRangeWidth)) << "bare-hand reach";
    // A launch at another angle must be ignored while the blade is out, or it would turn in
    // mid-air.
    e->ShootMechSawTooth(0);
    EXPECT_NEAR(s->rb->velocity().normalized().x, dir.x, 1e-3f) << "no second launch while it is out";
}

TEST_F(SawBossTest, ALowPlayerMakesItAimTwentyAheadJustAboveTheGround) {
    Enemy64* e = Boss();
    ASSERT_NE(e, nullptr);
    // The rule switches near height 3. At -8 and 2.9 the aim is 20 to the left, not 8, at a height
    // of 1 to 2; at 3.1 it is the usual 3.1 + 2 = 5.1.
    struct Case {
        float playerX, playerY;
        bool low;
    } cases[] = {{8, 0, true}, {-8, 2.9f, true}, {8, 3.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerY);
        Put(*e, {.playerX = c.playerX, .playerY = c.playerY});
        e->GetTagetPos();
        if (c.low) {
            EXPECT_NEAR(e->targetPos.x, e->tf->position().x + (c.playerX > 0 ? 20.0f : -20.0f), 1e-4f);
            EXPECT_GE(e->targetPos.y, 1.0f);
            EXPECT_LE(e->targetPos.y, 2.0f);
        } else {
            EXPECT_NEAR(e->targetPos.y, c.playerY + 2.0f, 1e-4f);
        }
    }
}

TEST_F(SawBossTest, KilledWithTheSawInHandItThrowsItUpAndTheSawBursts) {
    Enemy64* e = Boss();
    ASSERT_NE(e, nullptr);
    MechSawTooth* s = e->SCRT_MechSawTooth;
    e->hp = 5;
    e->Damaged(Hit(50));
    EXPECT_EQ(s->currentStatus, MechSawTooth::Flying);
    EXPECT_GT(s->rb->velocity().y, 40.0f) << "straight up";
    EXPECT_FALSE(s->col->enabled()) << "thrown harmless";
    // The blade outlasts the fatal hit by a moment, so its throw is read first; two steps later it
    // is gone and the link is cleared.
    h.StepPhysics(2);
    EXPECT_FALSE(s->go->activeSelf());
    EXPECT_EQ(e->SCRT_MechSawTooth, nullptr);
}

TEST_F(SawBossTest, ABrokenShieldTakesNoHpButTheHitStillShows) {
    Enemy64* e = Boss();
    ASSERT_NE(e, nullptr);
    float hp = e->hp;
    e->defenseType = DefenseType::brokenShield;
    int sparks = h.ActiveCopies(Consts::Obj::ExplosionEffect3);
    e->Damaged(Hit(20));
    EXPECT_FLOAT_EQ(e->hp, hp);
    EXPECT_GT(h.ActiveCopies(Consts::Obj::ExplosionEffect3), sparks);
    // The same hit with the shield state lifted costs the full 20, which shows that the state
    // alone held the damage back.
    e->defenseType = DefenseType::normal;
    e->Damaged(Hit(20));
    EXPECT_FLOAT_EQ(e->hp, hp - 20.0f);
}

}  // namespace
