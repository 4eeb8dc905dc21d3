/*
 * Checks the stage camera: the view it takes on waking and for each kind of stage, how it follows
 * the player, and its shake and death zoom. The fixture puts one camera and one player in an
 * otherwise empty scene; tests then advance physics steps where movement is measured, and frames
 * or seconds where the time scale matters. The movement and effect tests call Init first, because
 * it sets the speed and view they measure. Stage kind, player activity and enemy slots are shared
 * static state, written directly by a test and picked up by the camera on a later step.
 */
#include "core/Cam.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/GameHarness.hpp"

using engine::Time;
using engine::Vec2;
using engine::Vec3;

namespace {

class CamTest : public ::testing::Test {
public:
    void SetUp() override {
        cam = Cam::Build(h.scene());
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // camera.
        ASSERT_NE(cam, nullptr);
        player = h.scene().CreateGameObject("Player")->AddComponent<Player>();
        // The mode follow tells a living player from a dead one by hp, so the player has to start
        // above 0.
        player->hp = 100;
    }

    GM* Gm() {
        if (!GM::instance) h.scene().CreateGameObject("GM")->AddComponent<GM>();
        return GM::instance;
    }
    // Writes straight into the shared enemy table. The default hp makes the slot count as living,
    // and a second call with the same slot moves that enemy.
    void PutEnemy(int slot, float x, float hp = 10) {
        AllObjectsInfo::enemy[static_cast<size_t>(slot)].pos = {x, 2};
        AllObjectsInfo::enemy[static_cast<size_t>(slot)].hp = hp;
    }
    Vec3 CamPos() const { return cam->tf->position(); }

    // The camera on its own: a running title demo would move it.
    GameHarness h{1, GameHarness::SceneKind::Empty};
    Cam* cam = nullptr;
    Player* player = nullptr;
};

TEST_F(CamTest, WakesWithTheTopRightCornerOfTheNormalView) {
    // 1280 x 720 at size 12 around (0, 7).
    EXPECT_NEAR(cam->defaultScreenSize.x, 12.0f * 1280.0f / 720.0f, 1e-3f);
    // The top edge is the centre height plus the half height, 7 + 12 = 19; the right edge is 12 *
    // 16 / 9, about 21.33.
    EXPECT_NEAR(cam->defaultScreenSize.y, 19.0f, 1e-4f);
    EXPECT_EQ(cam->screenSize, cam->defaultScreenSize);
    EXPECT_EQ(engine::Camera::main(), cam->cam);
}

TEST_F(CamTest, InitSetsTheViewOfEachStageKind) {
    struct Case {
        const char* mod;
        float size;
        Vec3 pos;
        float factor;
        float speed;
        int stage;
    };
    // Size, height and corner grow by the same factor: 12 * 1.2 = 14.4 and 7 * 1.2 = 8.4. The last
    // row passes a name that is no mode and must get the normal view.
    const Case cases[] = {
        {"Mod_BattleShipAttack", 14.4f, {0, 8.4f, -10}, 1.2f, 0.05f, Consts::Stage::BattleShipAttack},
        {"normal", 12.0f, {0, 7, -10}, 1.0f, 0.013f, Consts::Stage::Area},
        {"Mod_RaidBoss", 14.4f, {0, 8.4f, -10}, 1.2f, 0.05f, Consts::Stage::RaidBoss},
        {"anything", 12.0f, {0, 7, -10}, 1.0f, 0.013f, Consts::Stage::HiddenBoss},
    };
    // Copied before any Init, so a factor that piled up from one row to the next would show as a
    // wrong corner.
    const Vec2 wake = cam->defaultScreenSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mod);
        RealTimeData::kindOfStage = c.stage;
        // Stands for an offset left by a shake, which Init has to clear.
        cam->TF_CAM->SetLocalPosition({0.3f, -0.2f, 0});
        cam->Init(c.mod);
        EXPECT_NEAR(cam->cam->orthographicSize, c.size, 1e-5f);
        EXPECT_NEAR(CamPos().x, c.pos.x, 1e-5f);
        EXPECT_NEAR(CamPos().y, c.pos.y, 1e-5f);
        EXPECT_NEAR(CamPos().z, c.pos.z, 1e-5f);
        EXPECT_NEAR(cam->screenSize.x, wake.x * c.factor, 1e-4f);
        EXPECT_NEAR(cam->screenSize.y, wake.y * c.factor, 1e-4f);
        EXPECT_FLOAT_EQ(cam->camMovingSpeed, c.speed);
        EXPECT_EQ(cam->TF_CAM->localPosition(), (Vec3{0, 0, 0}));
        EXPECT_TRUE(cam->co.IsRunning());
    }
    // The modes' top edge is where spawners look for it.
    cam->Init("Mod_BattleShipAttack");
    EXPECT_NEAR(cam->screenSize.y, 22.8f, 1e-4f);
}

