/*
 * Pins down the exact frame in which a routine goes on after each kind of wait. A test starts a
 * routine on the fixture's Host, drives the scene with MainLoop::Frame, and compares the
 * Time::frameCount that the routine wrote through a pointer with the expected number. Time is
 * static state shared by all tests, so the fixture resets it first and the expected frame numbers
 * count from zero. Locals that a routine or callback points to must stay alive for as long as
 * frames are run.
 */
#include "engine/routine/Waits.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {

using engine::Routine;

// Calls a test's function from a chosen phase.
class Host final : public engine::Behaviour {
public:
    // Each function is used up by its first call; a test that wants a second call has to set it
    // again.
    std::function<void()> onFixed, onUpdate, onLate;
    void FixedUpdate() override { Fire(onFixed); }
    void Update() override { Fire(onUpdate); }
    void LateUpdate() override { Fire(onLate); }

private:
    // The slot is emptied before the call, so the function runs from a local and may put a new
    // function into the slot without destroying itself.
    static void Fire(std::function<void()>& f) {
        if (!f) return;
        auto once = std::move(f);
        f = nullptr;
        once();
    }
};

class WaitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        host = scene.CreateGameObject("Host")->AddComponent<Host>();
    }
    // At time scale 1 such a frame also holds one physics step, as
    // FixedUpdateWaitFollowsThePhysicsSteps shows.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Frame(0.02f);
    }
    static long long Frame() { return engine::Time::frameCount; }

    // Declared before loop, which is built from it; members are initialised in the order of
    // declaration.
    engine::Scene scene;
    engine::MainLoop loop{scene};
    Host* host = nullptr;
};

// The coroutine keeps a copy of the pointer, not of the vector, so the log must outlive the
// routine.
Routine IE_Steps(std::vector<std::string>* log) {
    log->push_back("before");
    co_await engine::NextFrame();
    log->push_back("after");
}

