/*
 * Checks what an Image puts on the screen: the share of its rectangle that each fill method
 * covers, the order in which images are drawn, and the extent of a stretched one. The geometry is
 * read back from the render system's draw list and the backend's records, so an image has to be
 * changed first and Frames called before anything is measured. The clamping of the fill amount is
 * checked on the Image alone, without a frame.
 */
#include "engine/ui/Image.hpp"

#include <cmath>
#include <limits>

#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/engine/ui/UIFixture.hpp"

using engine::Rect;
using engine::Vec2;
using engine::ui::FillMethod;
using engine::ui::Image;
using engine::ui::ImageType;

class ImageTest : public UIFixture {
protected:
    // Area covered by the triangles of the image's draw, in screen pixels.
    float DrawnPixelArea(const Image* img) {
        const auto& list = render.drawList();
        float area = 0.0f;
        for (const auto& item : list.items()) {
            // The list holds the draws of the whole frame, so items of other owners are passed
            // over.
            if (item.owner != img) continue;
            for (uint32_t i = 0; i + 2 < item.indexCount; i += 3) {
                auto V = [&](uint32_t k) {
                    // Indices count from the item's own first vertex, so both offsets are needed.
                    const auto& v = list.vertices()[item.firstVertex + list.indices()[item.firstIndex + k]];
                    return Vec2{v.x, v.y};
                };
                Vec2 a = V(i), b = V(i + 1), c = V(i + 2);
                // Half the cross product of two edges. fabs keeps triangles of opposite winding
                // from cancelling out, but overlapping ones would count twice.
                area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            }
        }
        // The vertices are in world units, so an area needs the pixel factor twice: at 100 pixels
        // per unit, 0.5 square units would be 5000 pixels.
        const float ppu = camera->pixelsPerUnit();
        return area * ppu * ppu;
    }
};

TEST_F(ImageTest, FillAmountIsClampedToZeroToOne) {
    Image* img = ImageAt("img", root(), {0, 0}, {100, 100});
    const struct {
        float in, out;
    } cases[] = {{-0.5f, 0.0f},
                 {-0.0f, 0.0f},
                 {0.3f, 0.3f},
                 {1.0f, 1.0f},
                 {1.7f, 1.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    // NaN is the awkward input: every ordered comparison with it is false, so a clamp made of
    // plain comparisons can let it through. It has to end up as 0.
    for (const auto& c : cases) {
        img->SetFillAmount(c.in);
        EXPECT_FLOAT_EQ(img->fillAmount(), c.out) << c.in;
    }
}

TEST_F(ImageTest, FillMethodsCoverTheirShareOfTheRectangle) {
    Image* img = ImageAt("img", root(), {0, 0}, {300, 150});
    img->type = ImageType::Filled;
    const float k = canvas->scaleFactor();
    // scaleFactor turns canvas units into pixels along one axis, hence its square for an area.
    const float full = 300 * 150 * k * k;
    const struct {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
    } cases[] = {
        {FillMethod::Horizontal, 0, true, 0.5f}, {FillMethod::Horizontal, 1, true, 0.2f},
        {FillMethod::Vertical, 0, true, 0.75f},  {FillMethod::Radial360, 0, true, 0.25f},
        {FillMethod::Radial360, 2, false, 0.5f}, {FillMethod::Radial360, 1, true, 0.9f},
        {FillMethod::Radial180, 0, true, 0.5f},  {FillMethod::Radial90, 0, false, 1.0f},
    };
    for (const auto& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        Frames(1);
        // Radial fills sweep angles of the unit square, so whole quarters cover whole quarters.
        float expected = c.amount * full;
        // A 324 degree sweep ends inside a quarter, where area no longer grows evenly with the
        // angle. The -1 marks that no exact share is expected, only the bounds below.
        if (c.method == FillMethod::Radial360 && c.amount == 0.9f) expected = -1.0f;
        if (expected >= 0.0f) {
            EXPECT_NEAR(DrawnPixelArea(img), expected, full * 1e-3f) << static_cast<int>(c.method) << " " << c.amount;
        } else {
            // Three whole quarters are covered and the fourth in part, so the area lies between 75
            // and 100 percent.
            EXPECT_GT(DrawnPixelArea(img), 0.75f * full);
            EXPECT_LT(DrawnPixelArea(img), full);
        }
    }
    img->SetFillAmount(0.0f);
    Frames(1);
    EXPECT_EQ(DrawnPixelArea(img), 0.0f);
}

TEST_F(ImageTest, ScreenCanvasDrawsOverTheWorldInHierarchyOrder) {
    auto* world = scene.CreateGameObject("world")->AddComponent<engine::SpriteRenderer>();
    world->SetSortingLayerName("UI");
    // Even a sprite in the UI sorting layer with a very high order has to come out below the
    // canvas.
    world->sortingOrder = 30000;
    Image* back = ImageAt("back", root(), {0, 0}, {100, 100});
    Image* front = ImageAt("front", root(), {0, 0}, {100, 100});
    Image* child = ImageAt("child", back->transform(), {0, 0}, {10, 10});
    // A later canvas draws over an earlier one with the same sorting order.
    engine::ui::Canvas* second = MakeCanvas("second");
    Image* top = ImageAt("top", second->transform(), {0, 0}, {10, 10});
    // A full-screen image covers exactly the camera's view.
    Image* full = ImageAt("full", root(), {0, 0}, {0, 0});
    // With the anchors on opposite corners and a size of zero, the image takes on its parent's
    // rectangle.
    full->rectTransform()->SetAnchors({0, 0}, {1, 1});
    full->rectTransform()->SetAnchoredPosition({0, 0});
    world->sprite = engine::SpriteLibrary::Get("square");
    Frames(1);
    std::vector<const void*> order;
    for (const auto& r : backend.records()) order.push_back(r.owner);
    // Fatal on purpose, as records()[4] is read further down.
    ASSERT_EQ(order.size(), 6u);
    // child was created after front but is drawn before it: each image is followed by its
    // children, then by its next sibling.
    EXPECT_EQ(order, (std::vector<const void*>{world, back, child, front, full, top}));
    Rect b = backend.records()[4].bounds;
    Rect view = camera->viewRect();
    EXPECT_NEAR(b.xMin(), view.xMin(), 1e-3f);
    EXPECT_NEAR(b.yMax(), view.yMax(), 1e-3f);
    EXPECT_NEAR(b.width, view.width, 1e-3f);
}
