/*
 * Tests the orb a boss carries in its hand and the pieces the orb fires. The boss spawns the orb
 * itself, and the orb takes its spin from the boss's current animation and the shot's speed and
 * power from the boss. Fired pieces are independent pool objects that end at the edge of the view,
 * on the player or after three seconds. The last tests check that an orb shares its boss's
 * lifetime and cannot exist without one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/Enemy108.hpp"
#include "bosses/MechShield.hpp"
#include "bosses/MechShieldPiece.hpp"
#include "core/Cam.hpp"
#include "core/Pool.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "tests/support/PoolCopies.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

class MechShieldTest : public EnemyFixture {
public:
    // If the boss fails to spawn, both pointers stay null, which is why each test asserts orb
    // before using it.
    MechShieldTest() {
        boss = Spawn<Enemy108>(74, {0, 1}, {0});
        if (!boss) return;
        // Only the test moves it.
        boss->freezingTime = 1000.0f;
        orb = boss->SCRT_MechShield;
    }
    std::vector<MechShieldPiece*> LivePieces() {
        return ActiveCopiesOf<MechShieldPiece>(h, Consts::Obj::MechShieldPiece);
    }

    Enemy108* boss = nullptr;
    MechShield* orb = nullptr;
};

TEST_F(MechShieldTest, TheBossSpawnsItsOrbIntoItsFirstHand) {
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->SCRT_Parent, boss);
    EXPECT_EQ(orb->tf->parent(), boss->TF_InHands[0]);
    EXPECT_FLOAT_EQ(orb->tf->localRotation(), MechShield::kPinRotation);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::MechShield), 1);
}

TEST_F(MechShieldTest, TheSpinEasesToItsIdleTurnButHoldsFastThroughAWholeDive) {
    ASSERT_NE(orb, nullptr);
    // The spin eases only outside the dive, so the boss is put into an idle clip first.
    boss->at->Play(Consts::Anim::idle[0], -1, 0.0f);
    orb->rotationSpeed = MechShield::kFastSpin;
    h.StepPhysics(50);
    // From -4000 the spin loses 2000 a second, or 40 a step, so the tolerance of 45 allows for
    // about one step either way.
    EXPECT_NEAR(orb->rotationSpeed, -2000.0f, 45.0f) << "2000 slower after one second";
    h.StepPhysics(46);
    // After 96 steps, 1.92 s, the easing would have passed -200, so this also shows that it stops
    // there.
    EXPECT_FLOAT_EQ(orb->rotationSpeed, MechShield::kIdleSpin) << "idle after 1.9 s";
    const float before = orb->TF_CenterOrb->localRotation();
    h.StepPhysics(1);
    // The remainder folds the difference into -180 to 180, so a wrap of the angle during the step
    // does no harm. The expected turn is -200 x 0.02 = -4 degrees.
    EXPECT_NEAR(std::remainder(orb->TF_CenterOrb->localRotation() - before, 360.0f), -4.0f, 0.01f)
        << "the centre turns by the speed x the step";

    boss->at->Play(Consts::Anim::specialMotion[0], -1, 0.0f);
    // At speed 0 the clip does not advance, so the boss stays in the dive for the 60 steps.
    boss->at->SetSpeed(0.0f);  // a dive that lasts
    // Starting from a slow spin shows that the dive sets the fast one in the first step and does
    // not ease up to it.
    orb->rotationSpeed = -300.0f;
    for (int i = 0; i < 60; ++i) {
        h.StepPhysics(1);
        ASSERT_FLOAT_EQ(orb->rotationSpeed, MechShield::kFastSpin) << "step " << i;
    }
}

TEST_F(MechShieldTest, ShootFiresAHalfFanOfFivePiecesFromTheGroundUnderTheOrb) {
    ASSERT_NE(orb, nullptr);
    ASSERT_NE(boss->SCRT_WeaponAbility, nullptr);
    orb->Shoot();
    // Read before any step, so positions and velocities are those of the launch.
    std::vector<MechShieldPiece*> pieces = LivePieces();
    ASSERT_EQ(pieces.size(), 5u);
    const float speed = boss->mechShieldAttackMoveSpeed * 0.5f;
    std::vector<float> angles;
    for (MechShieldPiece* p : pieces) {
        EXPECT_NEAR(p->tf->position().x, orb->tf->position().x, 0.001f);
        EXPECT_FLOAT_EQ(p->tf->position().y, MechShield::kShootY);
        engine::Vec2 v = p->rb->velocity();
        EXPECT_NEAR(v.magnitude(), speed, 0.01f);
        // atan2 gives -180 to 180. Rounding first removes float noise, then adding 360 and taking
        // the remainder maps the result to 0 up to 360: -45 becomes 315, and a tiny negative angle
        // becomes 0.
        angles.push_back(std::fmod(std::round(std::atan2(v.y, v.x) * 180.0f / 3.14159265f) + 360.0f, 360.0f));
        EXPECT_EQ(p->SCRT_AttackInfo->arrayNumber, boss->arrayNumForAllObjectsInfo);
        EXPECT_EQ(p->SCRT_AttackInfo->power, boss->SCRT_WeaponAbility->attackPower);
        // The sideways push is only 0.3 of the velocity, while the upward push is the whole of it.
        EXPECT_FLOAT_EQ(p->SCRT_AttackInfo->force.x, 0.3f * v.x);
        EXPECT_FLOAT_EQ(p->SCRT_AttackInfo->force.y, v.y);
    }
    // Sorting makes the check independent of the order in which the pool lists the pieces.
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, (std::vector<float>{0, 45, 90, 135, 180}));
}

TEST_F(MechShieldTest, APieceEndsAtTheSideOfTheViewItMovesTowardAtTheTopOrAfterThreeSeconds) {
    ASSERT_NE(orb, nullptr);
    struct Case {
        const char* what;
        float angle, speed;
        bool timesOut;
    } cases[] = {
        {"up, through the top", 90, 40, false},
        {"right, at the right side", 0, 40, false},
        {"left, at the left side", 180, 40, false},
        {"too slow to leave: three seconds", 90, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vec2 start = Cam::instance->transform()->position().xy();
        ASSERT_GE(h.Spawn(Consts::Obj::MechShieldPiece, {start.x + 5.0f, 8.0f}, {0, c.angle, c.speed, 5}), -999);
        std::vector<MechShieldPiece*> live = LivePieces();
        // Exactly one live piece also confirms that the one from the round before has gone.
        ASSERT_EQ(live.size(), 1u);
        MechShieldPiece* p = live[0];
        const double born = engine::Time::time;
        engine::Vec2 last = p->Position2D(), cam = start;
        // Position and camera are saved before each step, because the piece is switched off within
        // the step that ends it. The cap of 200 steps is 4 s, longer than the 3 s a piece may
        // live.
        for (int steps = 0; p->go->activeSelf() && steps < 200; ++steps) {
            last = p->Position2D();
            cam = Cam::instance->transform()->position().xy();
            h.StepPhysics(1);
        }
        ASSERT_FALSE(p->go->activeSelf());
        const engine::Vec2 half = Cam::instance->screenSize;
        const double lived = engine::Time::time - born;
        if (c.timesOut) {
            EXPECT_NEAR(lived, 3.0, 0.05);
        } else if (c.angle == 90) {
            EXPECT_LT(lived, 1.0);
            // At speed 40 a step covers 0.8 units, so the last saved position can fall that far
            // short of the edge; the added 1 covers it.
            EXPECT_GT(last.y + 1.0f, cam.y + half.y) << "ended where it passed the top";
        } else {
            EXPECT_LT(lived, 1.0);
            EXPECT_GT(std::fabs(last.x - cam.x) + 1.0f, half.x) << "ended at the side it moved to";
            EXPECT_EQ(last.x > cam.x, c.angle == 0);
        }
    }
}

TEST_F(MechShieldTest, APieceThatTouchesThePlayerHitsHimAndIsGone) {
    ASSERT_NE(orb, nullptr);
    Player::instance->defenseType = DefenseType::normal;
    Player::instance->transform()->SetPosition({-15.0f, 0.0f, 0.0f});
    h.StepPhysics(2);
    // The piece starts 6 units to the player's left at 30 a second, which is 0.6 a step, so it
    // needs about 10 of the 20 steps below to cross that gap.
    h.Spawn(Consts::Obj::MechShieldPiece, {-21.0f, 1.2f}, {0, 0, 30, 12});
    ASSERT_EQ(LivePieces().size(), 1u);
    const float hp = Player::instance->hp;
    h.StepPhysics(20);
    EXPECT_TRUE(LivePieces().empty());
    EXPECT_LT(Player::instance->hp, hp);
}

TEST_F(MechShieldTest, TheOrbGoesOffWithItsBossAndTheNextBossGetsOnlyItsOwn) {
    ASSERT_NE(orb, nullptr);
    boss->gameObject()->SetActive(false);
    EXPECT_FALSE(orb->go->activeSelf());
    EXPECT_NE(orb->tf->parent(), boss->TF_InHands[0]) << "back in the pool's group";
    // The registry is cleared so the next boss registers afresh, without the entry of the one just
    // switched off.
    AllObjectsInfo::Reset();
    Enemy108* next = Spawn<Enemy108>(74, {0, 1}, {0});
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->SCRT_MechShield, nullptr);
    EXPECT_EQ(next->SCRT_MechShield->SCRT_Parent, next);
    // A count of one rules out both the old orb still being active and a second one spawned for
    // the new boss.
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::MechShield), 1);
}

TEST_F(MechShieldTest, AnOrbForANumberWithoutItsBossIsRefused) {
    ASSERT_NE(orb, nullptr);
    // None of these numbers belongs to the boss from the constructor. Its own orb stays active
    // throughout, so a refused spawn shows as a count that remains at 1.
    for (float n : {-1.0f, 49.0f, 120.0f}) {
        SCOPED_TRACE(n);
        h.Spawn(Consts::Obj::MechShield, {0, 3}, {n});
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::MechShield), 1) << "only the boss's own";
    }
}

}  // namespace
