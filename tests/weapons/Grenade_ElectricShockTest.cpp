/*
 * Drives one electric grenade through its timed stages and its floor contacts. Each test throws a
 * pooled grenade, advances the simulation and then reads its collider, sprites and bounce count.
 * Arming is followed on the game clock, while landings are followed one physics step at a time,
 * because a broken grenade goes back to the pool and its last state has to be caught before that.
 * The player starts 500 units away, so a test has to move it in before the two can meet.
 */
#include <gtest/gtest.h>

#include "core/Sprites.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "weapons/Grenade_ElectricShock.hpp"

namespace {

using engine::Vec2;

// Waits on the game clock rather than on a number of frames, so slow motion just takes more
// frames. The 1e-6 slack absorbs rounding: a sum that lands a hair below end would otherwise cost
// one extra frame.
void StepGameSeconds(GameHarness& h, double seconds) {
    const double end = engine::Time::time + seconds;
    while (engine::Time::time < end - 1e-6) h.StepFrames(1);
}

class ShockGrenadeTest : public EnemyFixture {
public:
    ShockGrenadeTest() {
        Player::instance->showAvoidHintForBegginner = 0;
        Player::instance->transform()->SetPosition({500, 0, 0});
    }
    // In data the second value is the vertical speed, the third the shock time and the fourth the
    // scale of the circle.
    Grenade_ElectricShock* Throw(Vec2 at, std::initializer_list<float> data) {
        return Spawn<Grenade_ElectricShock>(Consts::Obj::Grenade_ElectricShock, at, data);
    }
    static const engine::Sprite* Single(int i) { return Sprites::At(Sprites::instance->singleSpriteList, i); }
};

}  // namespace

TEST_F(ShockGrenadeTest, ArmsAfterEightTenthsAndItsCircleStunsThePlayerWithoutHarm) {
    Player* p = Player::instance;
    p->hp = p->maxHP = 100;
    // Dropped onto the floor: one contact, then it lies still with its circle to come.
    Grenade_ElectricShock* g = Throw({30, 0.36f}, {0, 0, 1.5f, 1});
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->SCRT_AttackInfo->arrayNumber, -999);
    EXPECT_EQ(g->SCRT_AttackInfo->kindOfWeapon, 2000);
    EXPECT_EQ(g->SCRT_AttackInfo->power, 0);
    EXPECT_EQ(g->sr->sprite, Single(2));
    EXPECT_FALSE(g->COL_LightningStunZone->enabled());
    // The waits add up, so the samples fall at about 0.14, 0.64 and 0.84 s after the throw. The
    // collider is off at 0.64 and on at 0.84, which brackets the 0.8 s arming time.
    StepGameSeconds(h, 0.14);
    EXPECT_FLOAT_EQ(g->IMG_AttackZone->color.a, 0.5f) << "the zone blinks on after 0.1 s";
    StepGameSeconds(h, 0.5);
    EXPECT_FLOAT_EQ(g->IMG_AttackZone->color.a, 0.0f);
    EXPECT_EQ(g->sr->sprite, Single(3)) << "armed look";
    EXPECT_FALSE(g->COL_LightningStunZone->enabled());
    StepGameSeconds(h, 0.2);
    ASSERT_TRUE(g->COL_LightningStunZone->enabled());

    // The player walks into the circle lying on the floor.
    int markers = h.ActiveCopies(Consts::Obj::LightningStunEffect);
    // Cleared just before the contact, so the value read afterwards comes from this circle. The
    // accepted range of 1.4 to 1.5 leaves room for a countdown during the three physics steps.
    p->freezingTime = 0;
    p->transform()->SetPosition({g->Position2D().x + 1, 0, 0});
    h.StepPhysics(3);
    EXPECT_GT(p->freezingTime, 1.4f) << "stunned for the shock time";
    EXPECT_LE(p->freezingTime, 1.5f);
    EXPECT_FLOAT_EQ(p->hp, 100) << "the circle never hurts";
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::LightningStunEffect), markers + 1) << "the lightning stun shows";
    EXPECT_EQ(g->SCRT_AttackInfo->kindOfAttack, "LightingStunZone");
}

TEST_F(ShockGrenadeTest, BreaksAtItsSecondFloorContactOrADudAtItsFirst) {
    struct Case {
        const char* what;
        float shock, dropSpeed;
        bool circleBeforeBreak;
    } cases[] = {
        {"a dud breaks at once", 0, -3, false},
        {"two quick bounces break it before it arms", 1.5f, -3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pieces left by the previous case would spoil the exact count of 1 at the end of the
        // loop.
        h.pool()->DeActiveAllObject();
        Grenade_ElectricShock* g = Throw({60, 0.45f}, {0, c.dropSpeed, c.shock, 1});
        ASSERT_NE(g, nullptr);
        // A shock time of 0 starts the count at 1, as if one bounce were already used, so the same
        // break rule ends a dud one contact sooner.
        EXPECT_EQ(g->bounceCount, c.shock == 0 ? 1 : 0);
        bool circle = false;
        // 40 physics steps of 0.02 s make the 0.8 s limit. The collider is sampled after each
        // step, since its state after the return to the pool would not tell whether it had ever
        // been on.
        for (int s = 0; s < 40 && g->gameObject()->activeSelf(); ++s) {
            h.StepPhysics(1);
            circle = circle || g->COL_LightningStunZone->enabled();
        }
        EXPECT_FALSE(g->gameObject()->activeSelf()) << "broken and back in the pool within 0.8 s";
        EXPECT_EQ(circle, c.circleBeforeBreak);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::MechBrokenPieces), 1) << "it went to pieces";
    }
}

TEST_F(ShockGrenadeTest, ACircleStillInTheAirStaysOnUntilTheSecondLanding) {
    // Thrown high: it arms in the air and keeps the circle through its first landing.
    Grenade_ElectricShock* g = Throw({90, 1}, {0, 25, 1.5f, 2});
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->TF_LightningShock->localScale().x, 2.0f) << "the circle takes the size";
    StepGameSeconds(h, 0.9);
    EXPECT_GT(g->Position2D().y, 2.0f);
    EXPECT_TRUE(g->COL_LightningStunZone->enabled());
    int landings = 0;
    for (int s = 0; s < 400 && g->gameObject()->activeSelf(); ++s) {
        // A landing is recognised by the count changing within a single step, so the circle is
        // checked in the very step of the contact.
        int before = g->bounceCount;
        h.StepPhysics(1);
        if (g->bounceCount != before) {
            ++landings;
            EXPECT_TRUE(g->COL_LightningStunZone->enabled());
        }
    }
    // The landing that breaks the grenade does not show up as a change of bounceCount, so two
    // landings give a count of 1 here.
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(g->gameObject()->activeSelf());
}
