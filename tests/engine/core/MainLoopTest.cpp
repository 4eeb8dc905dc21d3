/*
 * Drives a real Scene and MainLoop one frame at a time with chosen frame lengths, and checks the
 * order of phases, the clock values and the number of fixed steps. A system, a behaviour and three
 * coroutines write into one shared trace, so their relative order can be compared as a single
 * list. The step tests count fixed steps instead, with the time scale and step length set through
 * the global Time before the frames run.
 */
#include "engine/core/MainLoop.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {

using Trace = std::vector<std::string>;

// Stands in for the engine's systems: each phase leaves its name in the trace, and the time values
// it was given are kept for the clock test.
class TracingSystem final : public engine::FrameSystem {
public:
    explicit TracingSystem(Trace& t) : trace_(t) {}
    void PollEvents() override { trace_.push_back("PollEvents"); }
    void PhysicsStep(float dt) override {
        trace_.push_back("PhysicsStep");
        stepDts.push_back(dt);
    }
    void Animate(float dt, float realDt) override {
        trace_.push_back("Animate");
        animateDt = dt;
        animateRealDt = realDt;
    }
    void Render() override { trace_.push_back("Render"); }

    std::vector<float> stepDts;
    // No frame passes -1, so a value left at -1 means Animate was never called.
    float animateDt = -1, animateRealDt = -1;

private:
    Trace& trace_;
};

// Each kind waits before it writes, so nothing is traced when the coroutine starts, and then one
// entry appears each time its wait is over.
engine::Routine IE_Every(Trace* t, int kind) {
    for (;;) {
        switch (kind) {
            case 0:
                co_await engine::WaitForFixedUpdate();
                t->push_back("physics routine");
                break;
            case 1:
                co_await engine::NextFrame();
                t->push_back("frame routine");
                break;
            default:
                co_await engine::WaitForEndOfFrame();
                t->push_back("end-of-frame routine");
                break;
        }
    }
}

class PhaseTracer final : public engine::Behaviour {
public:
    Trace* trace = nullptr;
    bool fixedStepFlagInFixedUpdate = false;
    float deltaInFixedUpdate = -1;

    // The trace pointer is handed to the coroutines here, so it must be set before the object is
    // activated.
    void Awake() override {
        for (int kind = 0; kind < 3; ++kind) StartCoroutine(IE_Every(trace, kind));
    }
    void Start() override { trace->push_back("Start"); }
    void FixedUpdate() override {
        trace->push_back("FixedUpdate");
        fixedStepFlagInFixedUpdate = engine::Time::inFixedTimeStep;
        deltaInFixedUpdate = engine::Time::deltaTime;
    }
    void Update() override { trace->push_back("Update"); }
    void LateUpdate() override { trace->push_back("LateUpdate"); }
};

class MainLoopTest : public ::testing::Test {
protected:
    // Time is global, so a scale or step length set by one test would otherwise reach the next.
    void SetUp() override { engine::Time::Reset(); }

    engine::Scene scene;
    engine::MainLoop loop{scene};
};

TEST_F(MainLoopTest, PhasesRunInOrder) {
    Trace trace;
    TracingSystem system(trace);
    loop.AddSystem(&system);
    // Created inactive and switched on only once the trace is set; otherwise Awake would give the
    // coroutines a null pointer.
    auto* go = scene.CreateGameObject("Tracer", nullptr, false);
    go->AddComponent<PhaseTracer>()->trace = &trace;
    go->SetActive(true);

    loop.Frame(0.02f);
    const Trace firstFrame = {"PollEvents",    "Start",   "FixedUpdate", "PhysicsStep", "physics routine",     "Update",
                              "frame routine", "Animate", "LateUpdate",  "Render",      "end-of-frame routine"};
    EXPECT_EQ(trace, firstFrame);

    // A 0.04 s frame makes two steps, each with its own physics-step routines.
    trace.clear();
    loop.Frame(0.04f);
    const Trace twoSteps = {"PollEvents",          "FixedUpdate", "PhysicsStep",     "physics routine",
                            "FixedUpdate",         "PhysicsStep", "physics routine", "Update",
                            "frame routine",       "Animate",     "LateUpdate",      "Render",
                            "end-of-frame routine"};
    EXPECT_EQ(trace, twoSteps);
}

