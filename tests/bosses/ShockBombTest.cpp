/*
 * Checks a thrown electric bomb: the attack record it starts with, its bounces off floor, top,
 * sides and arena walls, its burst and its stun on a player. Bomb() spawns one from a positional
 * list of numbers, a few physics steps carry it into a boundary, and the test reads the velocity,
 * the record's force and whether the object is still active. Two rules run through the cases: a
 * bounce after the bounce time is a burst, and without gravity a bounce in time makes the force
 * follow the new velocity.
 */
#include <gtest/gtest.h>

#include "bosses/ElectricShockCircleBullet.hpp"
#include "characters/AttackInfo.hpp"
#include "core/Cam.hpp"
#include "core/RealTimeData.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "modes/MechSideWallController.hpp"
#include "tests/support/EnemyFixture.hpp"

namespace {

constexpr int kBomb = Consts::Obj::ElectricShockCircleBullet;

class ShockBombTest : public EnemyFixture {
public:
    // Keeps the player well left of the middle of the view, so he does not get in the way of bombs
    // meant for floor, top or side. The stun test moves him into the path.
    ShockBombTest() { Player::instance->transform()->SetPosition({-30.0f, 0.0f, 0.0f}); }
    // The list is read by position, so its order must hold. Of the fixed entries, 3 comes back as
    // arrayNumber, 20.7 as power 20 and 0.3 as time; sides is 1 or 0 and becomes the bounceSides
    // flag. A bounceTime below zero means that the time is over from the start.
    ElectricShockCircleBullet* Bomb(engine::Vec2 at, engine::Vec2 v, float bounceTime, float gravity = 0,
                                    float sides = 1, float shockSize = 0.5f) {
        return Spawn<ElectricShockCircleBullet>(kBomb, at,
                                                {12, 3, gravity, bounceTime, 20.7f, v.x, v.y, 0.3f, shockSize, sides});
    }
    float CamX() const { return Cam::instance->transform()->position().x; }
};

TEST_F(ShockBombTest, StartsWithItsRecordCircleAndSpin) {
    ElectricShockCircleBullet* b = Bomb({0, 6}, {-12, 4}, 1.5f, 0, 1, 0.5f);
    ASSERT_NE(b, nullptr);
    const AttackInfo& a = *b->SCRT_AttackInfo;
    EXPECT_EQ(a.power, 20) << "truncated toward zero";
    EXPECT_EQ(a.arrayNumber, 3);
    EXPECT_EQ(a.kindOfWeapon, 2000);
    EXPECT_FLOAT_EQ(a.time, 0.3f);
    EXPECT_FLOAT_EQ(a.chance, 100.0f);
    EXPECT_EQ(a.type, 1);
    EXPECT_EQ(a.force, (engine::Vec2{-12, 4})) << "without gravity the push is the flight";
    EXPECT_FLOAT_EQ(b->TF_LightningShock->localScale().x, 0.5f);
    EXPECT_TRUE(b->COL_LightningStunZone->enabled());
    EXPECT_LE(b->rb->angularVelocity(), -500.0f) << "moving left it spins the other way";
    // The spin is only bounded, between 500 and 1000 in size, and its sign is that of the sideways
    // velocity: negative for -12 here, positive for +12 below.
    EXPECT_GE(b->rb->angularVelocity(), -1000.0f);
    EXPECT_TRUE(b->bounceSides);

    ElectricShockCircleBullet* g = Bomb({0, 6}, {12, 4}, 1.5f, 1.0f, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->SCRT_AttackInfo->force, (engine::Vec2{0, 0})) << "a falling bomb carries no push";
    EXPECT_GE(g->rb->angularVelocity(), 500.0f);
    EXPECT_FALSE(g->bounceSides);
}

TEST_F(ShockBombTest, BouncesUntilItsTimeAndBurstsAtTheFirstBounceAfter) {
    const float top = Cam::instance->screenSize.y * 0.92f;
    // screenSize.x is added to the camera's centre, so it serves as a half width. A case starting
    // 0.1 before this line at speed 20 crosses it in 0.005 seconds, well within the three steps.
    const float right = CamX() + Cam::instance->screenSize.x - 1.5f;
    struct Case {
        const char* what;
        engine::Vec2 at, v;
        float bounceTime, gravity, sides;
        bool alive;
        engine::Vec2 signs;  // of the velocity afterwards (0: not checked)
        bool forceFollows;
    } cases[] = {
        {"floor bounce in time", {0, 1.3f}, {3, -20}, 5, 0, 1, true, {1, 1}, true},
        {"floor after its time bursts", {0, 1.3f}, {3, -20}, -0.01f, 0, 1, false, {}, false},
        {"top bounce in time", {0, top - 0.1f}, {3, 20}, 5, 0, 1, true, {1, -1}, true},
        {"top after its time bursts", {0, top - 0.1f}, {3, 20}, -0.01f, 0, 1, false, {}, false},
        {"side bounce 1.5 inside the view", {right - 0.1f, 6}, {20, 0}, 5, 0, 1, true, {-1, 0}, true},
        {"no side bounce without the flag", {right - 0.1f, 6}, {20, 0}, 5, 0, 0, true, {1, 0}, false},
        {"no side burst without the flag", {right - 0.1f, 6}, {20, 0}, -0.01f, 0, 0, true, {1, 0}, false},
        {"with gravity: no top bounce", {0, top - 0.1f}, {3, 20}, 5, 1, 1, true, {1, 1}, false},
        {"with gravity: floor bounce, no push", {0, 1.3f}, {3, -20}, 5, 1, 1, true, {1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ElectricShockCircleBullet* b = Bomb(c.at, c.v, c.bounceTime, c.gravity, c.sides);
        ASSERT_NE(b, nullptr);
        h.StepPhysics(3);
        // An expired bomb bursts only at a boundary that would have bounced it: without the side
        // flag it flies on past the same line with its time over.
        EXPECT_EQ(b->go->activeSelf(), c.alive);
        if (c.alive) {
            const engine::Vec2 v = b->rb->velocity();
            if (c.signs.x != 0) {
                EXPECT_EQ(v.x > 0 ? 1.0f : -1.0f, c.signs.x);
            }
            if (c.signs.y != 0) {
                EXPECT_EQ(v.y > 0 ? 1.0f : -1.0f, c.signs.y);
            }
            // After a gravity-free bounce the record must hold the turned velocity, or the bomb
            // would push its victim the way it flew before.
            if (c.forceFollows) {
                EXPECT_EQ(b->SCRT_AttackInfo->force, v);
            }
            if (c.gravity != 0) {
                EXPECT_EQ(b->SCRT_AttackInfo->force, (engine::Vec2{0, 0}));
            }
        }
        // Clears bombs that survived, so they do not fly on into the next case.
        h.pool()->DeActiveAllObject();
    }
}

TEST_F(ShockBombTest, TheBurstingFloorBounceStillCracksTheGroundAndLeavesPieces) {
    // Taken beforehand so that exactly one new crack can be proved.
    const int cracks = h.ActiveCopies(Consts::Obj::GroundCrack);
    // With the time already over, the first floor contact is both bounce and burst, and the burst
    // must not skip the floor's own effects.
    ElectricShockCircleBullet* b = Bomb({0, 1.3f}, {0, -20}, -0.01f);
    ASSERT_NE(b, nullptr);
    h.StepPhysics(3);
    EXPECT_FALSE(b->go->activeSelf());
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::GroundCrack), cracks + 1);
    EXPECT_GE(h.ActiveCopies(Consts::Obj::MechBrokenPieces), 1);
    EXPECT_GE(h.ActiveCopies(Consts::Obj::ExplosionEffect4), 1);
}

TEST_F(ShockBombTest, ItsCircleStunsThePlayerItFliesThrough) {
    Player::instance->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Player::instance->defenseType = DefenseType::normal;
    const float hp = Player::instance->hp;
    // Starting 6 to the left at speed 15, the bomb reaches the player's x after 0.4 seconds; its
    // long bounce time rules out a burst on the way.
    ElectricShockCircleBullet* b = Bomb({-6, 2.5f}, {15, 0}, 5);
    ASSERT_NE(b, nullptr);
    h.StepPhysics(30);
    EXPECT_LT(Player::instance->hp, hp);
    EXPECT_GE(h.ActiveCopies(Consts::Obj::LightningStunEffect), 1) << "a lightning stun marks him";
    EXPECT_TRUE(b->go->activeSelf()) << "a character does not end its flight";
}

TEST_F(ShockBombTest, InTheArenaItIsPutBackInsideTheWalls) {
    RealTimeData::kindOfStage = Consts::Stage::BattleShipAttack;
    ASSERT_NE(MechSideWallController::instance, nullptr);
    MechSideWallController::instance->Init(true, -40, 40, 0.5f, 60);
    // The side flag is off, so only the wall can turn the bomb. It starts 1 beyond the wall at -40
    // and must come back to about -38, that is 2 inside.
    ElectricShockCircleBullet* b = Bomb({-41, 6}, {-10, 0}, 5, 0, 0);
    ASSERT_NE(b, nullptr);
    h.StepPhysics(2);
    EXPECT_NEAR(b->tf->position().x, -38.0f, 0.5f);
    EXPECT_GT(b->rb->velocity().x, 0.0f);
    EXPECT_EQ(b->SCRT_AttackInfo->force, (engine::Vec2{-10, 0})) << "the wall leaves the push as it was";
    // Turns the walls off again and moves their bounds a billion units out, where no bomb gets.
    MechSideWallController::instance->Init(false, -1000000000.0f, 1000000000.0f, 0.5f, 60);
}

}  // namespace
