/*
 * Follows a slam ball from its spawn near the floor, up towards the top of the view and down to
 * height 0, where the impact stuns enemies and starts a fountain of homing balls. Both tests step
 * until the height reaches 0 and then read the result: one looks at the hits each kind of enemy
 * took, the other polls a counter of switched-on homing balls until the slam ball leaves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/OnTheFloorSensor.hpp"
#include "tests/weapons/AdvancedPowerFixture.hpp"
#include "weapons/HommingMagic2.hpp"
#include "weapons/MechStunBall_HitGround.hpp"

namespace {

class MechStunBallTest : public AdvancedPowerFixture {};

TEST_F(MechStunBallTest, SlamsFromTheTopOfTheViewAndStunsOnlyLiveGroundedEnemiesInView) {
    Player::instance->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    h.StepFrames(2);
    const engine::Vec2 cam = CamPos();
    // Used as the distance from the camera's centre to the side edge. An enemy 1.5 past that edge
    // still has to be stunned, one 4 past it must not be.
    const float half = Cam::instance->screenSize.x;
    struct Who {
        const char* what;
        float x, y;
        bool grounded;
        float hp;
        bool stunned;
    } who[] = {
        {"grounded in view", cam.x + 5, 0, true, 1, true},
        {"grounded just past the edge", cam.x + half + 1.5f, 0, true, 1, true},
        {"grounded far past the edge", cam.x - half - 4, 0, true, 1, false},
        {"in the air", cam.x - 5, 8, false, 1, false},
        {"dead", cam.x + 8, 0, true, 0, false},
    };
    std::vector<RecordingEnemy*> enemies;
    for (size_t i = 0; i < std::size(who); ++i) {
        RecordingEnemy* e = RecordingEnemy::Make(h.scene(), {who[i].x, who[i].y}, static_cast<int>(i));
        e->SCRT_OnTheFloorSensor->onTheFloorFlag = who[i].grounded;
        // Life is set in the registry row, not on the fighter itself, so the dead case depends on
        // the ball reading that row.
        AllObjectsInfo::enemy[i].hp = who[i].hp;
        enemies.push_back(e);
    }

    MechStunBall_HitGround* b =
        Spawn<MechStunBall_HitGround>(Consts::Obj::MechStunBall_HitGround, {cam.x, 2}, {0, 30, 1.5f});
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::BrokenEquip), 3) << "three metal pieces at the burst";
    float highest = 0.0f;
    int steps = 0;
    while (b->Position2D().y > 0.0f && steps++ < 200) {
        highest = std::max(highest, b->Position2D().y);
        // Checked before the step, because the step that brings the ball to the floor is also the
        // one that stuns.
        for (RecordingEnemy* e : enemies) EXPECT_EQ(e->hits, 0) << "no stun before the impact";
        h.StepPhysics(1);
    }
    // The peak has to lie between 0.75 and 1 times this height, so between 0.6 and 0.8 of the
    // view's size.
    const float end = Cam::instance->screenSize.y * 0.8f;
    EXPECT_LE(highest, end) << "it heads for 0.8 of the view's top";
    EXPECT_GT(highest, 0.75f * end);
    EXPECT_FLOAT_EQ(b->Position2D().y, 0.0f);
    for (size_t i = 0; i < std::size(who); ++i) {
        SCOPED_TRACE(who[i].what);
        // An assert, because last() is read below and needs at least one recorded hit.
        ASSERT_EQ(enemies[i]->hits, who[i].stunned ? 1 : 0);
        if (!who[i].stunned) continue;
        const Seen& s = *enemies[i]->last();
        EXPECT_EQ(s.kindOfAttack, "ShockStunZone");
        EXPECT_EQ(s.power, 0) << "the stun takes no hp";
        EXPECT_FLOAT_EQ(s.time, 1.5f);
        EXPECT_FLOAT_EQ(s.chance, 100.0f);
        EXPECT_EQ(s.arrayNumber, -1);
    }
}

TEST_F(MechStunBallTest, SendsUpTwentyHomingBallsEvenWithNoEnemyThenGoes) {
    Player::instance->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    for (float special : {0.0f, 1.0f}) {
        SCOPED_TRACE(special);
        MechStunBall_HitGround* b =
            Spawn<MechStunBall_HitGround>(Consts::Obj::MechStunBall_HitGround, {0, 2}, {special, 30, 1.5f});
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->specialSkillON, special == 1.0f);
        // The halves a large ball splits into are its own doing, not the fountain's.
        Activations balls(h, Consts::Obj::HommingMagic2, [&](engine::GameObject& go) {
            const HommingMagic2* m = go.GetComponentInChildren<HommingMagic2>();
            return m && m->kindOfAttack == (special == 1.0f ? 1 : 0);
        });
        int steps = 0;
        while (b->Position2D().y > 0.0f && steps++ < 200) h.StepPhysics(1);
        balls.Poll();
        EXPECT_EQ(balls.count, 1) << "the first ball at the impact";
        double impact = engine::Time::time;
        // The first ball leaves at 0 s and the 20th at 19 * 0.2 = 3.8 s, so the fountain should go
        // at 4.0 s. Polling after each step keeps up with the 0.2 s spacing, and 10 s is the limit
        // for one that stays.
        while (b->go->activeSelf() && engine::Time::time < impact + 10) {
            h.StepPhysics(1);
            balls.Poll();
        }
        EXPECT_EQ(balls.count, MechStunBall_HitGround::kFountainBalls);
        EXPECT_NEAR(engine::Time::time - impact, 20 * 0.2, 0.05) << "0.2 s after the 20th ball";
        // Homing balls may still be flying here; they are switched off before the next special
        // value is counted.
        h.pool()->DeActiveAllObject();
    }
}

}  // namespace
