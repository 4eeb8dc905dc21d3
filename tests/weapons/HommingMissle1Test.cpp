/*
 * Follows a homing missile from launch through its flight phases to the different ways it can end.
 * Each shot puts earlier missiles away, launches a fresh one with or without a target, and then
 * samples speed, turn rate and heading at chosen game times. A missile that has ended can remain
 * an active object while its smoke fades, so the tests recognise the end by its image, collider
 * and velocity and check the return to the pool separately.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/AttackInfo.hpp"
#include "core/Consts.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "modes/MechSideWallController.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "weapons/HomingSteer.hpp"
#include "weapons/HommingMissle1.hpp"

namespace {

using engine::Vec2;
constexpr int kMissile = Consts::Obj::HommingMissle1;

float HeadingOf(Vec2 v) { return engine::Mathf::NormalizeAngle(HomingSteer::AngleOf(v)); }

class HommingMissle1Test : public EnemyFixture {
public:
    HommingMissle1Test() { Player::instance->transform()->SetPosition({0, 0, 0}); }

    HommingMissle1* Fire(Vec2 at, float angle, float speed, float turn, engine::Transform* target) {
        h.PutAwayCopies(kMissile);
        // The list carries angle, speed and turn in its third, fourth and last slots. The target
        // may be null, in which case the missile has nothing given to chase.
        engine::GameObject* go = h.SpawnCopy(kMissile, at, {12, 3, angle, speed, 10, turn}, target);
        return go ? go->GetComponent<HommingMissle1>() : nullptr;
    }
    int Live(int kind) { return h.ActiveCopies(kind); }
    // Game seconds.
    void Run(double seconds) {
        const double end = engine::Time::time + seconds;
        while (engine::Time::time < end - 1e-6) h.StepFrames(1);
    }
    // All three signs have to hold together. The exact comparison with 0 is intended: a missile
    // that merely crawls, like the one launched at speed 1 below, must not count as ended.
    static bool Ended(const HommingMissle1& m) {
        return !m.GO_IMG_HommingMissle1->enabled() && !m.col->enabled() && m.rb->velocity().magnitude() == 0.0f;
    }
};

// Speed 35, launched straight up with the player far to the right: straight, a hard turn, the chase.
TEST_F(HommingMissle1Test, ItFliesStraightThenTurnsHardThenChasesFaster) {
    // A bare object serves as the aim, so the missile has nothing to hit there and the chase can
    // be measured undisturbed. At height 6 its aim point 2 units above is level with the launch
    // height of 8.
    engine::GameObject* aim = h.scene().CreateGameObject("Aim");
    aim->transform()->SetPosition({80, 6, 0});
    HommingMissle1* m = Fire({0, 8}, 90, 35, 1, aim->transform());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->targetTag, "Player");
    EXPECT_FLOAT_EQ(m->defaultRotationSpeed, 35 * 0.05f);
    // Both values fit 0.7 - speed / 100, so a faster missile starts its hard turn sooner.
    EXPECT_FLOAT_EQ(HommingMissle1::StraightSeconds(35), 0.35f);
    EXPECT_FLOAT_EQ(HommingMissle1::StraightSeconds(17), 0.53f);
    // The samples at 0.3, 0.5 and 1.0 s each fall in a different phase, the first change coming at
    // 0.35 s for this speed. The base turn rate is 35 x 0.05 = 1.75, and the hard turn uses five
    // times that, 8.75.
    Run(0.3);
    EXPECT_NEAR(m->rb->velocity().magnitude(), 35.0f, 0.01f);
    EXPECT_NEAR(HeadingOf(m->rb->velocity()), 90.0f, 0.01f) << "straight on";
    Run(0.2);
    EXPECT_NEAR(m->rb->velocity().magnitude(), 0.6f * 35, 0.01f) << "the hard turn is slow";
    EXPECT_FLOAT_EQ(m->rotationSpeed, 5 * m->defaultRotationSpeed);
    const float turning = HeadingOf(m->rb->velocity());
    EXPECT_LT(turning, 80.0f) << "turning toward the aim on its right";
    Run(0.5);
    EXPECT_NEAR(m->rb->velocity().magnitude(), 1.4f * 35, 0.01f) << "the chase";
    EXPECT_FLOAT_EQ(m->rotationSpeed, m->defaultRotationSpeed);
    EXPECT_NEAR(m->fixedTargetPos.x, 80.0f, 1e-4f);
    EXPECT_NEAR(m->fixedTargetPos.y, 8.0f, 1e-4f) << "2 above its target";
}

TEST_F(HommingMissle1Test, OnThePlayerItExplodesWithItsVelocityAsTheKnock) {
    Player* p = Player::instance;
    const float hp = p->hp;
    // Launched level from 6 units to the left of the centre bone, the missile flies right into the
    // body, so a knock taken from its velocity has to have a positive x.
    Vec2 chest = p->TF_CenterBone->position().xy();
    HommingMissle1* m = Fire(chest + Vec2{-6, 0}, 0, 60, 1, p->tf);
    ASSERT_NE(m, nullptr);
    const int blasts = Live(Consts::Obj::ExplosionEffect4);
    for (int i = 0; i < 30 && !Ended(*m); ++i) h.StepFrames(1);
    EXPECT_TRUE(Ended(*m));
    EXPECT_LT(p->hp, hp);
    EXPECT_GT(m->SCRT_AttackInfo->force.x, 0.0f) << "written at the contact";
    EXPECT_GT(Live(Consts::Obj::ExplosionEffect4), blasts);
    Run(1.1);
    EXPECT_FALSE(m->gameObject()->activeSelf()) << "back in the pool once the smoke faded";
}

TEST_F(HommingMissle1Test, WhereItEndsOnItsOwn) {
    // The field seconds limits how long an ending may take. Falling from height 6 at 30 units/s
    // needs about 0.2 s of its 0.6 s, while the last case leaves only 0.1 s beyond the 7 s life.
    struct Case {
        const char* what;
        Vec2 from;
        float angle, speed;
        bool walls;
        double seconds;
        bool crack;  // the ground burst
        bool blast;  // any explosion
    } cases[] = {
        {"into the ground", {20, 6}, -90, 30, false, 0.6, true, true},
        {"at an arena wall", {35, 20}, 0, 60, true, 0.6, false, true},
        {"far off the screen", {20, 30}, 90, 60, false, 2.0, false, false},
        {"after its 7 s life", {20, 10}, 90, 1, false, 7.1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.walls) MechSideWallController::instance->Init(true, -40, 40, 0.5f, 60);
        h.pool()->DeActiveAllObject();
        HommingMissle1* m = Fire(c.from, c.angle, c.speed, 1, nullptr);
        ASSERT_NE(m, nullptr);
        int cracks = 0, blasts = 0;
        const double end = engine::Time::time + c.seconds;
        while (engine::Time::time < end && !Ended(*m)) {
            h.StepFrames(1);
            // Peaks are kept because an effect can go back to the pool while the loop still runs,
            // and a count taken at the end could miss it.
            cracks = std::max(cracks, Live(Consts::Obj::GroundCrack));
            blasts = std::max(blasts, Live(Consts::Obj::ExplosionEffect4));
        }
        EXPECT_TRUE(Ended(*m));
        EXPECT_EQ(cracks > 0, c.crack);
        EXPECT_EQ(blasts > 0, c.blast);
        if (c.walls) {
            // At 60 units/s a physics step of 0.02 s covers 1.2 units, so the wall at 40 may be
            // noticed slightly late; 41.5 allows for one such step.
            EXPECT_LE(m->tf->position().x, 41.5f) << "at the wall, not past it";
            // The controller is shared, so its limits are pushed out to a billion units again, or
            // the following cases would meet walls at 40.
            MechSideWallController::instance->Init(false, -1000000000.0f, 1000000000.0f, 0.5f, 60);
        }
    }
}

}  // namespace
