/*
 * Checks the order of the lifecycle hooks by having behaviours write each call into a trace that
 * is compared with an exact list. Awake, OnEnable and OnDisable are expected during AddComponent,
 * SetActive or SetEnabled themselves, while Start and the updates need a MainLoop::Frame. Tests
 * therefore switch objects on and off between frames and look at what was added. Time is static
 * and is reset before each test.
 */
#include "engine/scene/Behaviour.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {

using Trace = std::vector<std::string>;

class Hooks final : public engine::Behaviour {
public:
    Trace trace;
    void Awake() override { trace.push_back("Awake"); }
    void OnEnable() override { trace.push_back("OnEnable"); }
    void Start() override { trace.push_back("Start"); }
    void FixedUpdate() override { trace.push_back("FixedUpdate"); }
    void Update() override { trace.push_back("Update"); }
    void LateUpdate() override { trace.push_back("LateUpdate"); }
    void OnDisable() override { trace.push_back("OnDisable"); }
};

// Overrides only Update, so it must still get Start before it.
class UpdateOnly final : public engine::Behaviour {
public:
    Trace trace;
    void Start() override { trace.push_back("Start"); }
    void Update() override { trace.push_back("Update"); }
};

// The wait comes before the count, so starting the routine adds nothing and each later frame adds
// one.
engine::Routine IE_Tick(int* ticks) {
    for (;;) {
        co_await engine::NextFrame();
        ++*ticks;
    }
}

class BehaviourTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Frame(0.02f);
    }

    engine::Scene scene;
    engine::MainLoop loop{scene};
};

