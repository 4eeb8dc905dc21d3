/*
 * Places the showcase machines around the player and watches each one run through physics steps.
 * The fixture's constructor fills one set of pointers that the tests share as their way in. Since
 * the machines act on their own, most tests sample their state after each step and record what was
 * seen, inside loops with a fixed limit. A step is 0.02 s, so 250 steps make five seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/AttackInfo.hpp"
#include "core/Cam.hpp"
#include "core/DebugManager.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/EnemyFixture.hpp"
#include "weapons/BounceChainingBeam.hpp"
#include "weapons/ElectricChainMech.hpp"
#include "weapons/ElectricChainer.hpp"
#include "weapons/MachineShowcase.hpp"
#include "weapons/MechOrb_LightningBall.hpp"
#include "weapons/Robot_B01B_Bounce.hpp"

namespace {

/// The machines that no spawner creates, in the developer's scene around the player.
class MachineShowcaseTest : public EnemyFixture {
public:
    // Filled by the constructor. The pointers refer to objects in the scene, and the first test
    // checks that none of them is null.
    MachineShowcase::Machines m;

    MachineShowcaseTest() {
        Player::instance->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        // Ample health keeps the player alive while machines attack for hundreds of steps; the
        // orb, for one, switches off when its player dies.
        Player::instance->hp = Player::instance->maxHP = 900.0f;
        m = MachineShowcase::Place(h.scene(), {0.0f, 0.0f});
    }
    // Although this method shares the class's name, Cam::instance still compiles, because a lookup
    // to the left of :: ignores functions.
    engine::Vec2 Cam() const { return Cam::instance->tf->position().xy(); }
    // Used as the distance from the camera to the side edge in x, so the right edge is cam.x +
    // screen.x. In y it is taken as the height of the top edge itself.
    engine::Vec2 Screen() const { return Cam::instance->screenSize; }
};

TEST_F(MachineShowcaseTest, TheSceneHoldsEachMachineOnce) {
    ASSERT_NE(m.orb, nullptr);
    ASSERT_NE(m.beam, nullptr);
    ASSERT_NE(m.chain, nullptr);
    ASSERT_NE(m.robot, nullptr);
    ASSERT_NE(m.shield, nullptr);
    // A second call must find the machines already there and return the same ones instead of
    // adding another set.
    MachineShowcase::Machines again = MachineShowcase::Place(h.scene(), {0.0f, 0.0f});
    EXPECT_EQ(again.orb, m.orb);
    EXPECT_EQ(again.chain, m.chain);
}

TEST_F(MachineShowcaseTest, TheBeamReflectsOffTheEdgesOfTheView) {
    BounceChainingBeam& b = *m.beam;
    // The checks below read points 0 to 2, so a shorter list has to stop the test here.
    ASSERT_GE(b.pointList.size(), 3u);
    const engine::Vec2 cam = Cam(), screen = Screen();
    // From the floor line in the middle, 45 degrees up: the top edge first, then a side.
    b.pointList[0]->SetPosition({cam.x, 1.0f, 0.0f});
    // At 45 degrees the beam moves as far sideways as it rises. Starting at height 1, a top edge
    // at 20 would be met 19 units up and 19 to the right, which is the sum checked below.
    b.pointList[0]->SetRotation(45.0f);
    h.StepPhysics(2);
    const engine::Vec2 p1 = b.pointList[1]->position().xy();
    EXPECT_NEAR(p1.y, screen.y, 0.01f);
    EXPECT_NEAR(p1.x, cam.x + screen.y - 1.0f, 0.01f);
    EXPECT_EQ(b.ignoreWall[1], BounceChainingBeam::Top);
    // The top edge mirrors 45 degrees to -45. DeltaAngle compares directions, so a stored 315
    // passes as well.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(b.pointList[1]->rotation(), -45.0f), 0.0f, 0.1f);
    EXPECT_EQ(b.ignoreWall[2], BounceChainingBeam::Right) << "going down to the right it meets the right edge";
    EXPECT_NEAR(b.pointList[2]->position().x, cam.x + screen.x, 0.01f);

    // Pointing away from a view it stands outside of, the chain breaks at its first link.
    const engine::Vec2 before = b.pointList[2]->position().xy();
    // Cleared so that the message searched for below must come from the coming step and not from
    // an earlier one.
    DebugManager::lastText.clear();
    b.pointList[0]->SetPosition({cam.x + screen.x + 5.0f, 5.0f, 0.0f});
    b.pointList[0]->SetRotation(0.0f);
    // Gives point 1 a known place; if the broken chain still moved its points, the exact
    // comparison after the step would fail.
    b.pointList[1]->SetPosition({cam.x, 5.0f, 0.0f});
    h.StepPhysics(1);
    EXPECT_EQ(b.pointList[1]->position().x, cam.x) << "a point past the break stays where it was";
    EXPECT_EQ(b.pointList[2]->position().xy().x, before.x);
    // The number in the message is one less than the size of the list: with 5 points it would be
    // 4.
    EXPECT_NE(DebugManager::lastText.find("Not show targetNumber : " + std::to_string(b.pointList.size() - 1)),
              std::string::npos)
        << DebugManager::lastText;
}

// Samples the line for five seconds and keeps the longest unbroken run of steps in which it showed
// while a ball moved. A single such step is allowed, a second in a row is not.
TEST_F(MachineShowcaseTest, TheChainLineJoinsTwoBallsOnlyWhileBothRest) {
    ElectricChainMech& c = *m.chain;
    ElectricLineList& line = c.electricLineList[0];
    ElectricChainer& a = *c.SCRT_ElectricChainerList[0];
    ElectricChainer& b = *c.SCRT_ElectricChainerList[1];
    int shownSteps = 0, shownMoving = 0, longestShownMoving = 0;
    for (int s = 0; s < 250; ++s) {  // five seconds: one round of shots, their rest and the next shot
        h.StepPhysics(1);
        const bool moving = a.rb->velocity().magnitude() > 0.1f || b.rb->velocity().magnitude() > 0.1f;
        // A hidden line ends the current run, so separate one-step delays are not added together.
        if (!line.SR_ElectricLineEffect->enabled()) {
            shownMoving = 0;
            continue;
        }
        ++shownSteps;
        // A ball shot in this step is seen by the line only in the next one.
        shownMoving = moving ? shownMoving + 1 : 0;
        longestShownMoving = std::max(longestShownMoving, shownMoving);
        // Length and position are compared only at rest, because a moving ball may already have
        // left the place the line was drawn for.
        if (moving) continue;
        const engine::Vec2 pa = a.tf->position().xy(), pb = b.tf->position().xy();
        // The x scale equals the distance between the balls, and the line sits at their midpoint:
        // balls at x 2 and x 8 need scale 6 and centre 5.
        EXPECT_NEAR(line.TF_ElectricLineEffect->localScale().x, (pb - pa).magnitude(), 0.05f);
        EXPECT_LT((line.TF_ElectricLine->position().xy() - (pa + pb) * 0.5f).magnitude(), 0.05f);
    }
    // Without this count the test would also pass if the line never appeared at all.
    EXPECT_GT(shownSteps, 5) << "the balls came to rest and the line showed";
    EXPECT_LE(longestShownMoving, 1);
    EXPECT_FALSE(line.SR_ElectricLineEffect->enabled() && a.rb->velocity().magnitude() > 5.0f);
}

TEST_F(MachineShowcaseTest, TheRobotRollsUpLaunchesAtThePlayerAndStandsUpAgain) {
    Robot_B01B_Bounce& r = *m.robot;
    EXPECT_FLOAT_EQ(r.shootingForce, 50.0f);
    bool rolled = false, launchedAtPlayer = false, stoodUp = false;
    // Allows up to 12 seconds and leaves early once the robot stands. Flags gather what was seen,
    // as the exact step of each state is not fixed.
    for (int s = 0; s < 600 && !stoodUp; ++s) {
        h.StepPhysics(1);
        if (r.at->IsName("Robot_B01B_BounceTransFormBall")) rolled = true;
        const engine::Vec2 v = r.rb->velocity();
        // The limit of 40 lies below the shooting force of 50 to leave room for lost speed, yet is
        // high enough to mark a launch.
        if (v.magnitude() > 40.0f && v.x < 0.0f) launchedAtPlayer = true;  // the player is to its left
        // Standing up counts only after the ball form was seen, so the order of the two states is
        // checked too.
        if (rolled && r.at->IsName("Robot_B01B_BounceStandUp")) stoodUp = true;
    }
    EXPECT_TRUE(rolled);
    EXPECT_TRUE(launchedAtPlayer);
    EXPECT_TRUE(stoodUp);
    EXPECT_FALSE(r.readyToStandUp);
}

TEST_F(MachineShowcaseTest, TheOrbFollowsThePlayerAndFiresOnHisSide) {
    MechOrb_LightningBall& o = *m.orb;
    EXPECT_EQ(o.SCRT_CircleElectricAttackInfo->arrayNumber, -1);
    EXPECT_FLOAT_EQ(o.SCRT_CircleElectricAttackInfo->chance, 0.0f);
    EXPECT_FLOAT_EQ(o.shootIntervalTime, 0.1f);
    Player::instance->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});  // facing left: behind is +x
    // Two seconds for the orb to glide to its place, 3 units behind the player and 6 above.
    h.StepPhysics(100);
    EXPECT_NEAR(o.tf->position().x, 3.0f, 0.1f);
    EXPECT_NEAR(o.tf->position().y, 6.0f, 0.1f);

    o.ShootLightningBall(20.0f);  // at most 15
    int amount = h.BuildPool().Prefabs[Consts::Obj::LightningBall].amount;
    // Remembers which copies were active after the last step, so that a ball is counted once, in
    // the step where it changes from inactive to active.
    std::vector<bool> was(static_cast<size_t>(amount), false);
    std::vector<float> angles;
    for (int s = 0; s < 500 && o.shootingON; ++s) {
        h.StepPhysics(1);
        for (int i = 0; i < amount; ++i) {
            engine::GameObject* go = h.Copy(Consts::Obj::LightningBall, i);
            if (go->activeSelf() && !was[static_cast<size_t>(i)]) {
                EXPECT_EQ(go->layer(), 13) << "a ball of the player's side";
                // Read in the step where the ball first appears, so that the angle is as close as
                // possible to the one it was fired at.
                engine::Vec2 v = go->GetComponent<engine::Rigidbody2D>()->velocity();
                angles.push_back(std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg);
            }
            was[static_cast<size_t>(i)] = go->activeSelf();
        }
    }
    // 20 balls were asked for and 15 must come, which also makes the list of expected angles below
    // the right length.
    ASSERT_EQ(angles.size(), 15u);
    // Facing left, aim 340 fires at 160; the list turns the later shots.
    const float expected[] = {160, 160, 150, 175, 160, 150, 170, 160, 145, 175, 160, 155, 160, 165, 160};
    // Aim 340 turned by 180 is 160, and a turn of -10 makes the third shot 150. DeltaAngle is
    // needed because atan2 gives angles between -180 and 180.
    for (size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(engine::Mathf::DeltaAngle(expected[i], angles[i]), 0.0f, 0.5f) << "shot " << i;

    Player::instance->hp = 0.0f;
    h.StepPhysics(2);
    EXPECT_FALSE(o.gameObject()->activeSelf()) << "it ends with its player";
}

}  // namespace