TEST_F(WaitsTest, RunsAtOnceUpToTheFirstWait) {
    std::vector<std::string> log;
    engine::Coroutine co = host->StartCoroutine(IE_Steps(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(co.IsRunning());
    // A routine counts as live from its first suspension until it ends, hence 1 here and 0 after
    // the frame that finishes it.
    EXPECT_EQ(scene.scheduler().LiveCount(), 1);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(co.IsRunning());
    EXPECT_EQ(scene.scheduler().LiveCount(), 0);
}

Routine IE_NoWait(int* ran) {
    ++*ran;
    // With no co_await in the body, this co_return is what makes the function a coroutine.
    co_return;
}

TEST_F(WaitsTest, RoutineWithoutAWaitEndsInsideStartCoroutine) {
    int ran = 0;
    engine::Coroutine co = host->StartCoroutine(IE_NoWait(&ran));
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(co.IsRunning());
    EXPECT_EQ(scene.scheduler().LiveCount(), 0);
}

enum class Kind { Scaled, Real };

// resumedAt is written only after the wait, so the caller's starting value of 0 means it has not
// resumed yet.
Routine IE_WaitThenMark(Kind kind, float seconds, long long* resumedAt) {
    if (kind == Kind::Scaled)
        co_await engine::WaitForSeconds(seconds);
    else
        co_await engine::WaitForSecondsRealtime(seconds);
    *resumedAt = engine::Time::frameCount;
}

struct TimedCase {
    float timeScale;
    Kind kind;
    float seconds;
    long long frame;  // the frame it resumes in; 0 for never
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const TimedCase& c) {
    return os << (c.kind == Kind::Scaled ? "WaitForSeconds(" : "WaitForSecondsRealtime(") << c.seconds << ") at scale "
              << c.timeScale;
}

class TimedWait : public WaitsTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedWait, ResumesInTheRightFrame) {
    const TimedCase& c = GetParam();
    engine::Time::timeScale = c.timeScale;
    // The physics step shrinks with the scale, so a frame still spans one step: at 0.5 a frame
    // advances scaled time by 0.01 s and the step is 0.01 s too.
    engine::Time::fixedDeltaTime = 0.02f * c.timeScale;
    long long resumedAt = 0;
    host->StartCoroutine(IE_WaitThenMark(c.kind, c.seconds, &resumedAt));
    // Five spare frames let a late resume be reported with its real number instead of 0. A case
    // that should never resume is watched for 3000 frames.
    long long limit = c.frame ? c.frame + 5 : 3000;
    while (Frame() < limit && resumedAt == 0) Frames(1);
    EXPECT_EQ(resumedAt, c.frame);
}

// A wait ends in the first frame whose summed time reaches it: 0.03 s needs two frames, as 0.02 is
// too little and 0.04 enough. At scale 0.02 a frame adds 0.0004 s, so 0.1 s takes 250 frames,
// while realtime waits give the same frame at any scale. Whole multiples such as 50 x 0.02 must
// not slip a frame through float rounding.
INSTANTIATE_TEST_SUITE_P(
    Table, TimedWait,
    ::testing::Values(TimedCase{1.0f, Kind::Scaled, 1.0f, 50}, TimedCase{1.0f, Kind::Scaled, 0.1f, 5},
                      TimedCase{1.0f, Kind::Scaled, 0.03f, 2}, TimedCase{0.5f, Kind::Scaled, 1.0f, 100},
                      TimedCase{0.02f, Kind::Scaled, 0.02f, 50}, TimedCase{0.02f, Kind::Scaled, 0.1f, 250},
                      TimedCase{0.0f, Kind::Scaled, 0.02f, 0}, TimedCase{0.0f, Kind::Scaled, 1.0f, 0},
                      TimedCase{1.0f, Kind::Real, 1.0f, 50}, TimedCase{0.02f, Kind::Real, 1.0f, 50},
                      TimedCase{0.0f, Kind::Real, 1.0f, 50}, TimedCase{0.0f, Kind::Real, 0.1f, 5}));

TEST_F(WaitsTest, ScaledWaitStopsWhilePausedAndGoesOnAfter) {
    long long resumedAt = 0;
    host->StartCoroutine(IE_WaitThenMark(Kind::Scaled, 0.1f, &resumedAt));
    Frames(2);  // 0.04 s
    engine::Time::timeScale = 0.0f;
    Frames(100);
    EXPECT_EQ(resumedAt, 0);
    engine::Time::timeScale = 1.0f;
    Frames(3);
    // Frames are counted during the pause too: 2 before it, 100 in it, and 3 more for the
    // remaining 0.06 s.
    EXPECT_EQ(resumedAt, 105);
}

Routine IE_ZeroThenMark(int variant, long long* resumedAt) {
    switch (variant) {
        case 0: co_await engine::WaitForSeconds(0.0f); break;
        case 1: co_await engine::NextFrame(); break;
        case 2: co_await engine::WaitForSecondsRealtime(0.0f); break;
        // Far shorter than a frame but not zero; it must still take one frame, like the zero
        // waits.
        default: co_await engine::WaitForSeconds(1e-7f); break;
    }
    *resumedAt = engine::Time::frameCount;
}

struct ZeroCase {
    int variant;
    int startIn;  // 0 FixedUpdate, 1 Update, 2 LateUpdate, 3 between frames
};

std::ostream& operator<<(std::ostream& os, const ZeroCase& c) {
    // Both tables are indexed by the case's numbers, so their order has to match the switches in
    // IE_ZeroThenMark and in the test body, and a new variant needs a name here.
    static const char* const kWaits[] = {"WaitForSeconds(0)", "NextFrame", "WaitForSecondsRealtime(0)",
                                         "WaitForSeconds(1e-7)"};
    static const char* const kPhases[] = {"FixedUpdate", "Update", "LateUpdate", "between frames"};
    return os << kWaits[c.variant] << " begun in " << kPhases[c.startIn];
}

class ZeroWait : public WaitsTest, public ::testing::WithParamInterface<ZeroCase> {};

TEST_P(ZeroWait, ResumesInTheNextFrame) {
    const ZeroCase& c = GetParam();
    // Moves the count to 1, so a start between frames happens after a finished frame and not
    // before the first one.
    Frames(1);
    long long startedAt = -1, resumedAt = 0;
    // For the three phases this runs later, inside Frames(3), and it holds references to the
    // locals above.
    auto start = [&] {
        startedAt = Frame();
        host->StartCoroutine(IE_ZeroThenMark(c.variant, &resumedAt));
    };
    switch (c.startIn) {
        case 0: host->onFixed = start; break;
        case 1: host->onUpdate = start; break;
        case 2: host->onLate = start; break;
        default: start(); break;
    }
    Frames(3);
    // Needed before the next check: if the callback never ran, startedAt would be -1 and resumedAt
    // 0, and 0 == -1 + 1 would pass.
    ASSERT_GE(startedAt, 0);
    EXPECT_EQ(resumedAt, startedAt + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ZeroWait,
                         ::testing::Values(ZeroCase{0, 0}, ZeroCase{0, 1}, ZeroCase{0, 2}, ZeroCase{0, 3},
                                           ZeroCase{1, 0}, ZeroCase{1, 1}, ZeroCase{1, 2}, ZeroCase{2, 1},
                                           ZeroCase{3, 1}));

Routine IE_EveryFrame(std::vector<long long>* frames) {
    for (int i = 0; i < 4; ++i) {
        co_await engine::WaitForSeconds(0.0f);
        frames->push_back(engine::Time::frameCount);
    }
}

TEST_F(WaitsTest, ZeroWaitInALoopTakesOneFrameEach) {
    std::vector<long long> frames;
    host->onUpdate = [&] { host->StartCoroutine(IE_EveryFrame(&frames)); };
    Frames(6);
    // Begun in the Update of frame 1, so the four waits end in frames 2 to 5; the sixth frame
    // would reveal an extra entry.
    EXPECT_EQ(frames, (std::vector<long long>{2, 3, 4, 5}));
}

// Never finishes by itself, so n keeps counting resumes for as long as physics steps run.
Routine IE_CountFixed(int* n) {
    for (;;) {
        co_await engine::WaitForFixedUpdate();
        ++*n;
    }
}

TEST_F(WaitsTest, FixedUpdateWaitFollowsThePhysicsSteps) {
    int n = 0;
    host->StartCoroutine(IE_CountFixed(&n));
    Frames(1);
    EXPECT_EQ(n, 1);
    // One frame of 0.06 s holds three steps of 0.02 s, and the routine must resume in each of
    // them: 1 + 3 = 4.
    loop.Frame(0.06f);
    EXPECT_EQ(n, 4);
    engine::Time::timeScale = 0.0f;
    Frames(10);
    EXPECT_EQ(n, 4) << "no steps while paused";
}

Routine IE_EndOfFrame(std::vector<std::string>* log) {
    co_await engine::WaitForEndOfFrame();
    log->push_back("end " + std::to_string(engine::Time::frameCount));
    co_await engine::WaitForEndOfFrame();
    log->push_back("end " + std::to_string(engine::Time::frameCount));
}

TEST_F(WaitsTest, EndOfFrameWaitsResumeAfterLateUpdate) {
    std::vector<std::string> log;
    // The first wait starts in Update and so ends in that same frame. The second starts at the end
    // of frame 1 and must hold until the end of frame 2, not resume again at once.
    host->onUpdate = [&] { host->StartCoroutine(IE_EndOfFrame(&log)); };
    host->onLate = [&] { log.push_back("late"); };
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end 1", "end 2"}));
}

// The function is copied into the coroutine, but whatever a lambda captured by reference must
// still live when it is checked.
Routine IE_Until(std::function<bool()> f, bool until, long long* resumedAt) {
    if (until)
        co_await engine::WaitUntil(f);
    else
        co_await engine::WaitWhile(f);
    *resumedAt = engine::Time::frameCount;
}

TEST_F(WaitsTest, WaitUntilAndWaitWhile) {
    for (bool until : {true, false}) {
        int counter = 0;
        long long resumedAt = 0;
        // For WaitUntil this is true once counter reaches 3, for WaitWhile it is true until then,
        // so both go on at the same count.
        host->StartCoroutine(IE_Until([&] { return (counter >= 3) == until; }, until, &resumedAt));
        for (int f = 0; f < 6; ++f) {
            Frames(1);
            ++counter;  // 3 after the third frame: seen in the fourth
        }
        // The second round begins after the six frames of the first, so its fourth frame is number
        // 10.
        EXPECT_EQ(resumedAt, 4 + (until ? 0 : 6)) << (until ? "WaitUntil" : "WaitWhile");
    }
}

TEST_F(WaitsTest, ConditionThatAlreadyHoldsGoesStraightOn) {
    // No frame has run, so a result of 0 means the routine passed the wait inside StartCoroutine;
    // -1 would mean it is still waiting.
    long long a = -1, b = -1;
    host->StartCoroutine(IE_Until([] { return true; }, true, &a));
    host->StartCoroutine(IE_Until([] { return false; }, false, &b));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

TEST_F(WaitsTest, ConditionIsCheckedOncePerFrame) {
    int checks = 0;
    long long resumedAt = 0;
    host->StartCoroutine(IE_Until([&] { return ++checks == 5; }, true, &resumedAt));
    loop.Frame(0.1f);  // five physics steps, one frame
    // One check inside StartCoroutine and one in the frame, however many physics steps that frame
    // had. Frames 2, 3 and 4 bring checks 3, 4 and 5, and the fifth lets the routine go.
    EXPECT_EQ(checks, 2);
    Frames(5);
    EXPECT_EQ(resumedAt, 4);
    EXPECT_EQ(checks, 5);
}

TEST_F(WaitsTest, OneWaitObjectServesManyRoutines) {
    // Static because a member function of a local struct cannot use an ordinary local of the
    // enclosing function.
    static const engine::WaitForSeconds kShared(0.1f);
    struct Local {
        static Routine IE(long long* at) {
            co_await kShared;
            *at = engine::Time::frameCount;
        }
    };
    long long a = 0, b = 0;
    host->StartCoroutine(Local::IE(&a));
    Frames(2);
    host->StartCoroutine(Local::IE(&b));
    Frames(10);
    EXPECT_EQ(a, 5);
    // Begun at frame 2, it needs its own five frames; progress kept in the shared wait object
    // would make it resume too early.
    EXPECT_EQ(b, 7);
}

}  // namespace
