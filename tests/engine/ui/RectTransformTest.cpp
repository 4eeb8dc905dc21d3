/*
 * Checks how anchors, pivot, size delta and canvas scale turn into positions on screen, and how
 * positions are turned back. The tests build elements under the fixture's canvas, change the
 * screen, a parent's size or a transform, and read the result straight away without running a
 * frame. Anchored positions and sizes are in reference units, world positions in pixels, and the
 * canvas scale factor k links the two.
 */
#include "engine/input/Input.hpp"
#include "engine/ui/RectTransform.hpp"

#include "tests/engine/ui/UIFixture.hpp"

using engine::Vec2;
using engine::ui::RectTransform;

namespace {

struct Screen {
    const char* name;
    int width, height;
};

// Compares each axis with a slack of 0.01, and what names the element in the failure message.
void ExpectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

}  // namespace

class RectTransformTest : public UIFixture {};

// Goes through every screen with the scale taken from the width and then from the height. At 1024
// x 768 matched by width, k is 1024 / 1920 = 0.533, so the canvas measures 1920 x 1440 units.
TEST_F(RectTransformTest, AnchoredLayoutsAcrossAspectRatiosAndMatches) {
    const Screen screens[] = {
        {"16:9", 1920, 1080}, {"16:9 small", 1280, 720}, {"19.5:9", 2340, 1080}, {"4:3", 1024, 768}};
    auto* scaler = canvas->gameObject()->GetComponent<engine::ui::CanvasScaler>();
    auto* corner = Element("corner", root(), {-20, -30}, {200, 100});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-20, -30});
    auto* centre = Element("centre", root(), {100, 50}, {10, 10});
    auto* stretch = Element("stretch", root(), {0, 0}, {-40, -40});
    // With anchors on opposite corners the size delta is added to the parent's size, so -40 leaves
    // a margin of 20 on every side.
    stretch->SetAnchors({0, 0}, {1, 1});
    auto* bottomLeftChild = Element("child", stretch->transform(), {10, 10}, {20, 20});
    bottomLeftChild->SetAnchors({0, 0}, {0, 0});
    bottomLeftChild->SetPivot({0, 0});
    bottomLeftChild->SetAnchoredPosition({10, 10});

    for (const Screen& s : screens) {
        for (float match : {0.0f, 1.0f}) {
            engine::Input::Reset(s.width, s.height);
            scaler->SetMatchWidthOrHeight(match);
            const float k = match == 0.0f ? s.width / 1920.0f : s.height / 1080.0f;
            SCOPED_TRACE(std::string(s.name) + (match == 0.0f ? " width" : " height"));
            EXPECT_NEAR(canvas->scaleFactor(), k, 1e-5f);
            ExpectNear(root()->position(), {s.width / 2.0f, s.height / 2.0f}, "canvas centre");
            // The pivot of the corner element sits 20 x 30 reference units in from the top right.
            ExpectNear(corner->transform()->position(), {s.width - 20 * k, s.height - 30 * k}, "corner");
            Vec2 c[4];
            corner->GetWorldCorners(c);
            // The pivot is the element's own top right corner, so its bottom left lies a full size
            // further in: 20 + 200 = 220 and 30 + 100 = 130.
            ExpectNear(c[0], {s.width - 220 * k, s.height - 130 * k}, "corner bottom-left");
            ExpectNear(centre->transform()->position(), {s.width / 2.0f + 100 * k, s.height / 2.0f + 50 * k}, "centre");
            ExpectNear(stretch->size(), {s.width / k - 40, s.height / k - 40}, "stretched size");
            // 20 units of margin around the stretched parent plus the child's own offset of 10.
            ExpectNear(bottomLeftChild->transform()->position(), {30 * k, 30 * k}, "child of stretched");
            EXPECT_EQ(corner->anchoredPosition(), (Vec2{-20, -30}));
        }
    }
}

TEST_F(RectTransformTest, LayoutIsAppliedAtOnceAndMovingTheTransformMovesTheAnchoredPosition) {
    auto* panel = Element("panel", root(), {0, 0}, {400, 200});
    auto* child = Element("child", panel->transform(), {0, 0}, {50, 50});
    child->SetAnchors({1, 0}, {1, 0});
    child->SetAnchoredPosition({-25, 25});
    const float k = canvas->scaleFactor();
    // 640 is the middle of the screen; the panel's right edge is half of 400 away from it, and the
    // child sits 25 inside that edge.
    EXPECT_NEAR(child->transform()->position().x, 640 + (200 - 25) * k, 0.01f);

    // The parent grows: the child stays on the right edge without a frame passing.
    panel->SetSizeDelta({600, 200});
    EXPECT_NEAR(child->transform()->position().x, 640 + (300 - 25) * k, 0.01f);
    EXPECT_EQ(child->anchoredPosition(), (Vec2{-25, 25}));

    // Moving the Transform is seen as a new anchored position, kept through the next resize.
    child->transform()->SetLocalPosition({250, -75, 0});
    // The anchor is the panel's bottom right corner, at (300, -100) from its centre, so the new
    // offset is 250 - 300 = -50 and -75 + 100 = 25.
    EXPECT_EQ(child->anchoredPosition(), (Vec2{-50, 25}));
    panel->SetSizeDelta({400, 200});
    EXPECT_EQ(child->anchoredPosition(), (Vec2{-50, 25}));
    // The right edge is back at 200, and 200 - 50 = 150.
    EXPECT_NEAR(child->transform()->localPosition().x, 150, 1e-4f);

    // Rotation and scale go through the Transform.
    child->SetLocalRotation(90);
    child->SetLocalScale({2, 2});
    Vec2 c[4];
    child->GetWorldCorners(c);
    // Scaling turns the 50 x 50 square into 100 x 100, and corners 0 and 2 lie opposite each
    // other. The quarter turn leaves the diagonal's length alone.
    EXPECT_NEAR((c[2] - c[0]).magnitude(), std::sqrt(2.0f) * 100 * k, 0.01f);
}

// The panel is placed off centre so that a conversion that ignored its position would not give the
// same point back.
TEST_F(RectTransformTest, ScreenPointToLocalRoundTrips) {
    auto* panel = Element("panel", root(), {300, -100}, {400, 200});
    Vec2 pixel = panel->transform()->TransformPoint({50, 20});
    Vec2 local;
    ASSERT_TRUE(panel->ScreenPointToLocal(pixel, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
}
