/*
 * Checks how the player enters a stage, what it carries, where it may go and how it behaves under
 * the autopilot. A stage start either drops the player in at once or parks it far above the field
 * until the mode signals its start; after landing, the update loop keeps it inside the view or the
 * arena walls. Stored choices are read at the start, so tests write them before starting. The
 * autopilot tests start no stage and run in the title demo, where the autopilot picks enemies from
 * the same numbered rows that the tests fill.
 */
#include <gtest/gtest.h>

#include <functional>

#include "characters/HPcontrollerForPlayer.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "core/Cam.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "modes/Background.hpp"
#include "modes/MechSideWallController.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "modes/Mod_RaidBoss.hpp"
#include "tests/support/Field.hpp"
#include "tests/support/PlayerFixture.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

using engine::Vec2;

class PlayerTest : public PlayerFixture {
public:
    // The value serves as a world height as it stands, while the side edges are the camera's x
    // plus or minus screenSize.x.
    float ViewTop() { return Cam::instance->screenSize.y; }
};

TEST_F(PlayerTest, TheMainScenePlayerIsTheRiggedFighterOnAFloorAtHeightZero) {
    ASSERT_NE(P().rig, nullptr);
    ASSERT_NE(P().at, nullptr);
    engine::GameObject* floor = h().scene().Find("SolidFloor");
    ASSERT_NE(floor, nullptr);
    // Tag and layer are written out as literals, so a change to either in the scene fails here.
    EXPECT_EQ(floor->tag(), "Floor");
    EXPECT_EQ(floor->layer(), 15);
    // The background's floor strip is drawn with its top edge on the floor's top.
    for (engine::SpriteRenderer* tile : Background::instance->SR_FloorList) {
        ASSERT_NE(tile->sprite, nullptr);
        EXPECT_NEAR(tile->bounds().yMax(), 0.0f, 1e-4f);
    }
    StartArea();
    EXPECT_NEAR(Pos().y, 0.0f, 0.05f);
    EXPECT_TRUE(P().SCRT_OnTheFloorSensor->onTheFloorFlag);
}

