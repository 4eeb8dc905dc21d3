/*
 * Tests two lightning hazards: a mech that lands, slides and raises an upright line, and a pair
 * that sticks to two surfaces and zaps along the line between them. Each is spawned with an angle,
 * a warning time and a live time, then stepped until it arms, strikes or breaks up. Positions are
 * taken from the camera, because the view's top and sides decide where the mechs bounce, stick or
 * break.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bosses/LightningChainMechSticker.hpp"
#include "bosses/LightningLineMovingMech.hpp"
#include "characters/AttackInfo.hpp"
#include "core/Cam.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/EnemyFixture.hpp"

namespace {

class LightningMechsTest : public EnemyFixture {
public:
    // Keeps the player far from the mechs by default, so that he is not hit; the test that needs a
    // hit moves him back.
    LightningMechsTest() { Player::instance->transform()->SetPosition({-30.0f, 0.0f, 0.0f}); }
    // The angle is in degrees, with 0 to the right and 270 straight down. The 30.9 reaches the
    // attack as power 30, its fraction dropped.
    LightningLineMovingMech* Mech(engine::Vec2 at, float angle, float speed, float warn, float live) {
        return Spawn<LightningLineMovingMech>(Consts::Obj::LightningLineMovingMech, at,
                                              {12, 4, 30.9f, angle, speed, warn, live});
    }
    LightningChainMechSticker* Pair(engine::Vec2 at, float angle, float spread, float warn, float live) {
        return Spawn<LightningChainMechSticker>(Consts::Obj::LightningChainMechSticker, at,
                                                {12, 4, 30.9f, angle, spread, warn, live});
    }
    float CamX() const { return Cam::instance->transform()->position().x; }
    // Heights count from the ground line at 0, so the view's size serves directly as the y of its
    // top.
    float Top() const { return Cam::instance->screenSize.y; }
};

TEST_F(LightningMechsTest, TheLineMechLandsSlidesAndRaisesItsLineAfterTheWarning) {
    // 290 degrees at speed 30 splits into about 10 to the right and 28 down, so the mech lands and
    // still has speed left to slide.
    LightningLineMovingMech* m = Mech({CamX() - 5, 4}, 290, 30, 0.2f, 5);
    ASSERT_NE(m, nullptr);
    const float vx = m->rb->velocity().x;
    EXPECT_GT(vx, 0.0f);
    EXPECT_EQ(m->SCRT_AttackInfo->force, (engine::Vec2{vx, 0})) << "pushes along its travel";
    EXPECT_EQ(m->SCRT_AttackInfo->power, 30);
    EXPECT_FLOAT_EQ(m->SCRT_AttackInfo->time, 0.3f);
    EXPECT_FALSE(m->COL_AttackCol->enabled());
    h.StepPhysics(12);
    EXPECT_FLOAT_EQ(m->tf->position().y, 0.0f) << "landed on the ground line";
    EXPECT_FLOAT_EQ(m->rb->velocity().y, 0.0f);
    EXPECT_FLOAT_EQ(m->rb->velocity().x, vx) << "and slides on";
    EXPECT_TRUE(m->SR_AttackZone->enabled()) << "the warning shows first";
    EXPECT_FALSE(m->COL_AttackCol->enabled());
    h.StepSeconds(0.3);
    EXPECT_FALSE(m->SR_AttackZone->enabled());
    EXPECT_TRUE(m->COL_AttackCol->enabled());
    EXPECT_TRUE(m->SR_LightningLineEffect->enabled());
    EXPECT_FLOAT_EQ(m->TF_LightningLineEffect->localScale().x, m->size.x) << "from the ground to the top of the view";
}

TEST_F(LightningMechsTest, WithNoWarningTheLineRisesTheStepAfterLanding) {
    LightningLineMovingMech* m = Mech({CamX(), 0.5f}, 250, 30, 0, 5);
    ASSERT_NE(m, nullptr);
    int landedAt = -1, liveAt = -1;
    for (int step = 0; step < 10 && liveAt < 0; ++step) {
        h.StepPhysics(1);
        // Exact comparison works because landing puts the mech right on 0 and stops its fall. Only
        // the first such step is kept.
        if (landedAt < 0 && m->tf->position().y == 0.0f && m->rb->velocity().y == 0.0f) landedAt = step;
        if (m->COL_AttackCol->enabled()) liveAt = step;
    }
    ASSERT_GE(landedAt, 0);
    EXPECT_EQ(liveAt, landedAt + 1);
}

TEST_F(LightningMechsTest, TheLineMechBouncesDownOffTheTopOfTheView) {
    // Starts 0.2 below the top and heads up at 60 degrees, so it meets the edge within the two
    // steps.
    LightningLineMovingMech* m = Mech({CamX(), Top() - 0.2f}, 60, 30, 0, 5);
    ASSERT_NE(m, nullptr);
    h.StepPhysics(2);
    EXPECT_LT(m->rb->velocity().y, 0.0f);
    EXPECT_LE(m->tf->position().y, Top());
}

TEST_F(LightningMechsTest, TheLineMechBreaksUpAfterItsLiveTimeOrPastTheSideMovingAway) {
    struct Case {
        const char* what;
        float x, angle, live, seconds;
        bool alive;
    } cases[] = {
        {"live time over", 0, 270, 0.3f, 1.0f, false},
        {"live time 0 ends at the line", 0, 270, 0, 0.2f, false},
        {"still live", 0, 270, 5, 1.0f, true},
        {"past the right side moving away", 6, 0, 5, 0.1f, false},
        {"past the right side coming back", 6, 180, 5, 0.1f, true},
    };
    // In the table an x of 0 means the middle of the view and a positive x the distance beyond
    // this edge. Those rows move at speed 1 for 0.1 seconds, so they stay about 6 outside and only
    // the direction decides.
    const float edge = CamX() + Cam::instance->screenSize.x;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float x = c.x > 0 ? edge + c.x : CamX();
        LightningLineMovingMech* m = Mech({x, c.x > 0 ? 0.0f : 0.1f}, c.angle, c.x > 0 ? 1.0f : 10.0f, 0, c.live);
        ASSERT_NE(m, nullptr);
        // Counted before stepping, so that only pieces from this break-up can raise the number.
        const int pieces = h.ActiveCopies(Consts::Obj::MechBrokenPieces);
        h.StepSeconds(c.seconds);
        EXPECT_EQ(m->go->activeSelf(), c.alive);
        if (!c.alive) {
            EXPECT_GT(h.ActiveCopies(Consts::Obj::MechBrokenPieces), pieces) << "it breaks into pieces";
        }
        // Removes the pieces and a mech that is still alive before the next row.
        h.pool()->DeActiveAllObject();
    }
}

TEST_F(LightningMechsTest, ItsLineStunsThePlayerItRollsInto) {
    Player::instance->transform()->SetPosition({CamX() + 3, 0.0f, 0.0f});
    Player::instance->defenseType = DefenseType::normal;
    const float hp = Player::instance->hp;
    LightningLineMovingMech* m = Mech({CamX() - 3, 0.1f}, 270, 1, 0, 5);
    ASSERT_NE(m, nullptr);
    // Replaces the slow drop with a fast roll toward the player 6 units away; the slight fall lets
    // it land, which raises the line.
    m->rb->SetVelocity({12, -1});
    for (int i = 0; i < 60 && Player::instance->hp >= hp; ++i) h.StepPhysics(1);
    EXPECT_LT(Player::instance->hp, hp);
    EXPECT_GE(h.ActiveCopies(Consts::Obj::LightningStunEffect), 1) << "a lightning stun marks him";
}

TEST_F(LightningMechsTest, AWideVSticksAtTheTopAndOnTheGroundAndTheLineJoinsThem) {
    // The two mechs leave at 145 degrees to either side of 0, so both go left, one up to the top
    // and one down to the ground.
    LightningChainMechSticker* p = Pair({CamX(), 5}, 0, 145, 0.1f, 5);
    ASSERT_NE(p, nullptr);
    h.StepSeconds(0.5);
    const engine::Vec3 a = p->TF_MechStickerList[0]->position(), b = p->TF_MechStickerList[1]->position();
    EXPECT_FLOAT_EQ(a.y, Top());
    EXPECT_FLOAT_EQ(b.y, 0.0f);
    EXPECT_LT(a.x, CamX());
    EXPECT_LT(b.x, CamX());
    const engine::Vec2 mid = (a.xy() + b.xy()) * 0.5f;
    EXPECT_NEAR(p->TF_Anchor->position().x, mid.x, 1e-3f);
    EXPECT_NEAR(p->TF_Anchor->position().y, mid.y, 1e-3f);
    // The collider is as long as the distance between the mechs, so the whole line between them
    // hurts.
    EXPECT_NEAR(p->COL_AttackCol->size().x, (b.xy() - a.xy()).magnitude(), 1e-3f);
    EXPECT_TRUE(p->COL_AttackCol->enabled());
    EXPECT_EQ(p->zapCount, 1);
}

TEST_F(LightningMechsTest, ThePairZapsEvery1_2SecondsOfItsLiveTimeThenBreaksUp) {
    struct Case {
        // The first zap comes at once and the next 1.2 seconds later, so 1.5 seconds hold two and
        // 0.5 holds one. Zero or less gives none, and the pair still breaks up.
        float live;
        int zaps;
    } cases[] = {{1.5f, 2}, {0.0f, 0}, {-1.0f, 0}, {0.5f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.live);
        // Shot straight down and up from the ground: both stick at once.
        LightningChainMechSticker* p = Pair({CamX(), 0.5f}, 270, 10, 0, c.live);
        ASSERT_NE(p, nullptr);
        // A negative live time counts as 0 here, so each row gets at least one full second to
        // stick and break up.
        h.StepSeconds(std::max(c.live, 0.0f) + 1.0);
        EXPECT_EQ(p->zapCount, c.zaps);
        EXPECT_FALSE(p->go->activeSelf());
        h.pool()->DeActiveAllObject();
    }
}

TEST_F(LightningMechsTest, EachZapPushesAlongOneOfTheThreeBands) {
    // Repeated because one call shows only one value. The upper ends are excluded: 219 passes and
    // 220 fails.
    for (int i = 0; i < 300; ++i) {
        const int a = LightningChainMechSticker::ReturnAttackForce();
        EXPECT_TRUE((a >= 320 && a < 360) || (a >= 140 && a < 220)) << a;
    }
}

}  // namespace
