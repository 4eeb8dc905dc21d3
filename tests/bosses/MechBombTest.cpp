/*
 * Explodes bombs in a simulated scene and checks who is hurt, what marks and warnings appear, and
 * how the drone releases them. The bombs come from the fixture's pool with a fuse in seconds, and
 * the tests step the harness past chosen moments before reading health, active copies or colours.
 * Rounds of one loop share the same scene, so leftovers of one round are cleared or switched off
 * before they can affect the next.
 */
#include <gtest/gtest.h>

#include "bosses/MechBomb.hpp"
#include "bosses/MechBombGenerator.hpp"
#include "core/Cam.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "tests/weapons/Victims.hpp"

namespace {

class MechBombTest : public EnemyFixture {
public:
    MechBomb* Bomb(engine::Vec2 at, float fuse, engine::Vec2 v = {}) {
        return Spawn<MechBomb>(Consts::Obj::MechBomb, at, {v.x, v.y, fuse, 100});
    }
};

TEST_F(MechBombTest, TheBlastReachesThePlayerButNeverAnEnemy) {
    struct Case {
        const char* what;
        float playerX;
        bool hurt;
    } cases[] = {{"player out of reach", 14.0f, false}, {"player in reach", 2.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rounds run in one scene, so the registry, health and defence type go back to known
        // values before the player is moved.
        AllObjectsInfo::Reset();
        Player::instance->hp = 100.0f;
        Player::instance->defenseType = DefenseType::normal;
        Player::instance->transform()->SetPosition({c.playerX, 0.0f, 0.0f});
        // The enemy stands 1 unit to the side of the bomb, closer than the player at 2 in the
        // second round, so distance cannot explain its zero hits.
        RecordingEnemy* e = RecordingEnemy::Make(h.scene(), {1.0f, 0.0f}, 0);
        MechBomb* b = Bomb({0.0f, 0.5f}, 0.5f);
        ASSERT_NE(b, nullptr);
        h.StepSeconds(0.7);
        EXPECT_FALSE(b->go->activeSelf()) << "gone in the step it explodes";
        EXPECT_EQ(Player::instance->hp < 100.0f, c.hurt);
        EXPECT_EQ(e->hits, 0);
        e->gameObject()->SetActive(false);
    }
}

TEST_F(MechBombTest, OnlyALowBlastMarksTheGround) {
    Player::instance->transform()->SetPosition({-30.0f, 0.0f, 0.0f});
    for (float y : {1.0f, 3.0f}) {
        SCOPED_TRACE(y);
        // Without this the crack left by the round at height 1 would still be counted in the round
        // at height 3.
        h.pool()->DeActiveAllObject();
        MechBomb* b = Bomb({0.0f, y}, 0.3f);
        ASSERT_NE(b, nullptr);
        // With no gravity the bomb explodes at the height it was given, which is the value under
        // test.
        b->rb->SetGravityScale(0.0f);
        h.StepSeconds(0.4);
        // The 2 only separates the two rounds: 1 must leave a crack and 3 must not.
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::GroundCrack) > 0, y < 2.0f);
        EXPECT_GT(h.ActiveCopies(Consts::Obj::ExplosionEffect2), 0);
    }
}

TEST_F(MechBombTest, TheWarningShowsOneSecondBeforeTheEndOrAfterATenthOfAShortFuse) {
    // Each pair of samples brackets the moment the warning appears. A fuse of 3.5 shows it at 3.5
    // - 1 = 2.5, between 2.4 and 2.6; a fuse of 0.5 shows it at a tenth, 0.05, between 0.03 and
    // 0.08.
    struct Case {
        float fuse, before, after;
    } cases[] = {{3.5f, 2.4f, 2.6f}, {0.5f, 0.03f, 0.08f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuse);
        MechBomb* b = Bomb({0.0f, 6.0f}, c.fuse);
        ASSERT_NE(b, nullptr);
        b->rb->SetGravityScale(0.0f);
        h.StepSeconds(c.before);
        EXPECT_FLOAT_EQ(b->SR_ExplosionZone->color.a, 0.0f);
        h.StepSeconds(c.after - c.before);
        EXPECT_FLOAT_EQ(b->SR_ExplosionZone->color.a, 0.5f);
        b->go->SetActive(false);
    }
}

TEST_F(MechBombTest, TheBombDronePatrolsTheTopAndDropsABombEveryTwoSeconds) {
    MechBombGenerator* drone = MechBombGenerator::Create(h.scene());
    drone->transform()->SetPosition({Cam::instance->transform()->position().x, 5.0f, 0.0f});
    h.StepSeconds(1.9);
    EXPECT_NEAR(drone->transform()->position().y, Cam::instance->screenSize.y, 0.01f) << "along the top edge";
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::MechBomb), 0);
    // The samples at 1.9 and 2.1 s lie on either side of the first drop at 2 s.
    h.StepSeconds(0.2);
    ASSERT_EQ(h.ActiveCopies(Consts::Obj::MechBomb), 1);
    MechBomb* first = nullptr;
    // The list can hold empty slots and switched-off bombs. One copy is active here, so whichever
    // passes the test is the dropped one.
    for (MechBomb* b : AllObjectsInfo::SCRT_MechBomb) {
        if (b && b->go->activeSelf()) first = b;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_LE(first->rb->velocity().y, -49.0f) << "dropped straight down at 50 to 99";
    EXPECT_NEAR(first->rb->velocity().x, 0.0f, 1e-3f);
    EXPECT_EQ(first->SCRT_AttackInfo->power, 100);
    h.StepSeconds(2.0);
    // At 4.1 s the second drop has happened, and a count of 2 also means the first bomb is still
    // live.
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::MechBomb), 2);
}

}  // namespace
