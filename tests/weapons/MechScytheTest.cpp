/*
 * Plays spawned scythes through physics steps and checks when the collider goes on and off, what
 * attack record each cut hands to a victim, and how the running kind moves. A special value in the
 * spawn data picks the kind: with 0 the scythe stays where it was put, with 1 it bounces across
 * the view. Times are read from the game clock, counted from the spawn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "tests/weapons/AdvancedPowerFixture.hpp"
#include "weapons/MechScythe.hpp"

namespace {

class MechScytheTest : public AdvancedPowerFixture {
public:
    MechScythe* Scythe(engine::Vec2 at, float special, float power = 80) {
        return Spawn<MechScythe>(Consts::Obj::WindCutter, at, {13, special, power});
    }
};

TEST_F(MechScytheTest, CutsFromTheOpeningUntilItBreaksThenVanishes) {
    struct Case {
        float special;
        double live, breaks;
    } cases[] = {{0, 1.7, 7.0}, {1, 1.2, 10.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.special);
        h.pool()->DeActiveAllObject();
        const engine::Vec2 at = CamPos() + engine::Vec2{0, 12};
        MechScythe* s = Scythe(at, c.special);
        ASSERT_NE(s, nullptr);
        const double start = engine::Time::time;
        // -1 means not seen yet, so each moment is stored once, at the first step that shows it.
        // The 14 s limit ends the loop if the scythe stays, since the longer case should be gone
        // at 10 + 1.5 = 11.5 s.
        double liveAt = -1, brokeAt = -1, goneAt = -1;
        while (goneAt < 0 && engine::Time::time < start + 14) {
            h.StepPhysics(1);
            const double t = engine::Time::time - start;
            if (liveAt < 0 && s->col->enabled()) liveAt = t;
            // The collider is off before the opening too, so a break counts only once it has been
            // seen on. Without that condition the first step would pass for the break.
            if (liveAt >= 0 && brokeAt < 0 && !s->col->enabled()) brokeAt = t;
            if (!s->go->activeSelf()) goneAt = t;
            if (c.special == 0) {
                EXPECT_LT((s->Position2D() - at).magnitude(), 1e-3f) << "it never moves";
            }
        }
        EXPECT_NEAR(liveAt, c.live, 0.05);
        EXPECT_NEAR(brokeAt, c.breaks, 0.05);
        EXPECT_NEAR(goneAt, c.breaks + 1.5, 0.06);
    }
}

TEST_F(MechScytheTest, EveryCutTakesAFreshPowerAndTheRecordFallsEachSecond) {
    const engine::Vec2 at = CamPos() + engine::Vec2{0, 12};
    MechScythe* s = Scythe(at, 0, 80);
    ASSERT_NE(s, nullptr);
    StepGameSeconds(1.8);
    ASSERT_TRUE(s->col->enabled());
    EXPECT_EQ(s->SCRT_AttackInfo->power, 80 - 10) << "one second's fall before any cut";

    RecordingEnemy* e = RecordingEnemy::Make(h.scene(), at + engine::Vec2{3, -1}, 0);
    StepGameSeconds(1.0);
    // 1.0 s at one touch per 0.15 s gives six or seven hits, and the bounds leave one to spare on
    // either side.
    ASSERT_GE(e->hits, 5) << "touched anew every 0.15 s while inside";
    EXPECT_LE(e->hits, 8);
    for (const Seen& cut : e->seen) {
        EXPECT_GE(cut.power, 30);
        EXPECT_LE(cut.power, 79);
        EXPECT_EQ(cut.kindOfAttack, "AttackZone");
        EXPECT_EQ(cut.arrayNumber, -1);
        EXPECT_NEAR(cut.force.magnitude(), 40.0f, 1e-3f) << "the angle code is resolved into a push of 40";
    }
}

TEST_F(MechScytheTest, TheRunnerBouncesRightFasterAtEachLandingAndTurnsAtTheEdge) {
    Player::instance->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    h.StepFrames(2);
    const float right = CamPos().x + Cam::instance->screenSize.x;
    MechScythe* s = Scythe(CamPos() + engine::Vec2{-15, 12}, 1);
    ASSERT_NE(s, nullptr);
    float fastest = 0.0f, maxX = -1e9f;
    bool turned = false;
    // 450 steps of 0.02 s give it 9 s to turn. The loop also ends with the power, which leaves
    // turned false and fails the test.
    for (int i = 0; i < 450 && s->powerON; ++i) {
        h.StepPhysics(1);
        const engine::Vec2 v = s->rb->velocity();
        fastest = std::max(fastest, v.x);
        maxX = std::max(maxX, s->Position2D().x);
        if (v.x < 0.0f) {
            turned = true;
            EXPECT_LE(v.x, -20.0f + 1e-3f) << "it turns back with at least 20";
            break;
        }
    }
    EXPECT_GT(fastest, 10.0f) << "it gains speed at its landings";
    EXPECT_LT(fastest, 55.0f) << "never beyond 50 plus one landing";
    EXPECT_TRUE(turned);
    EXPECT_LT(maxX, right) << "it turns inside the view";
}

}  // namespace
