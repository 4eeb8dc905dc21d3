/*
 * Checks how rocks are spaced, broken and dressed in different areas. Field starts a real stage,
 * stops the growing routine and clears the rocks it had made. Tests then add rocks through the
 * manager's Gen, which enforces the spacing, or through the harness's Spawn, which does not.
 * Results are read from the count of active copies and from the shared array of rock scripts.
 */
#include <gtest/gtest.h>

#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/LevelController.hpp"
#include "core/Sprites.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "modes/BackgroundStone.hpp"
#include "modes/BackgroundStoneManager.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// A stage of the area with the growing routine stopped, so that each test places its own rocks.
struct Field {
    GameHarness h;
    BackgroundStoneManager* m = nullptr;

    explicit Field(int area) {
        FileManager::SetInt(Consts::File::FirstPlay, 1);
        EXPECT_TRUE(h.RunUntilStartupDone());
        // Chosen before AreaStart, which sets the stage up for this number.
        AllAreasInfo::areaNumber = area;
        GM::instance->AreaStart();
        // No waves: a grunt would open the first-play hint and hold the game.
        LevelController::instance->StopCo();
        h.StepFrames(1);
        m = BackgroundStoneManager::instance;
        // The routine is stopped before the sweep, or it could grow a new rock in a slot already
        // passed. Slots may be null or hold an inactive rock, hence both checks.
        m->StopCoroutine(m->CO_GenStones);
        for (int i = 0; i < BackgroundStoneManager::kSlots; ++i) {
            if (BackgroundStone* s = AllObjectsInfo::SCRT_BackgroundStone[static_cast<size_t>(i)];
                s && s->gameObject()->activeSelf())
                s->DeActive(false);
        }
        h.StepFrames(2);
    }
    int Live() { return h.ActiveCopies(Consts::Obj::BackgroundStone); }
};

}  // namespace

TEST(BackgroundStone, RocksKeepTenUnitsApart) {
    // The limit itself is allowed and counts to both sides: a rock at 109.99 is refused next to
    // one at 100, while 110 and 90 are accepted.
    const struct {
        float second;
        int live;
    } rows[] = {{9.0f, 1}, {9.99f, 1}, {10.0f, 2}, {-10.0f, 2}, {25.0f, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.second);
        // A fresh stage for each row, so that rocks of the row before cannot block the new ones.
        Field f(3);
        f.m->Gen(100.0f, 0.0f);
        f.m->Gen(100.0f + r.second, 0.0f);
        EXPECT_EQ(f.Live(), r.live);
    }
}

TEST(BackgroundStone, TheFirstAreaGrowsNoRocks) {
    Field f(1);
    // Field has stopped the routine, so Init is called again to show that it does not start one in
    // area 1.
    f.m->Init();
    f.h.StepSeconds(3.0);
    EXPECT_FALSE(f.m->CO_GenStones.IsRunning());
    EXPECT_EQ(f.Live(), 0);
}

TEST(BackgroundStone, AnExplosionBreaksForegroundRocksInRangeOnce) {
    Field f(3);
    // Place one rock of each plane side by side.
    f.h.Spawn(Consts::Obj::BackgroundStone, {0.0f, 0.0f}, {1.0f});
    f.h.Spawn(Consts::Obj::BackgroundStone, {4.0f, 0.0f}, {0.0f});
    f.h.Spawn(Consts::Obj::BackgroundStone, {20.0f, 0.0f}, {1.0f});
    ASSERT_EQ(f.Live(), 3);
    // The blast at x = 2 reaches 5 units. The rocks at 0 and 4 are both 2 away, but the one at 4
    // was spawned with 0, the back plane, and survives; the one at 20 is 18 away. The repeated
    // call must find nothing left to break, so one burst of particles is expected.
    f.m->BreakForegroundStones(2.0f, 0.0f, 5.0f);
    f.m->BreakForegroundStones(2.0f, 0.0f, 5.0f);
    EXPECT_EQ(f.h.ActiveCopies(Consts::Obj::ExplosionIceParticle), 1);
    // The broken rock gives up its entry at once, while the live count is read two frames later.
    EXPECT_EQ(f.m->backgroundStonePosXList[0], BackgroundStoneManager::kFree);
    f.h.StepFrames(2);
    EXPECT_EQ(f.Live(), 2);
    // The rubble takes the area's pieces and ends after 5 s.
    f.h.StepSeconds(5.1);
    EXPECT_EQ(f.h.ActiveCopies(Consts::Obj::ExplosionIceParticle), 0);
}

TEST(BackgroundStone, PlanesAndTheLaboratorysSharedTank) {
    Field f(9);
    const engine::Sprite* tank = Sprites::At(Sprites::instance->laboratoryList, 2);
    ASSERT_NE(tank, nullptr);
    // Six rocks are spawned to show that the sprite is fixed here and not picked from the list.
    // They fill slots 0 to 5 in order, so the back rock below lands in slot 6.
    for (int i = 0; i < 6; ++i) f.h.Spawn(Consts::Obj::BackgroundStone, {30.0f * static_cast<float>(i), 0.0f}, {1.0f});
    for (int i = 0; i < 6; ++i) {
        BackgroundStone* s = AllObjectsInfo::SCRT_BackgroundStone[static_cast<size_t>(i)];
        EXPECT_EQ(s->sr->sprite, tank);
        EXPECT_EQ(s->sr->sortingLayerName(), "Foreground");
        EXPECT_FLOAT_EQ(s->tf->position().y, -7.0f);
    }
    f.h.Spawn(Consts::Obj::BackgroundStone, {200.0f, 0.0f}, {0.0f});
    BackgroundStone* back = AllObjectsInfo::SCRT_BackgroundStone[6];
    EXPECT_EQ(back->sr->sortingLayerName(), "Background3");
    EXPECT_EQ(back->tf->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(back->sr->color.r, 0.7f);
}
