/*
 * Kicks balls at chosen angles and speeds and checks where they bounce, when they are removed and
 * what happens when they hit a fighter. Positions are worked out from the camera and the player so
 * that a ball meets just the boundary being tested. The stage kind and the side walls are global
 * state, so a test sets them before it spawns the ball that depends on them. After a bounce the
 * attack record's push is compared with the ball's new velocity.
 */
#include <gtest/gtest.h>

#include "bosses/MechFootBall.hpp"
#include "core/Cam.hpp"
#include "core/RealTimeData.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "modes/MechSideWallController.hpp"
#include "tests/support/EnemyFixture.hpp"

namespace {

class MechFootBallTest : public EnemyFixture {
public:
    // The helper's arguments are not in spawn order: layer comes last here but first in the list,
    // and gravity goes before ground. Angles are in degrees, with 0 to the right, 90 up and 270
    // down. Gravity defaults to 0, so a ball flies straight unless a caller asks otherwise.
    MechFootBall* Ball(engine::Vec2 at, float angle, float speed, float ground, float bounceTime, float gravity = 0.0f,
                       float layer = 12) {
        return Spawn<MechFootBall>(Consts::Obj::MechFootBall, at,
                                   {layer, 3, 10, angle, speed, gravity, ground, bounceTime});
    }
    engine::Vec2 CamPos() const { return Cam::instance->transform()->position().xy(); }
};

TEST_F(MechFootBallTest, BouncesOnTheGroundByItsFlagAndOffTheTopOnlyBeforeItsBounceTime) {
    const float top = Cam::instance->screenSize.y * MechFootBall::kTopFraction;
    // Twelve units to the side keeps the ball off the player, because touching a fighter would
    // turn it too.
    const float x = Player::instance->transform()->position().x + 12.0f;
    // At speed 20 a step of 0.02 s covers 0.4 units, so 6 steps cover 2.4. That is enough to fall
    // from 1.5 to the ground, and the balls starting 0.3 below the top line cross it in the first
    // step.
    struct Case {
        const char* what;
        engine::Vec2 at;
        float angle, ground, bounceTime;
        bool alive;
        int signY;  // of the vertical velocity afterwards
        bool burst;
    } cases[] = {
        {"ground bounce", {x, 1.5f}, 270, 1, 0, true, 1, true},
        {"removed at the first ground contact", {x, 1.5f}, 270, 0, 0, false, 0, true},
        {"top bounce in its time", {x, top - 0.3f}, 90, 1, 5, true, -1, false},
        {"no top bounce with bounce time 0", {x, top - 0.3f}, 90, 1, 0, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cracks from earlier rounds may still be showing, so only a rise above this count belongs
        // to the current ball.
        const int cracks = h.ActiveCopies(Consts::Obj::GroundCrack);
        MechFootBall* b = Ball(c.at, c.angle, 20, c.ground, c.bounceTime);
        ASSERT_NE(b, nullptr);
        h.StepPhysics(6);
        EXPECT_EQ(b->go->activeSelf(), c.alive);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::GroundCrack) > cracks, c.burst);
        if (c.alive) {
            EXPECT_EQ(b->rb->velocity().y > 0 ? 1 : -1, c.signY);
            // The last case neither bursts nor turns down, so it is the one that must still carry
            // the starting push of 40.
            EXPECT_FLOAT_EQ(b->SCRT_AttackInfo->force.y, c.burst || c.signY < 0 ? b->rb->velocity().y : 40.0f)
                << "the push follows the ball after a bounce, (0, 40) before";
            EXPECT_GE(b->tf->position().y, MechFootBall::kGroundY - 0.01f);
        }
        b->go->SetActive(false);
    }
}