TEST_F(BehaviourTest, AddedToAnActiveObjectWakesAndEnablesAtOnce) {
    auto* h = scene.CreateGameObject("A")->AddComponent<Hooks>();
    EXPECT_EQ(h->trace, (Trace{"Awake", "OnEnable"}));
    Frames(1);
    EXPECT_EQ(h->trace, (Trace{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(BehaviourTest, FullLifecycleAcrossReactivations) {
    auto* go = scene.CreateGameObject("A", nullptr, false);
    auto* h = go->AddComponent<Hooks>();
    EXPECT_TRUE(h->trace.empty()) << "nothing wakes on an inactive object";

    go->SetActive(true);
    Frames(1);
    go->SetActive(false);
    Frames(1);  // inactive: no updates
    go->SetActive(true);
    Frames(1);
    go->SetActive(false);
    // The second activation repeats neither Awake nor Start; it goes from OnEnable straight to the
    // updates.
    EXPECT_EQ(h->trace, (Trace{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable",
                               "OnEnable", "FixedUpdate", "Update", "LateUpdate", "OnDisable"}));
}

TEST_F(BehaviourTest, StartRunsOnceEvenWhenDeactivatedBeforeIt) {
    auto* go = scene.CreateGameObject("A");
    auto* h = go->AddComponent<Hooks>();
    // No frame has run yet, so Start is still due and must survive being switched off and on
    // again.
    go->SetActive(false);
    go->SetActive(true);
    Frames(2);
    go->SetActive(false);
    go->SetActive(true);
    Frames(1);
    int starts = 0, awakes = 0;
    for (const auto& s : h->trace) {
        starts += s == "Start";
        awakes += s == "Awake";
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(awakes, 1);
    // Start came before any update.
    EXPECT_EQ(h->trace[3], "OnEnable");
    // The entries before it are Awake, OnEnable, OnDisable and OnEnable, which puts the pending
    // Start at index 4.
    EXPECT_EQ(h->trace[4], "Start");
}

TEST_F(BehaviourTest, StartPrecedesTheFirstUpdateWhenTimeIsStopped) {
    engine::Time::timeScale = 0.0f;
    // With scale and step both zero no FixedUpdate is expected, so Start cannot depend on a
    // physics step and must come right before Update.
    engine::Time::fixedDeltaTime = 0.0f;
    auto* h = scene.CreateGameObject("A")->AddComponent<Hooks>();
    auto* u = scene.CreateGameObject("B")->AddComponent<UpdateOnly>();
    Frames(2);
    EXPECT_EQ(h->trace, (Trace{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update", "LateUpdate"}));
    EXPECT_EQ(u->trace, (Trace{"Start", "Update", "Update"}));
}

TEST_F(BehaviourTest, DisabledBehaviourGetsNoUpdatesButKeepsItsRoutines) {
    auto* go = scene.CreateGameObject("A");
    auto* h = go->AddComponent<Hooks>();
    int ticks = 0;
    engine::Coroutine co = h->StartCoroutine(IE_Tick(&ticks));
    Frames(1);
    h->trace.clear();

    h->SetEnabled(false);
    EXPECT_FALSE(h->isActiveAndEnabled());
    Frames(3);
    EXPECT_EQ(h->trace, (Trace{"OnDisable"}));
    // One tick from the frame before disabling and three from the frames after it: a routine
    // depends on the object being active, not on the behaviour being enabled.
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(co.IsRunning());

    h->SetEnabled(true);
    Frames(1);
    // Start is missing because it already ran in the first frame.
    EXPECT_EQ(h->trace, (Trace{"OnDisable", "OnEnable", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(BehaviourTest, DisabledBeforeActivationWakesButIsNotEnabledOrStarted) {
    auto* go = scene.CreateGameObject("A", nullptr, false);
    auto* h = go->AddComponent<Hooks>();
    // Awake needs just an active object, but OnEnable and Start also need the behaviour to be
    // enabled, so the activation below yields Awake alone.
    h->SetEnabled(false);
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(h->trace, (Trace{"Awake"}));
    h->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(h->trace, (Trace{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(BehaviourTest, StartCoroutineOnAnInactiveObjectGivesAnEmptyHandle) {
    auto* go = scene.CreateGameObject("A", nullptr, false);
    auto* h = go->AddComponent<Hooks>();
    int ticks = 0;
    engine::Coroutine co = h->StartCoroutine(IE_Tick(&ticks));
    EXPECT_FALSE(co.IsRunning());
    // The refused routine leaves no state behind and is not counted by the scheduler, so its body
    // never runs.
    EXPECT_EQ(co.state(), nullptr);
    EXPECT_EQ(scene.scheduler().LiveCount(), 0);
}

// Each hook may deactivate its own object; the rest of the lifecycle must stay consistent.
class SelfDeactivator final : public engine::Behaviour {
public:
    // Name of the hook that switches the object off; empty once that has happened.
    std::string when;
    Trace trace;
    void Awake() override { Hook("Awake"); }
    void OnEnable() override { Hook("OnEnable"); }
    void Start() override { Hook("Start"); }
    void Update() override { Hook("Update"); }
    void OnDisable() override { trace.push_back("OnDisable"); }

private:
    void Hook(const char* name) {
        // Recorded before deactivating, because SetActive(false) may call OnDisable right here and
        // its entry has to follow this one.
        trace.push_back(name);
        if (when == name) {
            // Cleared first so that the second activation passes through the same hook without
            // switching off again.
            when.clear();
            gameObject()->SetActive(false);
        }
    }
};

TEST_F(BehaviourTest, DeactivatingItselfFromAHook) {
    struct Case {
        const char* when;
        // Each list covers two activations with a frame after each. Switched off in Awake, the
        // object was never enabled, so no OnDisable follows and the second round starts at
        // OnEnable. Switched off in Start, it skips that frame's Update, yet Start counts as done
        // and is not repeated.
        Trace expected;
    } cases[] = {
        {"Awake", {"Awake", "OnEnable", "Start", "Update"}},
        {"OnEnable", {"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update"}},
        {"Start", {"Awake", "OnEnable", "Start", "OnDisable", "OnEnable", "Update"}},
        {"Update", {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnEnable", "Update"}},
    };
    for (const Case& c : cases) {
        engine::Time::Reset();
        // Created inactive so that when can be set before Awake runs; on an active object
        // AddComponent would already have called it.
        auto* go = scene.CreateGameObject(c.when, nullptr, false);
        auto* b = go->AddComponent<SelfDeactivator>();
        b->when = c.when;
        go->SetActive(true);
        Frames(1);
        EXPECT_FALSE(go->activeSelf()) << c.when;
        go->SetActive(true);
        Frames(1);
        EXPECT_EQ(b->trace, c.expected) << c.when;
        // All cases share one scene; this keeps the finished object out of the frames of the next
        // case.
        go->SetActive(false);
    }
}

}  // namespace