TEST_F(MainLoopTest, ClockInsideTheFixedStepAndAfterIt) {
    Trace trace;
    TracingSystem system(trace);
    loop.AddSystem(&system);
    auto* go = scene.CreateGameObject("Tracer", nullptr, false);
    auto* tracer = go->AddComponent<PhaseTracer>();
    tracer->trace = &trace;
    go->SetActive(true);
    // A real frame of 0.02 s at half scale is 0.01 s of game time, which is exactly one step of
    // 0.01 s.
    engine::Time::timeScale = 0.5f;
    engine::Time::fixedDeltaTime = 0.01f;

    loop.Frame(0.02f);
    EXPECT_TRUE(tracer->fixedStepFlagInFixedUpdate);
    EXPECT_FALSE(engine::Time::inFixedTimeStep);
    EXPECT_FLOAT_EQ(tracer->deltaInFixedUpdate, 0.01f);
    ASSERT_EQ(system.stepDts.size(), 1u);
    EXPECT_FLOAT_EQ(system.stepDts[0], 0.01f);
    // After the frame, deltaTime is the scaled length and unscaledDeltaTime the real one; Animate
    // gets the same pair as its two arguments.
    EXPECT_FLOAT_EQ(engine::Time::deltaTime, 0.01f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime, 0.02f);
    EXPECT_FLOAT_EQ(system.animateDt, 0.01f);
    EXPECT_FLOAT_EQ(system.animateRealDt, 0.02f);
    EXPECT_NEAR(engine::Time::time, 0.01, 1e-7);
    EXPECT_NEAR(engine::Time::unscaledTime, 0.02, 1e-7);
    EXPECT_EQ(engine::Time::frameCount, 1);
}

TEST_F(MainLoopTest, RemovedSystemTakesNoTurn) {
    Trace trace;
    TracingSystem a(trace), b(trace);
    loop.AddSystem(&a);
    loop.AddSystem(&b);
    loop.RemoveSystem(&a);
    loop.Frame(0.02f);
    // Both systems write to the same trace, so each name would appear twice if the removed one
    // still ran.
    EXPECT_EQ(trace, (Trace{"PollEvents", "PhysicsStep", "Animate", "Render"}));
}

class FixedCounter final : public engine::Behaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

struct StepCase {
    float timeScale;
    int stepsPerRealSecond;
};

std::ostream& operator<<(std::ostream& os, const StepCase& c) { return os << "time scale " << c.timeScale; }

// MainLoopTest is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class FixedStepsPerSecond : public MainLoopTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepsPerSecond, FollowsTheScale) {
    const StepCase& c = GetParam();
    auto* counter = scene.CreateGameObject("Counter")->AddComponent<FixedCounter>();
    engine::Time::timeScale = c.timeScale;
    // The step shrinks with the scale, so one real frame is always worth one step: at scale 0.5
    // both are 0.01 s, giving 50 steps per real second. At scale 0 both are 0, and the loop must
    // then make no step at all.
    engine::Time::fixedDeltaTime = 0.02f * c.timeScale;
    // Several real seconds, so that drift in the accumulator would show.
    for (int second = 1; second <= 5; ++second) {
        for (int i = 0; i < 50; ++i) {
            loop.Frame(0.02f);
            ASSERT_EQ(loop.stepsLastFrame(), c.stepsPerRealSecond ? 1 : 0) << "frame " << i;
        }
        EXPECT_EQ(loop.totalSteps(), static_cast<long long>(c.stepsPerRealSecond) * second);
    }
    EXPECT_EQ(counter->steps, c.stepsPerRealSecond * 5);
    EXPECT_NEAR(engine::Time::time, 5.0 * c.timeScale, 1e-5);
    EXPECT_NEAR(engine::Time::unscaledTime, 5.0, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Table, FixedStepsPerSecond,
                         ::testing::Values(StepCase{1.0f, 50}, StepCase{0.5f, 50}, StepCase{0.02f, 50},
                                           StepCase{0.0f, 0}));

TEST_F(MainLoopTest, StepsAreCappedAndTheBacklogDropped) {
    // Slow motion left its short step behind when the scale came back.
    engine::Time::timeScale = 0.02f;
    engine::Time::fixedDeltaTime = 0.0004f;
    loop.Frame(0.02f);
    ASSERT_EQ(loop.stepsLastFrame(), 1);
    engine::Time::timeScale = 1.0f;
    // Each frame now owes 0.02 / 0.0004 = 50 steps but runs only the cap of 8. Keeping the other
    // 42 would pile up 100 * 42 * 0.0004 = 1.68 s of owed time, or 84 normal steps.
    for (int i = 0; i < 100; ++i) {
        loop.Frame(0.02f);
        ASSERT_EQ(loop.stepsLastFrame(), engine::MainLoop::kMaxStepsPerFrame) << "frame " << i;
    }
    // Had the backlog been kept, the normal step would now run several times a frame.
    engine::Time::fixedDeltaTime = 0.02f;
    for (int i = 0; i < 10; ++i) {
        loop.Frame(0.02f);
        EXPECT_EQ(loop.stepsLastFrame(), 1) << "frame " << i;
    }
}

TEST_F(MainLoopTest, LongFrameCatchesUpToTheCapOnly) {
    struct Case {
        float frame;
        int steps;
    } cases[] = {{0.04f, 2}, {0.1f, 5}, {0.16f, 8}, {0.5f, 8}, {0.02f, 1}, {0.01f, 0}, {0.01f, 1}};
    // The cases share one loop, so order matters. The 0.5 s frame owes 25 steps, runs 8 and drops
    // the rest, which is why the next 0.02 s gives just 1. A remainder below one step is kept: the
    // first 0.01 s gives none, and the second completes a step.
    for (const Case& c : cases) {
        loop.Frame(c.frame);
        EXPECT_EQ(loop.stepsLastFrame(), c.steps) << c.frame;
    }
}

}  // namespace
