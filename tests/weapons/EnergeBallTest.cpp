/*
 * Places an energy ball between two recording enemies, with a third one out of its range, and
 * checks the hit count at chosen times, the contents of each record and the end of the ball. Both
 * victims must show the same count and the same push, which ties the force to the ball and not to
 * where a victim stands.
 */
#include <gtest/gtest.h>

#include "core/Cam.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "tests/weapons/Victims.hpp"
#include "weapons/EnergeBall.hpp"

namespace {

using engine::Vec2;

class EnergeBallTest : public EnemyFixture {};

// A ball of 3 s hits everything inside it at 0, 0.5, ... 2.5 s, and every hit pushes as its first
// one did, whoever took that first hit.
TEST_F(EnergeBallTest, ItHitsEveryoneInsideAgainEveryHalfSecond) {
    Vec2 at = Cam::instance->tf->position().xy();
    RecordingEnemy* left = RecordingEnemy::Make(h.scene(), at + Vec2{-0.8f, -2}, 4);
    RecordingEnemy* right = RecordingEnemy::Make(h.scene(), at + Vec2{0.8f, -2}, 6);
    RecordingEnemy* outside = RecordingEnemy::Make(h.scene(), at + Vec2{6, -2}, 8);
    // The power 21.9 arrives in the records as 21, cut off and not rounded; the last value is the
    // duration of 3 s.
    EnergeBall* ball = Spawn<EnergeBall>(Consts::Obj::EnergyBall, at + Vec2{0, 0.5f}, {-1, 0, 0, 21.9f, 3});
    ASSERT_NE(ball, nullptr);
    // The times avoid the hit moments themselves. At 0.6 s the hits at 0 and 0.5 s have landed,
    // giving 2; at 2.6 s there are 6, and the count stays there, so no hit comes at 3 s.
    struct Check {
        double at;  // seconds since the spawn
        int hits;   // on each victim inside
    } checks[] = {{0.1, 1}, {0.4, 1}, {0.6, 2}, {1.1, 3}, {1.6, 4}, {2.1, 5}, {2.6, 6}, {2.95, 6}, {3.4, 6}};
    double now = 0.0;
    for (const Check& c : checks) {
        h.StepSeconds(c.at - now);
        now = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_EQ(left->hits, c.hits);
        EXPECT_EQ(right->hits, c.hits);
    }
    EXPECT_EQ(outside->hits, 0);
    EXPECT_FALSE(ball->go->activeSelf()) << "gone at the end of its duration";
    ASSERT_FALSE(left->seen.empty());
    // The left victim's first push is the reference for both victims, so a push worked out per
    // victim would fail on the right one.
    Vec2 first = left->seen.front().force;
    EXPECT_NEAR(first.magnitude(), 10.0f, 1e-3f);
    for (RecordingEnemy* e : {left, right}) {
        for (const Seen& s : e->seen) {
            EXPECT_EQ(s.power, 21);
            EXPECT_EQ(s.kindOfWeapon, 6);
            EXPECT_EQ(s.arrayNumber, -1);
            EXPECT_NEAR(s.force.x, first.x, 1e-4f);
            EXPECT_NEAR(s.force.y, first.y, 1e-4f);
        }
    }
}

}  // namespace
