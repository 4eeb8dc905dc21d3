/*
 * Sends one missile up beside two enemies in the same column and back down through both, comparing
 * their hp before the launch, at the top and after the floor. The phases are told apart by the
 * missile's height and by the ground crack it leaves, so they have to be stepped in that order.
 */
#include <gtest/gtest.h>

#include "characters/AttackInfo.hpp"
#include "core/Consts.hpp"
#include "enemies/Enemy1.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "modes/DangerZone.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "weapons/Missile1.hpp"

namespace {

using engine::Vec2;
constexpr int kMissile = Consts::Obj::Missile1;

class Missile1Test : public EnemyFixture {
public:
    Missile1Test() { Player::instance->transform()->SetPosition({-30, 0, 0}); }
    Enemy1* StillEnemy(Vec2 at) { return Hanging<Enemy1>(17, at, {1}); }
    int Live(int kind) { return h.ActiveCopies(kind); }
};

// The battleship's air strike: up out of the picture, a warning, then down through everyone.
TEST_F(Missile1Test, ItFallsThroughEveryFighterBelowAndEndsOnlyAtTheFloor) {
    Enemy1* low = StillEnemy({10, 0});
    Enemy1* high = StillEnemy({10, 8});
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    const float lowHp = low->hp, highHp = high->hp;
    Missile1* m = Spawn<Missile1>(kMissile, {10, -5}, {17, -999, 130, 5});
    ASSERT_NE(m, nullptr);
    // Half of the 130 in the spawn data, pointing down: -130 / 2 = -65.
    EXPECT_FLOAT_EQ(m->SCRT_AttackInfo->force.y, -65.0f) << "(0, -speed / 2)";
    // Rising with its collider off: nobody is hit on the way up.
    for (int i = 0; i < 200 && m->Position2D().y < Missile1::kTopY; ++i) h.StepFrames(1);
    EXPECT_GE(m->Position2D().y, Missile1::kTopY);
    EXPECT_FLOAT_EQ(low->hp, lowHp);
    EXPECT_FLOAT_EQ(high->hp, highHp);
    EXPECT_FALSE(m->col->enabled());
    if (DangerZone::instance) {
        EXPECT_GT(DangerZone::instance->CheckDangerThePos({10, 3}), 0.0f) << "marked where it falls";
    }
    // Taken at the top, so the later comparison covers the whole fall.
    const float x = m->Position2D().x;
    // A ground crack in play is the sign of the impact. If none appears within 150 frames the loop
    // gives up and the check below fails.
    bool floor = false;
    for (int i = 0; i < 150 && !floor; ++i) {
        h.StepFrames(1);
        floor = Live(Consts::Obj::GroundCrack) > 0;
    }
    EXPECT_TRUE(floor);
    EXPECT_LT(high->hp, highHp);
    EXPECT_LT(low->hp, lowHp) << "the first victim did not stop it";
    EXPECT_FLOAT_EQ(m->Position2D().x, x) << "straight down";
    h.StepSeconds(1.2);
    EXPECT_FALSE(m->gameObject()->activeSelf());
}

}  // namespace
