/*
 * Checks the arrows that announce an arrival from outside the view: where they sit, how they are
 * turned, scaled and coloured, and when they go away. A spawn passes four floats in a fixed order:
 * horizontal offset, sky flag, lifetime and cape index. The flag picks between a side arrow for a
 * boss and a top arrow for a fighter. The tests then read the marker copy directly and compare it
 * with the pool's count of active copies.
 */
#include <gtest/gtest.h>

#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/VariousInfo.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/HUD_OutOfScreenTheTarget.hpp"
#include "frontend/InPlayOverlays.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// Copies are indexed in the shared object table, which is usable once startup is done.
HUD_OutOfScreenTheTarget& Marker(int copy) {
    return *AllObjectsInfo::SCRT_HUDOutOfScreenTheTarget[static_cast<size_t>(copy)];
}

}  // namespace

TEST(InPlayMarkers, ArrowsSitAtTheEdgeTheArrivalComesFromAndHideAfterTheirTime) {
    struct Row {
        const char* name;
        float posX;
        int fromTheSky;
        float time;
        int cape;
        engine::Vec2 at;  // anchored position; x of the top arrow comes from the camera
        engine::Vec2 scale;
        float rotation;
    };
    // Top arrows turn world units into canvas units: 60 / 21.3333 * 960 is about 2700, far beyond
    // the edge at 960. Side arrows use just the sign of the offset.
    const Row rows[] = {
        {"boss on the right", 12.0f, 0, 0.5f, 0, {960.0f, 0.0f}, {1.0f, 1.0f}, 0.0f},
        {"boss on the left: mirrored", -12.0f, 0, 0.5f, 0, {-960.0f, 0.0f}, {-1.0f, 1.0f}, 0.0f},
        {"offset 0 counts as the left", 0.0f, 0, 0.5f, 0, {-960.0f, 0.0f}, {-1.0f, 1.0f}, 0.0f},
        {"fighter over the camera", 0.0f, 1, 3.0f, 4, {0.0f, 540.0f}, {0.3f, 0.3f}, 90.0f},
        // Outside the view the arrow keeps the canvas x, off the canvas.
        {"fighter far right", 60.0f, 1, 3.0f, 2, {60.0f / 21.3333f * 960.0f, 540.0f}, {0.3f, 0.3f}, 90.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new game for each row makes the spawn land in copy 0 again.
        GameHarness h;
        ASSERT_TRUE(h.RunUntilStartupDone());
        h.Spawn(Consts::Obj::HUDOutOfScreenTheTarget, {0, 0},
                {r.posX, static_cast<float>(r.fromTheSky), r.time, static_cast<float>(r.cape)});
        HUD_OutOfScreenTheTarget& m = Marker(0);
        ASSERT_TRUE(m.tf->gameObject()->activeSelf());
        // The x tolerance is wider than the one for y because the camera position enters the top
        // arrow's x.
        EXPECT_NEAR(m.tf->anchoredPosition().x, r.at.x, 2.0f);
        EXPECT_NEAR(m.tf->anchoredPosition().y, r.at.y, 1e-3f);
        EXPECT_EQ(m.tf->transform()->localScale().x, r.scale.x);
        EXPECT_EQ(m.tf->transform()->localScale().y, r.scale.y);
        EXPECT_EQ(m.tf->transform()->localRotation(), r.rotation);
        if (r.fromTheSky == 0) {
            EXPECT_EQ(m.IMG_Arrow->color, engine::Color(1, 0, 0, 1));
        } else {
            // The cape index matters just for the sky arrow, which takes that cape's colour; a
            // boss arrow is plain red.
            const Color32 c = VariousInfo::cloakInfo[static_cast<size_t>(r.cape)].C;
            EXPECT_EQ(m.IMG_Arrow->color, engine::Color::FromBytes(c.r, c.g, c.b, c.a));
        }
        // The two steps bracket the lifetime: for 0.5 s the arrow is checked at 0.44 s and again
        // at 0.54 s.
        h.StepSeconds(r.time - 0.06);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::HUDOutOfScreenTheTarget), 1);
        h.StepSeconds(0.1);
        EXPECT_EQ(h.ActiveCopies(Consts::Obj::HUDOutOfScreenTheTarget), 0);
        EXPECT_FALSE(m.tf->gameObject()->activeSelf());
        EXPECT_EQ(m.tf->anchoredPosition().y, -9999.0f);
    }
}

TEST(InPlayMarkers, AnUnknownFlagStartsNoArrow) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    // A flag of 2 is neither side nor sky, so no arrow is shown and no timer ever returns the
    // copy.
    h.Spawn(Consts::Obj::HUDOutOfScreenTheTarget, {0, 0}, {5.0f, 2.0f, 0.5f, 0.0f});
    EXPECT_FALSE(Marker(0).tf->gameObject()->activeSelf());
    h.StepSeconds(1.0);
    // The copy stays where the spawner put it until the pool is reset.
    EXPECT_EQ(h.ActiveCopies(Consts::Obj::HUDOutOfScreenTheTarget), 1);
}
