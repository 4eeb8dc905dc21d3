#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/SortingGroup.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteMask.hpp"
#include "tests/engine/render/RenderFixture.hpp"

using engine::DrawKind;
using engine::MaskInteraction;
using engine::Rect;
using engine::SpriteDrawMode;
using engine::SpriteRenderer;
using engine::Vec2;

namespace {

// Vertex of list item `item` nearest to a world point, with its UV.
const engine::DrawVertex& Nearest(const engine::DrawList& list, const engine::DrawItem& item, Vec2 p) {
    const engine::DrawVertex* best = nullptr;
    float bd = 1e30f;
    for (uint32_t i = 0; i < item.vertexCount; ++i) {
        const engine::DrawVertex& v = list.vertices()[item.firstVertex + i];
        float d = (Vec2{v.x, v.y} - p).sqrMagnitude();
        if (d < bd) {
            bd = d;
            best = &v;
        }
    }
    return *best;
}

}  // namespace

class SpriteRendererTest : public RenderFixture {
protected:
    SpriteRenderer* Square(const char* name, const char* layer, int order, float z) {
        auto* sr = Make(name, {0, 0, z})->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite("square");
        sr->SetSortingLayerName(layer);
        sr->sortingOrder = order;
        return sr;
    }
};

TEST_F(SpriteRendererTest, DrawOrderFollowsLayerThenOrderThenZThenSubmission) {
    // Created in a scrambled order; the expected draw order is by the name's number.
    SpriteRenderer* s5 = Square("5", "Player", -3, 0);
    SpriteRenderer* s2 = Square("2", "Default", 0, 1);
    SpriteRenderer* s0 = Square("0", "Background3", 100, 0);
    SpriteRenderer* s4 = Square("4", "Default", 7, 0);
    SpriteRenderer* s3a = Square("3a", "Default", 0, 0);
    SpriteRenderer* s1 = Square("1", "Default", -1, -5);
    SpriteRenderer* s3b = Square("3b", "Default", 0, 0);  // tie with 3a: submitted later, drawn later
    SpriteRenderer* s6 = Square("6", "UI", -32768, 0);
    Frame();
    std::vector<SpriteRenderer*> expected = {s0, s1, s2, s3a, s3b, s4, s5, s6};
    ASSERT_EQ(backend.records().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(backend.IndexOf(expected[i]), static_cast<int>(i)) << i;
    EXPECT_EQ(backend.CountLayer("Default"), 5);
    EXPECT_EQ(backend.CountLayer("UI"), 1);

    // Disabling and re-enabling moves a renderer to the end of its ties.
    s3a->SetEnabled(false);
    s3a->SetEnabled(true);
    Frame();
    EXPECT_LT(backend.IndexOf(s3b), backend.IndexOf(s3a));
    s2->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(backend.IndexOf(s2), -1);
    EXPECT_EQ(backend.records().size(), expected.size() - 1);
}

TEST_F(SpriteRendererTest, SortingGroupKeepsItsSubtreeTogether) {
    engine::GameObject* weapon = Make("Weapon");
    auto* group = weapon->AddComponent<engine::SortingGroup>();
    group->SetSortingLayerName("Enemy");
    group->sortingOrder = 0;
    auto* blade = weapon->AddComponent<SpriteRenderer>();
    blade->sprite = Sprite("square");
    blade->SetSortingLayerName("Foreground");  // counts inside the group only
    blade->sortingOrder = 5;
    auto* hiltObject = scene.CreateGameObject("Hilt", weapon->transform());
    auto* hilt = hiltObject->AddComponent<SpriteRenderer>();
    hilt->sprite = Sprite("square");
    hilt->sortingOrder = 1;
    SpriteRenderer* enemyBody = Square("Body", "Enemy", 1, 0);
    SpriteRenderer* player = Square("Player", "Player", 0, 0);
    Frame();
    // The group sits at Enemy/0, below the body at Enemy/1; inside it the Default hilt goes
    // before the Foreground blade.
    EXPECT_LT(backend.IndexOf(hilt), backend.IndexOf(blade));
    EXPECT_LT(backend.IndexOf(blade), backend.IndexOf(enemyBody));
    EXPECT_LT(backend.IndexOf(enemyBody), backend.IndexOf(player));

    group->SetEnabled(false);
    Frame();
    EXPECT_GT(backend.IndexOf(blade), backend.IndexOf(player));  // back in Foreground
}

TEST_F(SpriteRendererTest, FlipAndNegativeScaleMirrorAroundThePivot) {
    auto* sr = Make("Fighter", {2, 1, 0})->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite("fighter_idle");  // pivot at the feet
    const float w = sr->sprite->size.x, h = sr->sprite->size.y;
    Frame();
    const auto& list = system.drawList();
    ASSERT_EQ(list.items().size(), 1u);
    // Unmirrored: the picture's left edge (u = 0) is at the world's left.
    EXPECT_FLOAT_EQ(Nearest(list, list.items()[0], {2 - w / 2, 1}).u, 0.0f);
    EXPECT_EQ(sr->bounds(), Rect(2 - w / 2, 1, w, h));

    struct Case {
        bool flipX, flipY;
        float scaleX;
        bool mirroredX, mirroredY;
    } cases[] = {{true, false, 1, true, false},
                 {false, false, -1, true, false},
                 {true, false, -1, false, false},
                 {false, true, 1, false, true}};
    for (const Case& c : cases) {
        sr->flipX = c.flipX;
        sr->flipY = c.flipY;
        sr->transform()->SetLocalScale({c.scaleX, 1, 1});
        Frame();
        const auto& item = system.drawList().items()[0];
        float expectLeftU = c.mirroredX ? 1.0f : 0.0f;
        float y = c.mirroredY ? 1 - h : 1;
        EXPECT_FLOAT_EQ(Nearest(system.drawList(), item, {2 - w / 2, y}).u, expectLeftU) << c.flipX << c.scaleX;
        // Mirrored around the pivot (the feet): x bounds stay centred on 2, y goes below the feet.
        Rect b = backend.records()[0].bounds;
        EXPECT_NEAR(b.center().x, 2.0f, 1e-5f);
        EXPECT_NEAR(b.yMin(), c.mirroredY ? 1 - h : 1, 1e-5f);
        EXPECT_EQ(b, sr->bounds());
    }
}

TEST_F(SpriteRendererTest, SlicedKeepsCornersAndTiledRepeats) {
    auto* sr = Make("Panel")->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite("panel");  // 2 x 2 units, border 0.5 all round
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = {6, 3};
    Frame();
    const auto& list = system.drawList();
    ASSERT_EQ(list.items().size(), 1u);
    const auto& item = list.items()[0];
    EXPECT_EQ(item.vertexCount, 9u * 4u);
    EXPECT_EQ(item.bounds, Rect(-3, -1.5f, 6, 3));
    // The inner corner of the bottom-left patch is 0.5 units in, at a quarter of the picture.
    const auto& corner = Nearest(list, item, {-2.5f, -1.0f});
    EXPECT_FLOAT_EQ(corner.x, -2.5f);
    EXPECT_FLOAT_EQ(corner.y, -1.0f);
    EXPECT_FLOAT_EQ(corner.u, 0.25f);
    EXPECT_FLOAT_EQ(corner.v, 0.75f);
    const auto& topRight = Nearest(list, item, {2.5f, 1.0f});
    EXPECT_FLOAT_EQ(topRight.x, 2.5f);
    EXPECT_FLOAT_EQ(topRight.u, 0.75f);
    EXPECT_FLOAT_EQ(topRight.v, 0.25f);

    // Smaller than its borders: the corners shrink evenly and nothing is inverted.
    sr->size = {0.5f, 3};
    Frame();
    EXPECT_EQ(system.drawList().items()[0].bounds, Rect(-0.25f, -1.5f, 0.5f, 3));

    // Tiled 2.5 x 2 with 2 x 2 tiles: two tiles, the second half cut.
    sr->drawMode = SpriteDrawMode::Tiled;
    sr->size = {2.5f, 2};
    Frame();
    const auto& tiled = system.drawList().items()[0];
    EXPECT_EQ(tiled.vertexCount, 8u);
    EXPECT_FLOAT_EQ(Nearest(system.drawList(), tiled, {1.25f, -1}).u, 0.25f);
}

// Stretched whole (no borders), a picture is rasterised at the size it covers; with borders the
// corners keep the picture's own scale.
TEST_F(SpriteRendererTest, ASlicedPictureWithoutBordersIsRasterisedAtItsDrawnSize) {
    auto* whole = Make("Whole")->AddComponent<SpriteRenderer>();
    whole->sprite = Sprite("square");
    ASSERT_FALSE(whole->sprite->border.any());
    whole->drawMode = SpriteDrawMode::Sliced;
    whole->size = {10, 10};
    auto* framed = Make("Framed")->AddComponent<SpriteRenderer>();
    framed->sprite = Sprite("panel");
    framed->drawMode = SpriteDrawMode::Sliced;
    framed->size = {10, 10};
    Frame();
    const float ppu = camera->pixelsPerUnit();
    int seen = 0;
    for (const engine::DrawItem& item : system.drawList().items()) {
        if (item.owner == whole) {
            EXPECT_NEAR(item.texturePixels, 10.0f / whole->sprite->uv.height * ppu, 0.01f);
            ++seen;
        } else if (item.owner == framed) {
            EXPECT_NEAR(item.texturePixels, framed->sprite->size.y / framed->sprite->uv.height * ppu, 0.01f);
            ++seen;
        }
    }
    EXPECT_EQ(seen, 2);
}

TEST_F(SpriteRendererTest, RectangularMasksClipInsideOrOutside) {
    auto* maskObject = Make("Mask", {10, 0, 0});
    auto* mask = maskObject->AddComponent<engine::SpriteMask>();
    mask->size = {4, 2};
    auto* inside = Make("Inside", {10, 0, 0})->AddComponent<SpriteRenderer>();
    inside->sprite = Sprite("square");
    inside->maskInteraction = MaskInteraction::VisibleInsideMask;
    auto* outside = Make("Outside", {11, 0, 0})->AddComponent<SpriteRenderer>();
    outside->sprite = Sprite("square");
    outside->maskInteraction = MaskInteraction::VisibleOutsideMask;
    auto* far = Make("Far", {-10, 0, 0})->AddComponent<SpriteRenderer>();
    far->sprite = Sprite("square");
    far->maskInteraction = MaskInteraction::VisibleInsideMask;
    Frame();
    ASSERT_EQ(backend.records().size(), 2u);  // inside no mask: nothing to draw
    const auto& in = backend.records()[static_cast<size_t>(backend.IndexOf(inside))];
    EXPECT_EQ(in.mask, MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(in.maskRect, Rect(8, -1, 4, 2));
    EXPECT_EQ(backend.records()[static_cast<size_t>(backend.IndexOf(outside))].mask,
              MaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(backend.IndexOf(far), -1);

    maskObject->SetActive(false);
    Frame();
    EXPECT_EQ(backend.IndexOf(inside), -1);
    EXPECT_EQ(backend.records()[static_cast<size_t>(backend.IndexOf(outside))].mask, MaskInteraction::None);
}

TEST_F(SpriteRendererTest, NothingWithoutCameraOrSprite) {
    auto* sr = Make("Empty")->AddComponent<SpriteRenderer>();
    Frame();
    EXPECT_TRUE(backend.records().empty());
    EXPECT_EQ(sr->bounds(), Rect(0, 0, 0, 0));
    sr->sprite = Sprite("gem");
    cameraObject->SetActive(false);
    Frame();
    EXPECT_TRUE(backend.records().empty());
    EXPECT_FALSE(backend.hadCamera());
}
