/*
 * Drives a horizontal scroll rect with scripted pointer input and checks drag, inertia, the
 * elastic ends and how it shares input with a button. The fixture builds the view and its content,
 * and each test queues a gesture, runs frames, then reads the content's position and the velocity.
 * An offset of 0 shows the left end and -(2000 - 400) = -1600 the right end, so scrolling onwards
 * makes the offset more negative.
 */
#include "engine/input/Input.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <vector>

#include "engine/ui/Button.hpp"
#include "tests/engine/ui/UIFixture.hpp"

using engine::Vec2;
using engine::ui::ScrollRect;

// A 400 x 300 horizontal viewport at the canvas centre with 2000-unit-wide content starting at
// its left edge.
class ScrollRectTest : public UIFixture {
protected:
    // Anchor and pivot both sit at the middle of the left edge, so the content's anchored x is
    // directly the scroll offset, with no half widths to take off.
    ScrollRectTest() {
        Image* back = ImageAt("view", root(), {0, 0}, {400, 300});
        scroll = back->gameObject()->AddComponent<ScrollRect>();
        content = Element("content", back->transform(), {0, 0}, {2000, 300});
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->vertical = false;
        scroll->onBeginDrag.AddListener([this] { ++begins; });
        scroll->onEndDrag.AddListener([this] { ++ends; });
    }
    using Image = engine::ui::Image;
    float X() const { return content->anchoredPosition().x; }

    ScrollRect* scroll = nullptr;
    engine::ui::RectTransform* content = nullptr;
    int begins = 0, ends = 0;
};

TEST_F(ScrollRectTest, ReleasedDragGlidesWithInertiaAndDecelerates) {
    const float k = canvas->scaleFactor();
    script.Swipe(Pixel({100, 0}), Pixel({100 - 300, 0}), 0, 6);
    Frames(7);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    const float atRelease = X();
    // The content followed the finger, and glided on in the frame of the release.
    EXPECT_LT(atRelease, -300 + 1.0f / k);
    EXPECT_GT(atRelease, -400);
    const float v0 = scroll->velocity().x;
    EXPECT_LT(v0, -500.0f);
    Frames(1);
    std::vector<float> speeds;
    float last = X();
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        EXPECT_LT(X(), last);  // still moving the way it was thrown
        // The distance covered in one frame stands for the speed, and has to shrink from each
        // frame to the next.
        speeds.push_back(last - X());
        last = X();
    }
    for (size_t i = 1; i < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]);
    EXPECT_GT(scroll->velocity().x, v0);  // slower, same sign
    EXPECT_LT(scroll->velocity().x, 0.0f);

    // Switching inertia off stops it at once.
    scroll->inertia = false;
    Frames(1);
    const float stopped = X();
    Frames(5);
    EXPECT_EQ(X(), stopped);
    EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));
}

TEST_F(ScrollRectTest, PulledPastAnEndItStretchesLessThanTheFingerAndSpringsBack) {
    script.Swipe(Pixel({0, 0}), Pixel({300, 0}), 0, 5);
    script.At(4, {engine::InputEvent::Kind::PointerMove, Pixel({300, 0})});
    Frames(5);
    // The content already rests at its left end, so pulling right by 300 may move it only part of
    // the way.
    EXPECT_GT(X(), 10.0f);
    EXPECT_LT(X(), 300.0f);
    Frames(60);
    EXPECT_NEAR(X(), 0.0f, 0.01f);
    EXPECT_EQ(scroll->velocity(), (Vec2{0, 0}));

    // Thrown hard towards the far end it does not stay beyond it.
    scroll->SetVelocity({-20000, 0});
    Frames(10);
    EXPECT_LT(X(), -1600.0f);
    Frames(100);
    EXPECT_NEAR(X(), -(2000 - 400), 0.5f);
}

TEST_F(ScrollRectTest, ADragOverAButtonScrollsInsteadOfClicking) {
    int clicks = 0;
    auto* pane = ImageAt("pane", content->transform(), {0, 0}, {200, 200});
    pane->gameObject()->AddComponent<engine::ui::Button>()->onClick.AddListener([&] { ++clicks; });
    Vec2 at = pane->transform()->position();
    script.Swipe(at, at + Vec2{-100, 0}, 0, 5);
    Frames(8);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(begins, 1);
    // A tap on it still clicks.
    script.Tap(pane->transform()->position());
    Frames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, WorksWhileTheGameIsPaused) {
    // A glide stepped by scaled time would stand still at a scale of 0, so the movement after the
    // release must come from unscaled time.
    engine::Time::timeScale = 0.0f;
    script.Swipe(Pixel({100, 0}), Pixel({-100, 0}), 0, 4);
    Frames(5);
    const float atRelease = X();
    Frames(3);
    EXPECT_LT(X(), atRelease);
}