TEST_F(CamTest, InitDuringSlowMotionPutsTimeBackToNormal) {
    Gm()->SlowMotion(0.02f, 1.0f, true);
    h.StepFrames(2);
    // Proves the slow motion has taken hold; otherwise the checks after Init would pass without
    // Init doing anything.
    ASSERT_FLOAT_EQ(Time::timeScale, 0.02f);
    cam->Init("normal");
    EXPECT_EQ(Time::timeScale, 1.0f);
    // This 0.02 is the physics step in seconds at normal speed, not the slow-motion scale of the
    // same value.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
}

TEST_F(CamTest, SideBoostClimbsInTwentyFiveStepsAndDecaysInFifty) {
    cam->Init("normal");
    RealTimeData::playerIsActive = true;
    player->tf->SetPosition({-1, 0, 0});
    PutEnemy(3, -40);  // beyond the left border only
    ASSERT_TRUE(h.StepPhysics(1));
    // The first step only picks the side, and the boost is still 1. The next 25 climb to 1.5, an
    // average of 0.02 a step, and 5 more show that it stops there.
    EXPECT_EQ(cam->tempInt, -1);
    EXPECT_FLOAT_EQ(cam->addMultiplyCamSpeed[0], 1.0f);
    ASSERT_TRUE(h.StepPhysics(24));
    EXPECT_LT(cam->addMultiplyCamSpeed[0], 1.5f);
    ASSERT_TRUE(h.StepPhysics(1));
    EXPECT_NEAR(cam->addMultiplyCamSpeed[0], 1.5f, 1e-4f);
    ASSERT_TRUE(h.StepPhysics(5));
    EXPECT_FLOAT_EQ(cam->addMultiplyCamSpeed[0], 1.5f);

    // The view reaches about 21.33 to each side, so -40 was outside and -5 is inside. With no side
    // chosen tempInt is -999, and the boost takes 50 steps to fall back, half the pace of the
    // climb.
    PutEnemy(3, -5);  // now in view
    ASSERT_TRUE(h.StepPhysics(49));
    EXPECT_EQ(cam->tempInt, -999);
    EXPECT_GT(cam->addMultiplyCamSpeed[0], 1.0f);
    EXPECT_FLOAT_EQ(cam->addMultiplyCamSpeed[1], 1.0f);
    ASSERT_TRUE(h.StepPhysics(1));
    EXPECT_NEAR(cam->addMultiplyCamSpeed[0], 1.0f, 1e-4f);
}

TEST_F(CamTest, NormalFollowClosesTheGapByItsRateTimesTheBoost) {
    cam->Init("normal");
    player->tf->SetPosition({10, 0, 0});
    ASSERT_TRUE(h.StepPhysics(3));
    EXPECT_EQ(CamPos().x, 0.0f) << "an inactive player is not followed";
    RealTimeData::playerIsActive = true;
    ASSERT_TRUE(h.StepPhysics(1));
    // No enemy waits outside: boost 1.
    EXPECT_NEAR(CamPos().x, 10.0f * 0.013f, 1e-5f);
    EXPECT_NEAR(CamPos().y, 7.0f, 1e-5f);
}

TEST_F(CamTest, ModeFollowSpectatesAfterThePlayerDies) {
    RealTimeData::kindOfStage = Consts::Stage::BattleShipAttack;
    cam->Init("Mod_BattleShipAttack");
    // playerIsActive is left alone here, unlike in the normal follow, and the camera moves all the
    // same: 10 * 0.05 = 0.5 in one step.
    player->tf->SetPosition({10, 0, 0});
    ASSERT_TRUE(h.StepPhysics(1));
    EXPECT_NEAR(CamPos().x, 0.5f, 1e-5f);

    player->hp = 0;
    // With the step above this makes 100 steps of 0.02 s. The gap shrinks to 0.95 of itself each
    // step, leaving about 0.06 of the 10 units. The next three steps cross the 2 s mark.
    ASSERT_TRUE(h.StepPhysics(99));
    // Still closing on the last player position for 2 s.
    EXPECT_FLOAT_EQ(cam->camMovingSpeed, 0.05f);
    float x = CamPos().x;
    EXPECT_GT(x, 9.0f);
    ASSERT_TRUE(h.StepPhysics(3));
    EXPECT_FLOAT_EQ(cam->camMovingSpeed, 0.003f);
    EXPECT_LT(CamPos().x, x) << "drifts toward 0 with no living enemy";

    PutEnemy(4, -20);
    ASSERT_TRUE(h.StepPhysics(200));
    EXPECT_FLOAT_EQ(cam->camMovingSpeed, 0.003f) << "the slow rate stays until the next Init";
    EXPECT_FLOAT_EQ(cam->targetCamPos.x, -20.0f);

    // Changing the stage kind is enough to end the follow; the camera itself is not called.
    RealTimeData::kindOfStage = Consts::Stage::Area;
    ASSERT_TRUE(h.StepPhysics(1));
    EXPECT_FALSE(cam->co.IsRunning());
}

