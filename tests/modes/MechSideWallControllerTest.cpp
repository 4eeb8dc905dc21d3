/*
 * Checks the two side walls of the battleship mode: when they stand, how their top guns fire and
 * aim, and how a main cannon's beam chooses a line, warns of it and burns the fighter on it. The
 * controller is reached through its static instance, and its coroutines are started by hand where
 * a test wants one attack alone. Level, position and hp are set straight on the mode and the
 * player before the call, because the results under test depend on them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/Player.hpp"
#include "core/Consts.hpp"
#include "core/DangerZoneInfo.hpp"
#include "core/GM.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/DangerZone.hpp"
#include "modes/MechSideWallController.hpp"
#include "tests/modes/BattleShipFixture.hpp"

namespace {

class MechSideWallTest : public BattleShipFixture {
protected:
    MechSideWallController& W() { return *MechSideWallController::instance; }
};

}  // namespace

TEST_F(MechSideWallTest, TheWallsStandOnlyInTheBattleshipMode) {
    ASSERT_NE(MechSideWallController::instance, nullptr);
    auto check = [&](bool active, float left, float right) {
        EXPECT_EQ(W().isActive, active);
        EXPECT_EQ(W().GO_Container->activeSelf(), active);
        EXPECT_FLOAT_EQ(W().TF_SideWallList[0]->position().x, left);
        EXPECT_FLOAT_EQ(W().TF_SideWallList[1]->position().x, right);
        EXPECT_FLOAT_EQ(W().leftX, left);
        EXPECT_FLOAT_EQ(W().rightX, right);
    };
    // Outside the mode the limits lie a billion units out on each side, so they hold nobody in.
    check(false, -1e9f, 1e9f);
    StartMode();
    check(true, -40.0f, 40.0f);
    // Init has to take the walls down again, or the limits of 40 would carry over into the next
    // stage.
    GM::instance->Init();
    check(false, -1e9f, 1e9f);
}

TEST_F(MechSideWallTest, ATopGunBurstFiresAsManyShotsAsTheLevel) {
    StartWithPlayerOnly(0.0f);
    for (int level : {2, 10}) {
        SCOPED_TRACE(level);
        Mode().level = level;
        // Level 2 runs with gun 0 and level 10 with gun 1, so two runs cover both guns.
        W().StartCoroutine(W().IE_ShootTopGun(level == 2 ? 0 : 1));
        EXPECT_EQ(Activations(Consts::Obj::SmallLightningBall, 50 * 4), level);
    }
}

TEST_F(MechSideWallTest, AGunAimsAtTheFarthestFighterButNeverCloserThan25InFront) {
    StartWithPlayerOnly(-30.0f);
    W().MoveWall();
    h.StepSeconds(3.0);
    engine::Vec2 mount = W().TF_TopGunRotatorList[0]->position().xy();
    // The player at -30 stands too near the left gun, so the expected aim takes its x from the
    // mount plus 25, while its y still follows the player, raised by 2.
    engine::Vec2 aim{mount.x + 25.0f, P().transform()->position().y + 2.0f};
    float want = std::atan2(aim.y - mount.y, aim.x - mount.x) * engine::Mathf::Rad2Deg;
    // DeltaAngle measures the shorter way round, so 359 and -1 count as equal where a plain
    // difference would give 360.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(W().TF_TopGunRotatorList[0]->rotation(), want), 0.0f, 1.5f);
    // The right gun turns 180 past its aim, and its muzzle still points at the player.
    engine::Vec2 r = W().TF_TopGunShootingPointList[1]->right();
    EXPECT_LT(r.x, 0.0f);
}

TEST_F(MechSideWallTest, TheBeamLineFollowsTheHeightOfARandomFighter) {
    StartWithPlayerOnly(0.0f);
    struct Case {
        float y;
        int line;
    };
    for (Case c : {Case{10.0f, 1}, Case{10.5f, 0}, Case{2.9f, 2}, Case{3.0f, 1}, Case{0.0f, 2}}) {
        P().transform()->SetPosition({0.0f, c.y, 0.0f});
        EXPECT_EQ(W().ShootingLineNumberForBeam(), c.line) << c.y;
    }
    P().hp = 0.0f;
    for (int i = 0; i < 20; ++i) {
        int line = W().ShootingLineNumberForBeam();
        EXPECT_TRUE(line >= 0 && line < 3) << "nobody alive: a random line";
    }
}

TEST_F(MechSideWallTest, ABeamWarnsMarksTheLineAndBurnsTheFighterOnIt) {
    StartWithPlayerOnly(0.0f);
    const float hp = P().hp;
    W().StartCoroutine(W().IE_ShootBeam(1));
    // Line 2, the low one, 3 to 84 units left of the right wall's cannon.
    const float y = W().TF_MainCannonShootingPointList[2]->position().y;
    const float x = W().TF_MainCannonShootingPointList[2]->position().x;
    DangerZone& z = *DangerZone::instance;
    EXPECT_FLOAT_EQ(z.CheckDangerThePos({x - 3.0f, y}), 1.8f);
    EXPECT_FLOAT_EQ(z.CheckDangerThePos({x - 84.0f, y}), 1.8f);
    // A point high above the line carries no warning, so the marked zone is limited in height.
    EXPECT_FLOAT_EQ(z.CheckDangerThePos({0.0f, 20.0f}), 0.0f);
    EXPECT_FALSE(W().COL_BeamForMainCannonList[2]->enabled());
    h.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(P().hp, hp) << "still charging";
    h.StepSeconds(0.4);
    // The collider is on at 0.7 + 0.4 = 1.1 s and off again by 1.6 s, so the burn has to fall
    // inside that window.
    EXPECT_TRUE(W().COL_BeamForMainCannonList[2]->enabled());
    EXPECT_NEAR(P().hp, hp - 300.0f, 0.5f) << "level 1: (1 x 0.5 + 1) x 200";
    h.StepSeconds(0.5);
    EXPECT_FALSE(W().COL_BeamForMainCannonList[2]->enabled());
}