// Where each stage start drops the player in, and when.
TEST_F(PlayerTest, DropInByStageKind) {
    // For a stage that waits for its mode, startX is only a placeholder: the mode supplies the
    // real value.
    struct Case {
        const char* name;
        std::function<void()> start;
        bool waitsForTheMode;
        float startX;
    };
    const Case cases[] = {
        {"title demo", [] { GM::instance->Init(); }, false, 0.0f},
        {"normal area", [] { GM::instance->AreaStart(); }, false, 0.0f},
        {"hidden stage", [] { GM::instance->GoToTheHiddenBossStage(100); }, false, 0.0f},
        {"tutorial", [] { GM::instance->TutorialStart(Consts::Popup::Combo, ""); }, false, 0.0f},
        {"battleship", [] { GM::instance->Mod_BattleShipAttackStart(); }, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        // Somewhere else first, so that the start visibly moves it.
        P().transform()->SetPosition({-9.0f, 5.0f, 0.0f});
        c.start();
        // Nothing has been stepped since the start, so position and speed can be compared with
        // their exact starting values.
        if (!c.waitsForTheMode) {
            // Placed at the top of the view; the loop's first step puts it under the ceiling.
            EXPECT_FLOAT_EQ(Pos().x, 0.0f);
            EXPECT_FLOAT_EQ(Pos().y, ViewTop() - 3.0f);
            EXPECT_FLOAT_EQ(P().rb->velocity().y, Player::kDropInSpeed);
        }
        float startX = c.startX;
        if (c.waitsForTheMode) {
            // The parking place lies above height 900, which is why the checks below use 900 to
            // tell parked from dropped in.
            EXPECT_FLOAT_EQ(Pos().y, Player::kParkedPos.y);
            // Parked until the fighters' markers have shown; then 0.3 to 0.8 s more.
            Mod_BattleShipAttack& mode = *Mod_BattleShipAttack::instance;
            ASSERT_TRUE(StepUntil([&] { return mode.gameStart; }, 600));
            // 0.28 s ends just short of the earliest possible drop at 0.3 s, so the player must
            // still be parked.
            h().StepSeconds(0.28);
            EXPECT_GT(Pos().y, 900.0f);
            ASSERT_TRUE(StepUntil([&] { return Pos().y < 900.0f; }, 40));
            // Taken from the mode once the player has appeared, and used again for the landing
            // check.
            startX = mode.playerStartPosX;
            EXPECT_FLOAT_EQ(Pos().x, startX);
            EXPECT_GT(P().freezingTime, 0.4f);
        }
        EXPECT_EQ(P().hp, P().maxHP);
        EXPECT_TRUE(RealTimeData::playerIsActive);
        ASSERT_TRUE(StepUntil([&] { return Landed(); }, 100));
        // The x of the start still holds at the landing, so the fall goes straight down.
        EXPECT_NEAR(Pos().x, startX, 1e-3f);
        // The landing clip may already have given way to idle when the wait ends, so either is
        // accepted.
        EXPECT_TRUE(P().at->IsName("Figgan_Landing") || P().at->IsName("Figgan_Idle"));
    }
}

TEST_F(PlayerTest, RaidDropInWaitsParkedUntilTheModeStarts) {
    GM::instance->Mod_RaidBossStart();
    h().StepSeconds(1.5);
    EXPECT_GT(Pos().y, 900.0f);
    // While the player is parked its update loop is not running at all, so nothing moves it or
    // pulls it back into view.
    EXPECT_FALSE(P().CO_Update.IsRunning());
    // The position has to be set before the flag, because the flag releases the drop that uses it.
    Mod_RaidBoss::instance->playerStartPosX = -5.0f;
    Mod_RaidBoss::instance->gameStart = true;
    ASSERT_TRUE(StepUntil([&] { return Landed(); }, 150));
    EXPECT_NEAR(Pos().x, -5.0f, 1e-3f);
}

TEST_F(PlayerTest, StoredIndexesOutsideTheirTablesFallBackToTheFirstEntry) {
    // One helm value is stored for helm, bracers and boots, so all three share one expected
    // result.
    struct Case {
        int color, weapon, helm, cape;
        int expectColor, expectWeapon, expectHelm, expectCape;
    };
    // The first row lies inside every table and must come through unchanged, which shows that the
    // fallback to 0 is not applied blindly. The others try values just past the end, negative
    // values and very large ones.
    const Case cases[] = {
        {3, 6, 2, 4, 3, 6, 2, 4},
        {15, 92, 21, 15, 0, 0, 0, 0},  // one past the last weapon id
        {-1, -3, -1, -1, 0, 0, 0, 0},
        {2000000000, 10005, 99999, 1000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        Boot();
        FileManager::SetInt(Consts::File::SelectedPlayerColorID, c.color);
        FileManager::SetInt(Consts::File::SelectedHelmID, c.helm);
        FileManager::SetInt(Consts::File::SelectedBracersID, c.helm);
        FileManager::SetInt(Consts::File::SelectedBootsID, c.helm);
        FileManager::SetInt(Consts::File::SelectedCloakID, c.cape);
        // The weapon choice is kept in RealTimeData, not in the file store as the others are; both
        // must be filled before StartArea reads them.
        RealTimeData::etc[Consts::Etc::SelectedWeaponID] = c.weapon;
        StartArea();
        Color32 want = VariousInfo::productPlayerColorInfo[static_cast<size_t>(c.expectColor)].C;
        // The table holds channels from 0 to 255 and the player's colour runs from 0 to 1, hence
        // the division.
        EXPECT_FLOAT_EQ(P().characterColor.g, want.g / 255.0f);
        EXPECT_FLOAT_EQ(P().characterColor.b, want.b / 255.0f);
        EXPECT_EQ(HPcontrollerForPlayer::instance->Color_IMG_HP, P().characterColor);
        // The corrected id is written back, so later readers of the selection do not meet the bad
        // value again.
        EXPECT_EQ(RealTimeData::etc[Consts::Etc::SelectedWeaponID], c.expectWeapon);
        EXPECT_EQ(P().grabingWeaponID, c.expectWeapon);
        EXPECT_EQ(P().GetKindOfWeaponNumber(), c.expectWeapon);
        EXPECT_EQ(P().usingEquipIDList[0], c.expectHelm);
        EXPECT_EQ(P().usingEquipIDList[1], c.expectHelm);
        EXPECT_EQ(P().usingEquipIDList[2], c.expectHelm);
        EXPECT_EQ(P().usingEquipIDList[3], c.expectCape);
    }
}

TEST_F(PlayerTest, AStaffInHandLetsThePlayerFloatAndTakingNothingRestoresGravity) {
    // Weapon id 6 is the Staff, and gravity 0 is what makes the player float.
    RealTimeData::etc[Consts::Etc::SelectedWeaponID] = 6;
    StartArea();
    EXPECT_FLOAT_EQ(P().rb->gravityScale(), 0.0f);
    ASSERT_NE(P().SCRT_WeaponAbility, nullptr);
    EXPECT_EQ(P().SCRT_WeaponAbility->transform()->parent(), P().TF_InHands[0]);
    P().WeaponGetOrDrop("Player", false, 1, 6, -99);
    EXPECT_EQ(P().SCRT_WeaponAbility, nullptr);
    EXPECT_EQ(P().grabingWeaponID, 0);
    EXPECT_FLOAT_EQ(P().rb->gravityScale(), 0.0f);  // a dropped Staff keeps it
    RealTimeData::etc[Consts::Etc::SelectedWeaponID] = 0;
    // Only the next start without a Staff brings the normal gravity back.
    StartArea();
    EXPECT_FLOAT_EQ(P().rb->gravityScale(), P().characterGravity);
}

// The view keeps the player 2 units inside its sides and 3 below its top.
TEST_F(PlayerTest, BoundsPutThePlayerBackAndBounceItOffTheEdge) {
    struct Case {
        const char* name;
        Vec2 offset;  // from the camera, in view half-sizes
        Vec2 velocity;
        Vec2 expectOffset;  // world units from the camera's x and the view top
        Vec2 expectVelocity;
    };
    // Moving outward at 10 becomes 5 inward, and rising at 20 becomes falling at 10: the speed is
    // reversed and halved. In the third row the player already moves inward, so it is put back but
    // keeps its 10.
    const Case cases[] = {
        {"past the right side, moving out", {1.2f, 0.0f}, {10.0f, 0.0f}, {-2.0f, 0.0f}, {-5.0f, 0.0f}},
        {"past the left side, moving out", {-1.2f, 0.0f}, {-10.0f, 0.0f}, {2.0f, 0.0f}, {5.0f, 0.0f}},
        {"past the right side, moving back in", {1.2f, 0.0f}, {-10.0f, 0.0f}, {-2.0f, 0.0f}, {-10.0f, 0.0f}},
        {"above the ceiling, rising", {0.0f, 1.0f}, {0.0f, 20.0f}, {0.0f, -3.0f}, {0.0f, -10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        StartArea();
        // Without this, the physics step would add a fall to the expected vertical speeds.
        P().rb->SetGravityScale(0.0f);
        Vec2 cam = Cam::instance->tf->position().xy();
        Vec2 s = Cam::instance->screenSize;
        // For the ceiling row the offset's y only selects the case, and the player goes 1 unit
        // above the view top. The other rows use height 6, clear of both floor and ceiling.
        float y = c.offset.y > 0.0f ? s.y + 1.0f : 6.0f;
        P().transform()->SetPosition({cam.x + c.offset.x * s.x, y, 0.0f});
        P().rb->SetVelocity(c.velocity);
        int sparks = h().ActiveCopies(Consts::Obj::ExplosionEffect3);
        ASSERT_TRUE(h().StepPhysics(1));
        // Read again because the camera can move during the step, and the limits follow it.
        cam = Cam::instance->tf->position().xy();
        // With no sideways offset the player's own x is used, so this check passes by itself in
        // the ceiling row.
        float side = c.offset.x > 0.0f ? cam.x + s.x : c.offset.x < 0.0f ? cam.x - s.x : Pos().x;
        EXPECT_NEAR(Pos().x, side + c.expectOffset.x, 1e-3f);
        if (c.offset.y > 0.0f) {
            EXPECT_NEAR(Pos().y, s.y + c.expectOffset.y, 1e-3f);
        }
        EXPECT_NEAR(P().rb->velocity().x, c.expectVelocity.x, 1e-3f);
        EXPECT_NEAR(P().rb->velocity().y, c.expectVelocity.y, 1e-3f);
        // A changed velocity means a bounce, and each bounce adds one spark; putting the player
        // back without a bounce adds none.
        bool bounced = c.velocity != c.expectVelocity;
        EXPECT_EQ(h().ActiveCopies(Consts::Obj::ExplosionEffect3), sparks + (bounced ? 1 : 0));
    }
}

TEST_F(PlayerTest, ArenaWallsThrowThePlayerBackInside) {
    StartArea();
    MechSideWallController::instance->Init(true, -10.0f, 10.0f, 0.5f, 60.0f);
    P().transform()->SetPosition({-11.0f, 0.0f, 0.0f});
    ASSERT_TRUE(h().StepPhysics(1));
    // The wall stands at -10 and the player is put 2 units inside it, at -8, moving away from it
    // at 30.
    EXPECT_NEAR(Pos().x, -8.0f, 1e-3f);
    EXPECT_FLOAT_EQ(P().rb->velocity().x, 30.0f);
}

TEST_F(PlayerTest, TheAutopilotGivesNoCommandWithoutAVisibleLiveEnemy) {
    ASSERT_TRUE(TouchEvent::IsAutopilot());
    ASSERT_TRUE(StepUntil([&] { return Landed(); }, 200));
    // Only the rows put here: the demo's own wave enemies walk into view and keep their rows.
    EmptyField(h());
    // Each of the two enemies fails one condition: this one is alive but out of sight, the next is
    // in sight but has no health.
    PutEnemy(0, {80.0f, 2.0f});             // far outside the view
    PutEnemy(1, {3.0f, 2.0f}, 1.0f, 0.0f);  // dead
    for (int f = 0; f < 150; ++f) {
        h().StepFrames(1);
        // Checked after every frame, because a command is soon taken by the physics step and would
        // be gone by the end.
        ASSERT_EQ(P().motionCommander, Consts::motionCommander::DoNothing) << f;
    }
    EXPECT_NEAR(Pos().x, 0.0f, 1e-3f);
}

TEST_F(PlayerTest, TheAutopilotGoesForAVisibleEnemy) {
    ASSERT_TRUE(StepUntil([&] { return Landed(); }, 200));
    EmptyField(h());
    PutEnemy(4, {9.0f, 2.0f});
    bool inFront = false;
    for (int f = 0; f < 400 && !inFront; ++f) {
        // The player stops 3 units from the enemy, its range of 2 plus the enemy's size of 1, so
        // an enemy at 9 gives x 6 or 12. Being on the floor is required too, so that passing by in
        // the air does not count.
        h().StepFrames(1);
        // Beside it on either side: a random move tap first may take the player past it.
        inFront = P().currentOnTheFloorFlag && (std::abs(Pos().x - 6.0f) < 1e-3f || std::abs(Pos().x - 12.0f) < 1e-3f);
    }
    EXPECT_TRUE(inFront);
    EXPECT_EQ(T().currentEnemyNumber, 4);
}

TEST_F(PlayerTest, TheDemoStartsOverASecondAfterTheAutopilotsPlayerDies) {
    ASSERT_TRUE(StepUntil([&] { return Landed(); }, 200));
    P().hp = 0.0f;
    // The autopilot sees it at its next decision (within its first second or 0.7 s), and a
    // second after that the demo starts over.
    h().StepSeconds(0.98);
    // Even if the death is noticed at once, the restart needs a full second, so at 0.98 s the
    // player must still be dead.
    EXPECT_EQ(P().hp, 0.0f);
    h().StepSeconds(1.08);
    // 0.98 + 1.08 = 2.06 s, just over the longest case of one second to notice and one more to
    // restart.
    EXPECT_EQ(P().hp, P().maxHP);
    EXPECT_TRUE(TouchEvent::IsAutopilot());
    EXPECT_TRUE(P().CO_Update.IsRunning());
}

}  // namespace
