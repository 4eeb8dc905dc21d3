/*
 * Checks how a lightning ball bounces, bursts, leaves the view and passes through characters, and
 * when an electric circle shocks the player. Border positions are computed from the camera at run
 * time, with screenSize taken as the distance from the centre to the edge, so balls can be placed
 * just short of a limit. The tests then run a few physics steps and look at the direction of
 * flight, the active flag or the hp. Objects come from a shared pool, so what a pass leaves active
 * is switched off before the next one.
 */
#include <gtest/gtest.h>

#include "core/Cam.hpp"
#include "enemies/Enemy1.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "weapons/ElectricCircle.hpp"
#include "weapons/LightningBall.hpp"

namespace {

class LightningBallTest : public EnemyFixture {
public:
    // The switches ground, pass and sides travel as floats in the launch list, 1 for on and 0 for
    // off. The bounce time limits the top and side bounces but not the one on the ground.
    LightningBall* Ball(engine::Vec2 at, engine::Vec2 v, float ground, float pass, float sides, float bounceTime,
                        float layer = 13) {
        return Spawn<LightningBall>(Consts::Obj::LightningBall, at,
                                    {layer, -1, 10, v.x, v.y, 0, 0, ground, pass, sides, bounceTime});
    }
    engine::Vec2 CamPos() const { return Cam::instance->transform()->position().xy(); }
};

TEST_F(LightningBallTest, BouncesOnTheGroundAlwaysButOffTheTopAndSidesOnlyInItsTime) {
    Player::instance->transform()->SetPosition({-30.0f, 0.0f, 0.0f});
    const float top = Cam::instance->screenSize.y * 0.92f;
    // The side bounce is expected 1.5 units inside the edge. A ball starts 0.2 short of that and
    // covers 20 x 0.02 = 0.4 units per step, so it crosses the line in its first step.
    const float right = CamPos().x + Cam::instance->screenSize.x - 1.5f;
    struct Case {
        const char* what;
        engine::Vec2 at, v;
        float ground, sides, bounceTime;
        bool alive;
        // A sign of 0 means that axis is not checked, as for the sideways speed of a ball that
        // just bounces up from the ground.
        int signX, signY;  // of the velocity afterwards
    } cases[] = {
        {"ground bounce", {0, 1.5f}, {0, -20}, 1, 0, 0, true, 0, 1},
        {"bursts on the ground", {0, 1.5f}, {0, -20}, 0, 0, 0, false, 0, 0},
        {"top bounce in its time", {0, top - 0.2f}, {0, 20}, 1, 0, 5, true, 0, -1},
        {"no top bounce with bounce time 0", {0, top - 0.2f}, {0, 20}, 1, 0, 0, true, 0, 1},
        {"side bounce in its time", {right - 0.2f, 5}, {20, 0}, 1, 1, 5, true, -1, 0},
        {"no side bounce without the flag", {right - 0.2f, 5}, {20, 0}, 1, 0, 5, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LightningBall* b = Ball(c.at, c.v, c.ground, 0, c.sides, c.bounceTime);
        ASSERT_NE(b, nullptr);
        // Six steps are 0.12 s, or 2.4 units at speed 20: enough to reach the border and show the
        // new direction, and far less than the bounce time of 5.
        h.StepPhysics(6);
        EXPECT_EQ(b->go->activeSelf(), c.alive);
        if (c.alive) {
            engine::Vec2 v = b->rb->velocity();
            if (c.signX != 0) {
                EXPECT_EQ(v.x > 0 ? 1 : -1, c.signX);
            }
            if (c.signY != 0) {
                EXPECT_EQ(v.y > 0 ? 1 : -1, c.signY);
            }
        }
        b->go->SetActive(false);
    }
}

TEST_F(LightningBallTest, EndsOnlyFarPastTheSideOfTheView) {
    Player::instance->transform()->SetPosition({-30.0f, 0.0f, 0.0f});
    const float edge = CamPos().x + Cam::instance->screenSize.x;
    // The ball barely moves and side bounces are off, so its distance from the edge is set by the
    // test alone. It survives at 10 units and is gone at 25, which puts the margin somewhere
    // between.
    LightningBall* b = Ball({edge + 10.0f, 5}, {0.01f, 0}, 1, 0, 0, 0);
    ASSERT_NE(b, nullptr);
    h.StepPhysics(3);
    EXPECT_TRUE(b->go->activeSelf()) << "10 past the side is within its margin";
    b->tf->SetPosition({edge + 25.0f, 5, 0});
    h.StepPhysics(3);
    EXPECT_FALSE(b->go->activeSelf());
}

TEST_F(LightningBallTest, PassesThroughCharactersHittingEachOrEndsAtTheFirst) {
    for (float pass : {1.0f, 0.0f}) {
        SCOPED_TRACE(pass);
        Enemy1* e = Spawn<Enemy1>(17, {6, 1}, {0});
        ASSERT_NE(e, nullptr);
        Still(*e);
        Put(*e, {.enemyX = 6.0f, .playerX = -30.0f});
        float hp = e->hp;
        LightningBall* b = Ball({0, 1.8f}, {25, 0}, 1, pass, 0, 0);
        ASSERT_NE(b, nullptr);
        // 25 steps at 25 units/s cover 12.5 units, so a passing ball is well beyond the enemy at 6
        // by then. The hit has to land in both modes; just the ball's survival differs.
        h.StepPhysics(25);
        EXPECT_LT(e->hp, hp) << "the hurt box takes the ball's hit";
        EXPECT_EQ(b->go->activeSelf(), pass != 0.0f);
        b->go->SetActive(false);
        e->gameObject()->SetActive(false);
        // Without the reset the second pass would start with the first enemy still registered.
        AllObjectsInfo::Reset();
    }
}

TEST_F(LightningBallTest, TheElectricCircleShocksOnlyALivePlayerInsideIt) {
    struct Case {
        const char* what;
        float playerX, playerHp;
        bool hurt;
    } cases[] = {
        {"inside", 1.0f, 100.0f, true},
        {"outside", 12.0f, 100.0f, false},
        {"dead", 1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player::instance->transform()->SetPosition({c.playerX, 0.0f, 0.0f});
        // Set anew for each case because a shock lowers the hp. The dead case starts at 0, so hurt
        // would mean going below zero.
        Player::instance->hp = c.playerHp;
        Player::instance->defenseType = DefenseType::normal;
        ElectricCircle* e = Spawn<ElectricCircle>(Consts::Obj::ElectricCircle, {0, 1}, {10, 1});
        ASSERT_NE(e, nullptr);
        // With a range of 4 the player at 1 is clearly inside and the one at 12 clearly outside.
        EXPECT_FLOAT_EQ(e->attackRange, 4.0f);
        h.StepSeconds(1.0);
        EXPECT_EQ(Player::instance->hp < c.playerHp, c.hurt);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::LightningStunEffect) > 0, c.hurt)
            << "the marker shows on the shocked player";
        EXPECT_FALSE(e->go->activeSelf()) << "gone after its charge and half a second of shocks";
        // The next case asks whether any marker is active, so one left from this case would make
        // an unhurt player look shocked.
        for (int i = 0; i < h.BuildPool().Prefabs[Consts::Obj::LightningStunEffect].amount; ++i)
            h.Copy(Consts::Obj::LightningStunEffect, i)->SetActive(false);
    }
}

}  // namespace
