/*
 * Checks the scenery: which sky, floor, fog and rocks each kind of stage start puts up, how night
 * fades in and out, and how the floor follows the camera. The tests run the started game, steer it
 * through saved values, the game manager and the camera, and read the Background instance. Time
 * matters in the last three, as the night runs on the game clock and the floor moves in checks 0.2
 * s apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/AllAreasInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Layers.hpp"
#include "core/LevelController.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/Background.hpp"
#include "modes/BackgroundStoneManager.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// A missing renderer or sprite gives an empty name, so the comparison fails with a readable
// message instead of a crash.
std::string SpriteName(const engine::SpriteRenderer* sr) { return sr && sr->sprite ? sr->sprite->name : ""; }

// Reads the object's own flag, not its parents'; a null transform counts as hidden.
bool Shown(engine::Transform* tf) { return tf && tf->gameObject()->activeSelf(); }

// Entry 1 of the list is the night layer, drawn with varying alpha; entry 0 holds the sky.
float NightAlpha() { return Background::instance->SR_BackgoundList[1]->color.a; }

}  // namespace

TEST(Background, EachStageGetsItsFloorColourFogSkyAndRocks) {
    struct Row {
        const char* name;
        int area;
        int gems;
        std::function<void(GM&)> start;
        // Index into COL_FloorList. For a numbered area it is the number less one, so area 4
        // expects 3.
        int floorColour;
        // 0 shows no fog, 1 the back layer alone, 2 the back and front layers.
        int fog;
        const char* sky;
        const char* floor;
        bool rocksGrow;
    };
    auto area = [](GM& g) { g.AreaStart(); };
    // The gem counts sit at the edges of the fog steps: 19 gives none, 20 the back layer, 59 both,
    // and 60 none again. Battleship and tutorial are given areas 7 and 9 to show that they ignore
    // the number and use floor colour 0.
    const Row rows[] = {
        {"area 1, 0 gems", 1, 0, area, 0, 0, "bg_sky_1", "bg_floor", false},
        {"area 4, 19 gems", 4, 19, area, 3, 0, "bg_sky_4", "bg_floor", true},
        {"area 4, 20 gems", 4, 20, area, 3, 1, "bg_sky_4", "bg_floor", true},
        {"area 8, 59 gems", 8, 59, area, 7, 2, "bg_sky_8", "bg_floor", true},
        {"area 11, 60 gems", 11, 60, area, 10, 0, "bg_sky_11", "bg_floor", true},
        // The hidden stage plays in the next locked area: 5 unlocked makes it area 6.
        {"hidden stage", 3, 0, [](GM& g) { g.GoToTheHiddenBossStage(101); }, 5, 2, "bg_sky_6", "bg_floor", true},
        {"battleship", 7, 0, [](GM& g) { g.Mod_BattleShipAttackStart(); }, 0, 2, "bg_sky_12", "bg_deck", false},
        {"tutorial", 9, 0, [](GM& g) { g.TutorialStart("Combo", ""); }, 0, 2, "bg_sky_1", "bg_floor", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets its own game, so no fog, floor or rock is carried over from the stage
        // before.
        GameHarness h;
        FileManager::SetInt(Consts::File::FirstPlay, 1);
        FileManager::SetInt(Consts::File::CurrentUnlockedAreaNumber, 5);
        ASSERT_TRUE(h.RunUntilStartupDone());
        // Gems and area number have to be in place before the start call, because the stage takes
        // its fog and colours from them then.
        FileManager::SetInt(Consts::File::PlayerGem, r.gems);
        AllAreasInfo::areaNumber = r.area;
        r.start(*GM::instance);
        h.StepFrames(1);
        Background& bg = *Background::instance;
        EXPECT_EQ(bg.floorColorSwitch, r.floorColour);
        EXPECT_EQ(bg.fogSwitch, r.fog);
        EXPECT_EQ(Shown(bg.TF_BackFog), r.fog >= 1);
        EXPECT_EQ(Shown(bg.TF_FrontFog), r.fog == 2);
        EXPECT_EQ(SpriteName(bg.SR_BackgoundList[0]), r.sky);
        for (engine::SpriteRenderer* tile : bg.SR_FloorList) {
            EXPECT_EQ(SpriteName(tile), r.floor);
            // The deck is steel in its own colours; every other floor takes the area's colour.
            const engine::Color tint = std::string(r.floor) == "bg_deck"
                                           ? engine::Color::white()
                                           : bg.COL_FloorList[static_cast<size_t>(r.floorColour)];
            EXPECT_EQ(tile->color, tint);
        }
        EXPECT_EQ(BackgroundStoneManager::instance->CO_GenStones.IsRunning(), r.rocksGrow);
        // After a single frame the growing areas must already show a rock, so the routine's first
        // rocks do not wait for a later interval.
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::BackgroundStone) > 0, r.rocksGrow);
    }
}

TEST(Background, NightFallsOverTenSecondsAfterTwentyOfDayAndLiftsAfterTwentyOfNight) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    // No demo fight: its hits' slow motion would stretch the scaled waits against the probes.
    LevelController::instance->StopCo();
    // The cycle counts from the background's wake, when the scene was built.
    const double woke = 0.0;
    struct Probe {
        double at;
        float alpha;
    };
    // Day lasts to 20 s, the fade to 30, night to 50 and the fade back to 60, after which the
    // cycle repeats. At 25 s the first fade is half done, giving 0.5; 85 s is the same point one
    // round of 60 s later.
    const Probe probes[] = {
        {19.5, 0.0f}, {25.0, 0.5f}, {30.5, 1.0f}, {49.5, 1.0f}, {55.0, 0.5f}, {60.5, 0.0f}, {79.5, 0.0f}, {85.0, 0.5f},
    };
    for (const Probe& p : probes) {
        // Steps by the distance from the current clock, so startup time is included and rounding
        // does not add up over the probes.
        h.StepSeconds(woke + p.at - engine::Time::time);
        SCOPED_TRACE(p.at);
        // On a ten-second fade 0.03 of alpha equals 0.3 s of timing error.
        EXPECT_NEAR(NightAlpha(), p.alpha, 0.03f);
    }
    // Only the alpha moves: the layer keeps its colour.
    const engine::Color c = Background::instance->SR_BackgoundList[1]->color;
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 1.0f);
}

TEST(Background, FloorCatchesUpWithAFarCameraOneTilePerCheck) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    Background& bg = *Background::instance;
    // The camera's own routines would pull it back from the positions set below.
    Cam::instance->StopAllCoroutines();
    const float w = bg.SR_FloorList[0]->bounds().width;
    ASSERT_GT(w, 40.0f);
    const float camX = 5.5f * w;
    Cam::instance->tf->SetPosition({camX, 7.0f, -10.0f});
    float last = bg.TF_Floor->localPosition().x;
    int checks = 0;
    // The strip starts near 0 and moves one width w per check. The camera stands at 5.5w, so the
    // loop runs until the strip reaches 4.5w, which the fifth step, to 5w, is the first to pass.
    // The limit of 20 ends the loop if the strip stands still.
    while (bg.TF_Floor->localPosition().x < camX - w && checks < 20) {
        h.StepSeconds(0.2);
        float x = bg.TF_Floor->localPosition().x;
        EXPECT_NEAR(x - last, w, 0.001f);
        last = x;
        ++checks;
    }
    EXPECT_EQ(checks, 5);
    // The mask keeps to the camera at every check.
    EXPECT_FLOAT_EQ(bg.TF_FloorMask->localPosition().x, camX);
    // Back the other way, the strip steps left.
    Cam::instance->tf->SetPosition({0.0f, 7.0f, -10.0f});
    // The camera is now about five widths away, yet one check still moves the strip a single
    // width, from 5w to 4w.
    h.StepSeconds(0.2);
    EXPECT_NEAR(bg.TF_Floor->localPosition().x, last - w, 0.001f);
}

TEST(Background, TheGroundGoesWhereverTheCameraGoes) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    Background& bg = *Background::instance;
    Cam::instance->StopAllCoroutines();
    // Far past where any ground of fixed width would have ended.
    const float camX = 2600.0f;
    Cam::instance->tf->SetPosition({camX, 7.0f, -10.0f});
    const float w = bg.SR_FloorList[0]->bounds().width;
    // With tiles wider than 40 units the strip needs at most about 65 checks to cover 2600, so the
    // limit of 200 only matters if it stops following.
    for (int i = 0; i < 200 && bg.TF_Floor->position().x < camX - w; ++i) h.StepSeconds(0.2);
    // Crates are dropped under the camera and 30 units to each side, far enough apart not to
    // touch.
    for (float dx : {-30.0f, 0.0f, 30.0f}) {
        SCOPED_TRACE(dx);
        engine::GameObject* box = h.scene().CreateGameObject("Crate");
        box->SetLayer(Layers::FloorOnly);
        box->transform()->SetPosition({camX + dx, 3.0f, 0.0f});
        box->AddComponent<engine::Rigidbody2D>();
        box->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
        h.StepSeconds(2.0);
        // A crate one unit high rests with its centre at 0.5 when the ground's top is at 0; a gap
        // in the ground would let it fall on below.
        EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f) << "it lands on the ground and stays there";
    }
}
