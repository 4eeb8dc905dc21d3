/*
 * Gives animation tests a small scene whose animator runs through the real main loop, and a
 * component that logs the events fired by its clips. SetUp builds the rig and adds the animator
 * system to the loop. A test then calls Load to link its JSON and start a controller, steps time
 * with Frames, and reads either the recorded calls or the arm's position.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimEventTable.hpp"
#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

// Records the events it receives; "Jump" plays another state from inside a handler.
class EventRecorder final : public engine::Behaviour, public engine::AnimEventReceiver {
public:
    std::vector<std::string> calls;
    engine::Animator* animator = nullptr;
    std::string jumpTo = "B";

    void Mark() { calls.push_back("Mark"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    // std::to_string writes six decimals, so 0.5 is logged as "Scale 0.500000".
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
    void Jump() {
        calls.push_back("Jump");
        animator->Play(jumpTo, -1, 0.0f);
    }
    // Like Jump, this changes the animator while it is still delivering events.
    void Stop() {
        calls.push_back("Stop");
        animator->SetEnabled(false);
    }

    // Built on the first call and shared afterwards. The handlers cover the four shapes an event
    // can have: no argument, int, float and string.
    static const engine::AnimEventTable& Table() {
        static const auto table = engine::AnimEventTable::Of<EventRecorder>(
            {
                {"Mark", &EventRecorder::Mark},
                {"Count", &EventRecorder::Count},
                {"Scale", &EventRecorder::Scale},
                {"Say", &EventRecorder::Say},
                {"Jump", &EventRecorder::Jump},
                {"Stop", &EventRecorder::Stop},
            },
            "EventRecorder");
        return table;
    }
    const engine::AnimEventTable& animEventTable() const override { return Table(); }
};

// A scene with a rig ("Rig" with child "Arm") driven through the real main loop.
class AnimFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        // Logged names are remembered across tests; forgetting them lets each test start with a
        // clean record.
        engine::Animator::ForgetLoggedEventNames();
        engine::Log::SetStderr(false);
        rig = scene.CreateGameObject("Rig");
        arm = scene.CreateGameObject("Arm", rig->transform());
        animator = rig->AddComponent<engine::Animator>();
        recorder = rig->AddComponent<EventRecorder>();
        recorder->animator = animator;
        loop.AddSystem(&system);
    }
    void TearDown() override { engine::Log::SetStderr(true); }

    // Loads library text and starts the named controller; fails the test on content errors.
    void Load(const std::string& json, const std::string& controller = "C") {
        engine::ContentErrors errors;
        library.LoadText(json, "test.json", errors);
        // Link comes after the load because it ties names to clips and states. Both steps add to
        // one error list, so a single assert covers them.
        library.Link(errors);
        ASSERT_TRUE(errors.empty()) << errors.Joined();
        animator->SetController(library.FindController(controller));
    }
    // With the default step, 5 frames advance the clock by 0.1 seconds.
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) loop.Frame(dt);
    }
    float ArmX() const { return arm->transform()->localPosition().x; }

    engine::AnimatorSystem system;  // before the scene: animators join the current system
    engine::Scene scene;
    engine::MainLoop loop{scene};
    engine::AnimationLibrary library;
    engine::GameObject* rig = nullptr;
    engine::GameObject* arm = nullptr;
    engine::Animator* animator = nullptr;
    EventRecorder* recorder = nullptr;
};