TEST_F(MechFootBallTest, LeavesOnlyFarOutsideTheViewAndFartherSidewaysInTheBattleship) {
    const float edge = CamPos().x + Cam::instance->screenSize.x;
    for (bool battleship : {false, true}) {
        SCOPED_TRACE(battleship);
        RealTimeData::kindOfStage = battleship ? Consts::Stage::BattleShipAttack : Consts::Stage::Area;
        // At speed 0.01 three steps move the ball less than a thousandth of a unit, so the
        // positions set by hand decide the outcome.
        MechFootBall* b = Ball({edge + 15.0f, 5}, 0, 0.01f, 1, 0);
        ASSERT_NE(b, nullptr);
        h.StepPhysics(3);
        EXPECT_TRUE(b->go->activeSelf()) << "15 past the side is inside both margins";
        // Fifty past the side is beyond the ordinary margin but inside the battleship's. In the
        // ordinary stage the ball is already off after this, and the check at 105 then only
        // confirms that it stays off.
        b->tf->SetPosition({edge + 50.0f, 5, 0});
        h.StepPhysics(3);
        EXPECT_EQ(b->go->activeSelf(), battleship);
        b->tf->SetPosition({edge + 105.0f, 5, 0});
        h.StepPhysics(3);
        EXPECT_FALSE(b->go->activeSelf());
    }
    // The loop ends with the battleship stage set, and this static value would otherwise carry
    // over into the check above the view.
    RealTimeData::kindOfStage = Consts::Stage::Area;
    MechFootBall* up = Ball({CamPos().x, Cam::instance->screenSize.y + 15.0f}, 90, 0.01f, 1, 0);
    ASSERT_NE(up, nullptr);
    h.StepPhysics(3);
    EXPECT_TRUE(up->go->activeSelf());
    up->tf->SetPosition({CamPos().x, Cam::instance->screenSize.y + CamPos().y + 21.0f, 0});
    h.StepPhysics(3);
    EXPECT_FALSE(up->go->activeSelf()) << "more than 20 above the view";
}

TEST_F(MechFootBallTest, ReboundsFromTheArenaWallsWhileTheyStand) {
    RealTimeData::kindOfStage = Consts::Stage::BattleShipAttack;
    ASSERT_NE(MechSideWallController::instance, nullptr);
    // The walls must stand before the ball flies. It starts 2 units from the right one at 30 a
    // second, so it arrives after about 0.07 s; unhindered, 10 steps would take it to 44.
    MechSideWallController::instance->Init(true, -40, 40, 0.5f, 60);
    MechFootBall* b = Ball({38, 6}, 0, 30, 1, 0);
    ASSERT_NE(b, nullptr);
    h.StepPhysics(10);
    ASSERT_TRUE(b->go->activeSelf());
    EXPECT_LT(b->rb->velocity().x, 0.0f);
    EXPECT_LT(b->tf->position().x, 40.0f);
    EXPECT_FLOAT_EQ(b->SCRT_AttackInfo->force.x, b->rb->velocity().x);
}

TEST_F(MechFootBallTest, AFighterItTouchesTakesItsHitAndSendsItBack) {
    Player::instance->defenseType = DefenseType::normal;
    Player::instance->transform()->SetPosition({CamPos().x - 6.0f, 0.0f, 0.0f});
    h.StepPhysics(2);
    // The position is read after the steps because physics may have moved the player from where he
    // was put.
    const engine::Vec2 p = Player::instance->transform()->position().xy();
    // In the 0.1 s with its collider off the ball covers 25 x 0.1 = 2.5 of the 6 units, so the
    // collider is back on before it reaches the player.
    MechFootBall* b = Ball({p.x - 6.0f, p.y + 1.8f}, 0, 25, 1, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->col->enabled()) << "off at the kick";
    h.StepPhysics(6);
    EXPECT_TRUE(b->col->enabled()) << "back 0.1 s after the kick";
    const float hp = Player::instance->hp;
    bool turned = false;
    // Stopping at the very step the ball turns matters: the collider is off only briefly after a
    // rebound, and further steps could miss that.
    for (int i = 0; i < 30 && !turned; ++i) {
        h.StepPhysics(1);
        turned = b->rb->velocity().x < 0.0f;
    }
    ASSERT_TRUE(turned);
    EXPECT_LT(Player::instance->hp, hp) << "the player's hurt box took the ball's record";
    EXPECT_FALSE(b->col->enabled()) << "off for a moment after the rebound";
    EXPECT_FLOAT_EQ(b->SCRT_AttackInfo->force.x, b->rb->velocity().x);
    h.StepSeconds(0.5);  // past the hit's slow motion
    EXPECT_TRUE(b->col->enabled());
}

}  // namespace