TEST_F(CamTest, OverlappingShakesEndWithTheLongerOne) {
    cam->Init("normal");
    cam->Shake(0.1f, 0.8f);
    cam->Shake(0.3f, 0.5f);
    // The first shake lasts 5 steps and the second 15, so the bound drops from 0.8 to 0.5 after
    // step 5. Stopping at 13 and then taking 3 more steps keeps both checks clear of the exact
    // end.
    for (int step = 1; step <= 13; ++step) {
        ASSERT_TRUE(h.StepPhysics(1));
        Vec3 p = cam->TF_CAM->localPosition();
        EXPECT_TRUE(p.x != 0.0f || p.y != 0.0f) << "step " << step;
        EXPECT_LE(std::fabs(p.x), step > 5 ? 0.5f : 0.8f) << "step " << step;
        EXPECT_LE(std::fabs(p.y), step > 5 ? 0.5f : 0.8f) << "step " << step;
        EXPECT_EQ(p.z, 0.0f);
    }
    ASSERT_TRUE(h.StepPhysics(3));
    EXPECT_EQ(cam->TF_CAM->localPosition(), (Vec3{0, 0, 0}));
    // The view moves with the offset; the body does not.
    EXPECT_EQ(CamPos().x, 0.0f);
}

TEST_F(CamTest, DeathZoomRunsInRealTimeUnderSlowMotion) {
    cam->Init("normal");
    engine::GameObject* target = h.scene().CreateGameObject("dying");
    target->transform()->SetPosition({5, 3, 0});
    Gm()->SlowMotion(0.02f, 3.0f, true);
    h.StepFrames(11);  // past the frozen frame
    ASSERT_FLOAT_EQ(Time::timeScale, 0.02f);
    cam->ZoomInAndOutForCharacterDie(target->transform(), 0);
    ASSERT_TRUE(cam->CO_ZoomInAndOutForCharacterDie.IsRunning());
    // Counted in scaled time, 1.5 s would be only 0.03 s and the zoom would hardly have begun.
    h.StepSeconds(1.5);
    EXPECT_LE(cam->cam->orthographicSize, 5.1f);
    EXPECT_GE(cam->cam->orthographicSize, 5.0f);
    EXPECT_NEAR(CamPos().x, 5.0f, 1e-5f);
    EXPECT_NEAR(CamPos().y, 3.0f, 1e-5f);
    EXPECT_NEAR(CamPos().z, -10.0f, 1e-5f);
    // Held until the slow motion is over.
    EXPECT_TRUE(cam->CO_ZoomInAndOutForCharacterDie.IsRunning());
    h.StepSeconds(1.8);
    EXPECT_EQ(Time::timeScale, 1.0f);
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(cam->cam->orthographicSize, 12.0f);
    // Only size and height return to the normal view; x stays where the target was.
    EXPECT_NEAR(CamPos().x, 5.0f, 1e-5f);
    EXPECT_FLOAT_EQ(CamPos().y, 7.0f);
    EXPECT_FALSE(cam->CO_ZoomInAndOutForCharacterDie.IsRunning());
}

TEST_F(CamTest, DeathZoomWithSlowMotionOffIsFaster) {
    cam->Init("normal");
    engine::GameObject* target = h.scene().CreateGameObject("dying");
    cam->ZoomInAndOutForCharacterDie(target->transform(), 1);
    h.StepFrames(12);
    EXPECT_FLOAT_EQ(cam->cam->orthographicSize, 12.0f) << "time scale 1: zoom done and snapped back";
    cam->ZoomInAndOutForCharacterDie(target->transform(), 1);
    // The call itself applies the first reduction and the two frames two more, so 0.6 * 0.6 * 0.6
    // = 0.216 of the gap of 7 is left, a size of about 6.51.
    h.StepFrames(2);
    // Rate 20: the gap to 5 keeps 0.6 of itself per 0.02 s, starting at once.
    EXPECT_NEAR(cam->cam->orthographicSize, 5.0f + 7.0f * 0.216f, 1e-4f);
}

}  // namespace
