/*
 * Checks how pointer, focus, back and resize events become states that hold for one frame. Two
 * tests go through the harness: gestures are scripted by frame number, and Probe writes down in
 * Update what it sees. The other feeds Input directly, where pushed events take effect at the next
 * BeginFrame. Input is static state, so that test resets it before and after.
 */
#include "engine/core/MainLoop.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/scene/Scene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// Records what Update sees of the pointer each frame.
class Probe final : public engine::Behaviour {
public:
    std::vector<std::string> seen;
    void Update() override {
        std::string s;
        if (engine::Input::GetMouseButtonDown(0)) s += "D";
        if (engine::Input::GetMouseButton(0)) s += "h";
        if (engine::Input::GetMouseButtonUp(0)) s += "U";
        if (engine::Input::backKeyDown()) s += "B";
        if (engine::Input::focusLostThisFrame()) s += "L";
        if (engine::Input::focusGainedThisFrame()) s += "G";
        // A quiet frame is recorded too, so the position in the list is the frame number, counted
        // from 0.
        seen.push_back(s.empty() ? "-" : s);
    }
};

}  // namespace

TEST(Input, ScriptedTapAndSwipeReachUpdateOnTheirFrames) {
    GameHarness h;
    auto* probe = h.scene().CreateGameObject("probe")->AddComponent<Probe>();
    // The last two numbers are the first frame and the frames held. This tap goes down in frame 1,
    // is held in 2 and is up in 3; the swipe goes down in 4 and up in 8.
    h.input().Tap({100, 200}, 1, 2);
    h.input().Swipe({10, 10}, {410, 10}, 4, 4);
    h.input().Back(9);
    h.StepFrames(11);
    const std::vector<std::string> expected = {"-", "Dh", "h", "U", "Dh", "h", "h", "h", "U", "B", "-"};
    EXPECT_EQ(probe->seen, expected);
    EXPECT_EQ(engine::Input::mousePosition(), (engine::Vec2{410, 10}));
}

TEST(Input, EdgesWithinOneFrameAndRepeatedEvents) {
    engine::Input::Reset();
    using K = engine::InputEvent::Kind;
    // A press and a release in the same frame still show both edges.
    engine::Input::Push({K::PointerDown, {5, 5}});
    engine::Input::Push({K::PointerUp, {6, 6}});
    engine::Input::BeginFrame();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown());
    EXPECT_TRUE(engine::Input::GetMouseButtonUp());
    EXPECT_FALSE(engine::Input::GetMouseButton());
    // A second focus loss while already away is no new edge; a release with nothing down is none.
    engine::Input::Push({K::FocusLost});
    engine::Input::Push({K::PointerUp, {1, 1}});
    engine::Input::BeginFrame();
    EXPECT_TRUE(engine::Input::focusLostThisFrame());
    EXPECT_FALSE(engine::Input::GetMouseButtonUp());
    engine::Input::Push({K::FocusLost});
    engine::Input::BeginFrame();
    EXPECT_FALSE(engine::Input::focusLostThisFrame());
    EXPECT_FALSE(engine::Input::hasFocus());
    engine::Input::Push({K::Resize, {}, 0, 0});
    // Two sizes arrive in one frame, an empty one first; the size read afterwards is the later
    // one.
    engine::Input::Push({K::Resize, {}, 2340, 1080});
    engine::Input::BeginFrame();
    EXPECT_EQ(engine::Input::screenWidth(), 2340);
    EXPECT_EQ(engine::Input::screenHeight(), 1080);
    engine::Input::Reset();
}

TEST(Input, ACapturedPressIsHiddenToItsReleaseAndTheNextPressIsSeen) {
    GameHarness h;
    auto* probe = h.scene().CreateGameObject("probe")->AddComponent<Probe>();
    // The capturing screen takes the press in the frame it goes down, before Update.
    struct Capturer final : engine::FrameSystem {
        void PollEvents() override {
            // The count goes up only when a press edge is seen, because && stops before it
            // otherwise. The first press finds 0 and is captured; the second finds 1 and is left
            // to Update.
            if (engine::Input::GetMouseButtonDown() && !taken++) engine::Input::CapturePointer();
        }
        int taken = 0;
    } capturer;
    h.loop().AddSystem(&capturer);
    h.input().Tap({100, 200}, 1, 2);
    h.input().Tap({100, 200}, 4, 1);
    h.StepFrames(7);
    // The capturer is destroyed before the harness, so it has to leave the loop before the test
    // ends.
    h.loop().RemoveSystem(&capturer);
    const std::vector<std::string> expected = {"-", "-", "-", "-", "Dh", "U", "-"};
    EXPECT_EQ(probe->seen, expected);
}
