/*
 * Spawns one archer per test, places it in a described scene and checks what it decides, how it
 * retreats and what it fires. Archer() can hand back null, so each test asserts on it before use.
 * Put lays out the scene, then Tick or a single action is called directly, and the result is read
 * from the body's velocity, the animation state or the pooled arrows.
 */
#include <gtest/gtest.h>

#include "characters/AttackInfo.hpp"
#include "enemies/Enemy5.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "weapons/Arrow1.hpp"

namespace {

using Move = CommonEnemy::Move;

class ArcherTest : public EnemyFixture {
public:
    Enemy5* Archer() {
        Enemy5* e = Spawn<Enemy5>(11, {0, 1});
        if (e) Still(*e);
        return e;
    }
};

TEST_F(ArcherTest, DecisionsByDistanceHeightAndScreenMargin) {
    Enemy5* e = Archer();
    ASSERT_NE(e, nullptr);
    struct Case {
        const char* what;
        Scene scene;
        Move move;
    } cases[] = {
        {"stunned", {.playerX = 20, .stun = 0.3f}, Move::Stunned},
        {"close: gets away and does not shoot", {.playerX = 6}, Move::Retreat},
        {"far on the same level: shoots", {.playerX = 20}, Move::Attack},
        {"far but at the screen edge: closes in", {.playerX = 20, .margins = {1, 10}}, Move::Run},
        {"far, player on a height: jumps up", {.playerX = 20, .playerY = 6}, Move::JumpUp},
        {"far outside the view", {.playerX = 80, .margins = {-60, 10}}, Move::CatchUpJump},
        {"close but in the air: shoots", {.playerX = 6, .enemyY = 2, .grounded = false}, Move::Attack},
        {"in the air far below the player",
         {.playerX = 20, .playerY = 9, .enemyY = 2, .grounded = false},
         Move::Airborne},
        {"player down", {.playerX = 20, .playerHp = 0}, Move::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(*e, c.scene);
        // The Retreat and JumpUp checks read the velocity after Tick, so speed left by the
        // previous case has to go first.
        e->rb->SetVelocity({0, 0});
        Move m = e->Tick();
        EXPECT_EQ(static_cast<int>(m), static_cast<int>(c.move));
        if (c.move == Move::Attack) {
            EXPECT_TRUE(e->at->IsName("Figgan_WeaponAttackFirst"));
            EXPECT_EQ(e->motionCommander, 1);
        }
        if (c.move == Move::Retreat) {
            // A leap over keeps four ticks for the flight; a hop back goes up at 24.
            bool leap = e->freezingTime > 0.0f;
            // Compares two truths: the rise lies in 15 to 21 exactly when the move was a leap. A
            // hop's 24 is outside that band, so it gives false on both sides.
            EXPECT_EQ(e->rb->velocity().y >= 15.0f && e->rb->velocity().y <= 21.0f, leap);
            if (!leap) {
                EXPECT_FLOAT_EQ(e->rb->velocity().y, 24.0f);
            }
            EXPECT_FALSE(e->attackingNow);
        }
        if (c.move == Move::JumpUp) {
            EXPECT_FLOAT_EQ(e->rb->velocity().x, 0.0f);
        }
        // All cases share one archer. An Attack case leaves motionCommander at 1, which would
        // otherwise carry into the next decision.
        e->HideAttackZone();
        e->motionCommander = 0;
    }
}

TEST_F(ArcherTest, RetreatsLeapOverOrHopAway) {
    Enemy5* e = Archer();
    ASSERT_NE(e, nullptr);
    int leaps = 0, hops = 0;
    // The choice between leap and hop varies from call to call, so it is repeated until both kinds
    // should have turned up.
    for (int i = 0; i < 100; ++i) {
        Put(*e, {.playerX = 6});
        e->JumpAwayToTheTarget();
        float vx = e->rb->velocity().x;
        if (e->freezingTime > 0.0f) {
            ++leaps;
            EXPECT_GE(vx, 16.0f) << "over towards the player's side";
            EXPECT_LE(vx, 19.0f);
            EXPECT_FLOAT_EQ(e->freezingTime, 0.3f);
        } else {
            ++hops;
            EXPECT_LE(vx, -5.0f) << "away from the player";
            EXPECT_GE(vx, -7.0f);
        }
    }
    EXPECT_GT(leaps, 0);
    EXPECT_GT(hops, 0);
}

TEST_F(ArcherTest, ArrowsFlyTheFacingWay) {
    Enemy5* e = Archer();
    ASSERT_NE(e, nullptr);
    struct Case {
        bool facingLeft;
        // The angle is measured upwards from the facing direction at speed 50: 30 degrees facing
        // left gives x = -50 * cos 30 = -43.30127 and y = 50 * sin 30 = 25.
        float angle, vx, vy;
    } cases[] = {{true, 0, -50, 0}, {false, 0, 50, 0}, {false, 90, 0, 50}, {true, 30, -43.30127f, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // This c is a pool index and hides the case until the loop ends. With every copy switched
        // off, the next arrow takes slot 0, which the checks below read.
        for (int c = 0; c < h.BuildPool().Prefabs[Consts::Obj::Arrow1].amount; ++c)
            h.Copy(Consts::Obj::Arrow1, c)->SetActive(false);
        Put(*e, {.playerX = 20, .facingLeft = c.facingLeft});
        e->ShootArrow(c.angle);
        ASSERT_EQ(h.ActiveCopies(Consts::Obj::Arrow1), 1);
        Arrow1* a = AllObjectsInfo::SCRT_Arrow1List[0];
        EXPECT_EQ(a->go->layer(), 12);
        EXPECT_EQ(a->SCRT_AttackInfo->arrayNumber, e->arrayNumForAllObjectsInfo);
        EXPECT_EQ(a->kind, 0);
        EXPECT_NEAR(a->rb->velocity().x, c.vx, 1e-3f);
        EXPECT_NEAR(a->rb->velocity().y, c.vy, 1e-3f);
        EXPECT_NEAR(h.Copy(Consts::Obj::Arrow1, 0)->transform()->position().y, e->tf->position().y + 2.0f, 1e-4f);
    }
}

TEST_F(ArcherTest, ADeadArcherDoesNotDraw) {
    Enemy5* e = Archer();
    ASSERT_NE(e, nullptr);
    Put(*e, {.playerX = 20});
    // The hp is zeroed straight in the row, without a hit, so Attack itself has to notice the
    // death.
    e->Row()->hp = 0.0f;
    e->Attack();
    EXPECT_FALSE(e->attackingNow);
}

}  // namespace
