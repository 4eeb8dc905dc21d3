#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "tests/engine/ui/UIFixture.hpp"

using engine::Vec2;
using engine::ui::Button;
using engine::ui::Image;

class EventSystemTest : public UIFixture {
protected:
    Button* MakeButton(const char* name, Vec2 pos, Vec2 size, std::vector<std::string>& log) {
        Image* img = ImageAt(name, root(), pos, size);
        auto* b = img->gameObject()->AddComponent<Button>();
        std::string n = name;
        b->onClick.AddListener([&log, n] { log.push_back(n); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostTargetOnlyAndNotThroughNonRaycastImages) {
    MakeButton("back", {0, 0}, {400, 400}, clicks);
    MakeButton("front", {50, 0}, {200, 200}, clicks);
    // Drawn over both, covering the front button, but not a raycast target: clicks pass through.
    Image* glass = ImageAt("glass", root(), {0, 0}, {600, 600});
    glass->raycastTarget = false;
    glass->color = engine::Color::clear();

    script.Tap(Pixel({60, 10}));      // both buttons: front wins
    script.Tap(Pixel({-150, 0}), 3);  // back only
    script.Tap(Pixel({700, 0}), 6);   // nothing
    Frames(10);
    EXPECT_EQ(clicks, (std::vector<std::string>{"front", "back"}));

    // An invisible image that is a raycast target does block what lies below it.
    glass->raycastTarget = true;
    script.Tap(Pixel({60, 10}));
    Frames(3);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, PointerOverUiOnAButtonAndNotOnEmptyCanvas) {
    MakeButton("button", {0, 0}, {200, 100}, clicks);
    engine::Input::Push({engine::InputEvent::Kind::PointerMove, Pixel({10, 10})});
    Frames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject());
    engine::Input::Push({engine::InputEvent::Kind::PointerMove, Pixel({500, 300})});
    Frames(1);
    EXPECT_FALSE(events->IsPointerOverGameObject());
    // A hidden panel does not count.
    auto* panel = ImageAt("panel", root(), {500, 300}, {100, 100});
    EXPECT_TRUE(events->IsPointerOverGameObject());
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ButtonListenersChangeAtRunTimeAndRespectInteractable) {
    std::vector<std::string> log;
    Button* b = MakeButton("b", {0, 0}, {200, 100}, log);
    unsigned second = b->onClick.AddListener([&] { log.push_back("second"); });
    // A listener that removes itself and another while the click is being delivered.
    unsigned self = 0;
    self = b->onClick.AddListener([&] {
        log.push_back("once");
        b->onClick.RemoveListener(self);
        b->onClick.RemoveListener(second);
    });
    b->onPointerUp.AddListener([&] { log.push_back("up"); });
    script.Tap(Pixel({0, 0}));
    script.Tap(Pixel({0, 0}), 3);
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"up", "b", "second", "once", "up", "b"}));

    log.clear();
    b->SetInteractable(false);
    script.Tap(Pixel({0, 0}));
    Frames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(b->targetGraphic->tint, b->colors.disabled);
}

TEST_F(EventSystemTest, ReleaseOutsideOrAfterADragIsNoClick) {
    Button* b = MakeButton("b", {0, 0}, {200, 100}, clicks);
    int ups = 0;
    b->onPointerUp.AddListener([&] { ++ups; });
    // Pressed on the button, released off it: up, but no click.
    script.At(0, {engine::InputEvent::Kind::PointerDown, Pixel({0, 0})});
    script.At(2, {engine::InputEvent::Kind::PointerUp, Pixel({600, 0})});
    Frames(4);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(ups, 1);
    // A press and release within one frame is still a click.
    script.At(0, {engine::InputEvent::Kind::PointerDown, Pixel({0, 0})});
    script.At(0, {engine::InputEvent::Kind::PointerUp, Pixel({0, 0})});
    Frames(2);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventSystemTest, AButtonThatHidesItselfOnClickStillCountsAsUnderThePointerThatFrame) {
    Button* b = MakeButton("close", {0, 0}, {200, 100}, clicks);
    b->onClick.AddListener([b] { b->gameObject()->SetActive(false); });
    script.Tap(Pixel({10, 10}));
    Frames(2);  // press, then the release that clicks
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(events->IsPointerOverGameObject());
    Frames(1);
    EXPECT_FALSE(events->IsPointerOverGameObject());
}
