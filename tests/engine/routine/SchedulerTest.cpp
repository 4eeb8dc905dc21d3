/*
 * Runs coroutines through a real scene and main loop and checks when they resume, in what order,
 * and that their frames are destroyed once they end or are stopped. Tests usually start routines
 * on a Host component, step time with Frames, and then read counters and traces that the routines
 * wrote through raw pointers to test locals. A routine runs inside StartCoroutine up to its first
 * suspension, so some effects are checked before any frame has passed. Stopping takes effect at
 * once for a waiting routine, but a running one goes on to its next suspension point.
 */
#include "engine/routine/Scheduler.hpp"

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/LogCapture.hpp"

namespace {

using engine::Coroutine;
using engine::Routine;
using Trace = std::vector<std::string>;

// Counts live instances, so a test sees whether a routine's frame was destroyed.
class Probe {
public:
    // The counter is written again on destruction, so it must outlive the routine that holds the
    // probe.
    explicit Probe(int* alive) : alive_(alive) { ++*alive_; }
    ~Probe() { --*alive_; }
    // A copy would count down once more than it counted up.
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

private:
    int* alive_;
};

class Host final : public engine::Behaviour {
public:
    // Lets a routine reach its own handle, which exists for the caller only after StartCoroutine
    // returns.
    Coroutine CO_Self;
    std::function<void()> onUpdate;
    // Runs the hook once. It is moved out and the member cleared before the call, because a
    // moved-from std::function has an unspecified value; the hook may therefore set a new one for
    // the next frame.
    void Update() override {
        if (auto f = std::move(onUpdate)) {
            onUpdate = nullptr;
            f();
        }
    }
};

enum class Wait { NextFrame, Seconds, Realtime, Fixed, EndOfFrame, Until, While };

std::string Name(Wait w) {
    switch (w) {
        case Wait::NextFrame: return "NextFrame";
        case Wait::Seconds: return "WaitForSeconds";
        case Wait::Realtime: return "WaitForSecondsRealtime";
        case Wait::Fixed: return "WaitForFixedUpdate";
        case Wait::EndOfFrame: return "WaitForEndOfFrame";
        case Wait::Until: return "WaitUntil";
        default: return "WaitWhile";
    }
}

// A short wait of the given kind; every kind is due within the next frame.
Routine IE_Hold(Wait w, int* alive, int* resumed) {
    // Lives in the coroutine frame, so alive drops whether the routine finishes or is destroyed
    // while waiting.
    Probe p(alive);
    // Captured by value in the conditions below: WaitUntil starts to hold, and WaitWhile stops
    // holding, as soon as the frame count moves on.
    const long long start = engine::Time::frameCount;
    switch (w) {
        case Wait::NextFrame: co_await engine::NextFrame(); break;
        case Wait::Seconds: co_await engine::WaitForSeconds(0.02f); break;
        case Wait::Realtime: co_await engine::WaitForSecondsRealtime(0.02f); break;
        case Wait::Fixed: co_await engine::WaitForFixedUpdate(); break;
        case Wait::EndOfFrame: co_await engine::WaitForEndOfFrame(); break;
        case Wait::Until: co_await engine::WaitUntil([start] { return engine::Time::frameCount > start; }); break;
        default: co_await engine::WaitWhile([start] { return engine::Time::frameCount == start; }); break;
    }
    // Reached only by resuming; destroying the frame runs destructors but not this line.
    ++*resumed;
}

const Wait kAllWaits[] = {Wait::NextFrame,  Wait::Seconds, Wait::Realtime, Wait::Fixed,
                          Wait::EndOfFrame, Wait::Until,   Wait::While};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time is global, so without the reset the frame numbers expected in the traces would
        // depend on earlier tests.
        engine::Time::Reset();
        hostObject = scene.CreateGameObject("Host");
        host = hostObject->AddComponent<Host>();
    }
    // A step is 0.02 s, so a timer of 0.06 s started before the first frame is due in the third.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Frame(0.02f);
    }
    void CaptureErrors() { log.emplace(); }
    // Valid only after CaptureErrors, since it dereferences the optional.
    const std::vector<std::string>& errors() const { return log->errors; }

    // Must stay above loop, which is constructed from it: members are initialised in declaration
    // order.
    engine::Scene scene;
    engine::MainLoop loop{scene};
    engine::GameObject* hostObject = nullptr;
    Host* host = nullptr;
    std::optional<LogCapture> log;
};

TEST_F(SchedulerTest, EveryKindOfWaitResumesWithinAFrame) {
    int alive = 0, resumed = 0;
    for (Wait w : kAllWaits) host->StartCoroutine(IE_Hold(w, &alive, &resumed));
    Frames(1);
    EXPECT_EQ(resumed, 7);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(scene.scheduler().LiveCount(), 0);
}

TEST_F(SchedulerTest, DeactivationStopsRoutinesAndRunsTheirDestructors) {
    for (Wait w : kAllWaits) {
        int alive = 0, resumed = 0;
        Coroutine co = host->StartCoroutine(IE_Hold(w, &alive, &resumed));
        ASSERT_EQ(alive, 1);
        // The frame is destroyed inside this call, so the checks below need no frame to pass.
        hostObject->SetActive(false);
        EXPECT_EQ(alive, 0) << Name(w);
        EXPECT_FALSE(co.IsRunning()) << Name(w);
        EXPECT_EQ(scene.scheduler().LiveCount(), 0) << Name(w);
        // Becoming active again does not revive stopped routines, which the three extra frames
        // confirm.
        hostObject->SetActive(true);
        Frames(3);
        EXPECT_EQ(resumed, 0) << Name(w);
    }
}

TEST_F(SchedulerTest, DeactivationDuringUpdateKeepsDueRoutinesFromResuming) {
    for (Wait w : kAllWaits) {
        if (w == Wait::Fixed) continue;  // due before Update
        int alive = 0, resumed = 0;
        host->StartCoroutine(IE_Hold(w, &alive, &resumed));
        // The hook fires in the same frame in which the wait falls due, so being due is not enough
        // to resume once the object has gone inactive.
        host->onUpdate = [this] { hostObject->SetActive(false); };
        Frames(1);
        EXPECT_EQ(resumed, 0) << Name(w);
        EXPECT_EQ(alive, 0) << Name(w);
        hostObject->SetActive(true);
    }
}

TEST_F(SchedulerTest, StoppedWhileWaitingIsDestroyedAtOnceAndNeverResumed) {
    for (Wait w : kAllWaits) {
        int alive = 0, resumed = 0;
        Coroutine co = host->StartCoroutine(IE_Hold(w, &alive, &resumed));
        // Unlike deactivation, this ends one routine by its handle while its object stays active.
        host->StopCoroutine(co);
        EXPECT_EQ(alive, 0) << Name(w);
        EXPECT_FALSE(co.IsRunning());
        Frames(2);
        EXPECT_EQ(resumed, 0) << Name(w);
    }
    EXPECT_EQ(scene.scheduler().LiveCount(), 0);
}

// Deactivates its own object, then reaches a suspension point of the given kind.
enum class After { NextFrame, UntilHolds, WhileFails, EndedHandle, EmptyHandle };

Routine IE_DeactivateSelf(engine::GameObject* self, After after, bool firstWait, const Coroutine* ended, int* alive,
                          bool* reachedWait, bool* passed) {
    Probe p(alive);
    if (firstWait) co_await engine::NextFrame();
    // The routine is executing here, so its frame cannot be destroyed yet; it is stopped but runs
    // on.
    self->SetActive(false);
    *reachedWait = true;
    // Apart from NextFrame, these awaits have nothing to wait for: the conditions already hold and
    // the handles name no running routine. A stopped routine must end here all the same instead of
    // going straight on.
    switch (after) {
        case After::NextFrame: co_await engine::NextFrame(); break;
        case After::UntilHolds: co_await engine::WaitUntil([] { return true; }); break;
        case After::WhileFails: co_await engine::WaitWhile([] { return false; }); break;
        case After::EndedHandle: co_await *ended; break;
        default: co_await Coroutine{}; break;
    }
    *passed = true;
}

Routine IE_Nothing() { co_return; }

TEST_F(SchedulerTest, RoutineThatDeactivatesItsOwnObjectIsNeverResumed) {
    for (After after :
         {After::NextFrame, After::UntilHolds, After::WhileFails, After::EndedHandle, After::EmptyHandle}) {
        // Without a first wait the object is deactivated inside StartCoroutine, before co has been
        // assigned; with one, it happens while a frame resumes the routine.
        for (bool firstWait : {false, true}) {
            // Indexed by the enum value, so the order must match that of After.
            static const char* const kAfter[] = {"NextFrame", "WaitUntil that holds", "WaitWhile that fails",
                                                 "an ended handle", "an empty handle"};
            SCOPED_TRACE(testing::Message() << "then awaits " << kAfter[static_cast<int>(after)]
                                            << (firstWait ? ", after a first wait" : ", at once"));
            // Has no wait, so it is already over when the handle comes back.
            Coroutine ended = host->StartCoroutine(IE_Nothing());
            int alive = 0;
            bool reachedWait = false, passed = false;
            Coroutine co = host->StartCoroutine(
                IE_DeactivateSelf(hostObject, after, firstWait, &ended, &alive, &reachedWait, &passed));
            if (firstWait) Frames(1);
            EXPECT_FALSE(hostObject->activeSelf());
            EXPECT_TRUE(reachedWait) << "it runs on up to its next suspension";
            EXPECT_FALSE(passed);
            EXPECT_EQ(alive, 0) << "frame destroyed when it suspended";
            EXPECT_FALSE(co.IsRunning());
            hostObject->SetActive(true);
            Frames(3);
            EXPECT_FALSE(passed);
            EXPECT_EQ(scene.scheduler().LiveCount(), 0);
        }
    }
}

Routine IE_StopSelf(Host* h, bool all, int* alive, bool* sawStopped, bool* passed) {
    Probe p(alive);
    co_await engine::NextFrame();  // CO_Self is assigned by now
    if (all)
        h->StopAllCoroutines();
    else
        h->StopCoroutine(h->CO_Self);
    *sawStopped = !h->CO_Self.IsRunning();
    // The handle already reports the routine as stopped while this body still runs. The frame is
    // destroyed at this suspension, so passed stays false.
    co_await engine::NextFrame();
    *passed = true;
}

// Never ends by itself. It adds one per frame from the frame after its start, so ticks equals the
// number of frames run.
Routine IE_Ticker(int* ticks) {
    for (;;) {
        co_await engine::NextFrame();
        ++*ticks;
    }
}

TEST_F(SchedulerTest, RoutineThatStopsItself) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "StopAllCoroutines" : "StopCoroutine");
        int alive = 0, ticks = 0;
        bool sawStopped = false, passed = false;
        // Serves as the control: StopCoroutine must leave it running, StopAllCoroutines must take
        // it too.
        Coroutine other = host->StartCoroutine(IE_Ticker(&ticks));
        host->CO_Self = host->StartCoroutine(IE_StopSelf(host, all, &alive, &sawStopped, &passed));
        Frames(3);
        EXPECT_TRUE(sawStopped);
        EXPECT_FALSE(passed);
        EXPECT_EQ(alive, 0);
        EXPECT_FALSE(host->CO_Self.IsRunning());
        EXPECT_EQ(other.IsRunning(), !all);
        // Ends the ticker left over from the StopCoroutine pass, which still points at the ticks
        // of this iteration.
        host->StopAllCoroutines();
    }
}

Routine IE_StopAnother(Host* h, const Coroutine* target, bool* passed) {
    // Comes before the first wait, so it runs inside the StartCoroutine call of whoever starts
    // this routine.
    h->StopCoroutine(*target);
    co_await engine::NextFrame();
    *passed = true;
}

// Takes its own handle by pointer because the handle is assigned only after the routine has first
// suspended; the first wait makes sure it is filled in before use.
Routine IE_Starter(Host* h, const Coroutine* me, bool* innerPassed, bool* outerPassed, int* alive) {
    Probe p(alive);
    co_await engine::NextFrame();
    // The routine it starts stops this one while this one is still running.
    h->StartCoroutine(IE_StopAnother(h, me, innerPassed));
    // Control returns here from the nested start although this routine has been stopped; it is
    // destroyed at this await.
    co_await engine::NextFrame();
    *outerPassed = true;
}

TEST_F(SchedulerTest, StoppingARoutineFurtherUpTheCallChain) {
    bool innerPassed = false, outerPassed = false;
    int alive = 0;
    Coroutine starter;
    starter = host->StartCoroutine(IE_Starter(host, &starter, &innerPassed, &outerPassed, &alive));
    Frames(1);
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(starter.IsRunning());
    Frames(2);
    // The inner routine was not stopped itself, so it outlives the one that started it.
    EXPECT_TRUE(innerPassed);
    EXPECT_FALSE(outerPassed);
}

TEST_F(SchedulerTest, StoppingEndedOrEmptyHandlesDoesNothing) {
    int ticks = 0;
    Coroutine running = host->StartCoroutine(IE_Ticker(&ticks));
    Coroutine ended = host->StartCoroutine(IE_Nothing());
    Coroutine stopped = host->StartCoroutine(IE_Ticker(&ticks));
    host->StopCoroutine(stopped);
    // Ended and stopped routines no longer count as live; only the first ticker does.
    ASSERT_EQ(scene.scheduler().LiveCount(), 1);

    host->StopCoroutine(Coroutine{});
    host->StopCoroutine(ended);
    // Repeated on purpose: a handle may be stopped again after its routine is gone.
    host->StopCoroutine(ended);
    host->StopCoroutine(stopped);
    scene.scheduler().Stop(Coroutine{});
    EXPECT_TRUE(running.IsRunning());
    EXPECT_EQ(scene.scheduler().LiveCount(), 1);
    Frames(2);
    // Both tickers share this counter, so 2 after two frames, not 4, shows that the stopped one
    // stayed stopped.
    EXPECT_EQ(ticks, 2);
}

// Handles only the kinds used by the ordering test; Fixed and EndOfFrame would fall into the
// WaitWhile branch.
Routine IE_LogAfter(Wait w, std::vector<int>* order, int id, const bool* flag) {
    switch (w) {
        case Wait::NextFrame: co_await engine::NextFrame(); break;
        case Wait::Seconds: co_await engine::WaitForSeconds(0.02f); break;
        case Wait::Realtime: co_await engine::WaitForSecondsRealtime(0.02f); break;
        case Wait::Until: co_await engine::WaitUntil([flag] { return *flag; }); break;
        default: co_await engine::WaitWhile([flag] { return !*flag; }); break;
    }
    order->push_back(id);
}

TEST_F(SchedulerTest, RoutinesDueTogetherResumeInTheOrderTheyBeganWaiting) {
    const std::vector<Wait> kinds = {Wait::Until, Wait::Seconds, Wait::NextFrame, Wait::Realtime,
                                     Wait::While, Wait::Seconds, Wait::Realtime,  Wait::NextFrame};
    // The second pass starts the kinds in the opposite order and still expects ids 0 to 7, which
    // rules out an order that depends on the kind of wait.
    for (bool reversed : {false, true}) {
        std::vector<Wait> ks = kinds;
        if (reversed) std::reverse(ks.begin(), ks.end());
        std::vector<int> order;
        bool flag = false;
        for (int i = 0; i < static_cast<int>(ks.size()); ++i)
            host->StartCoroutine(IE_LogAfter(ks[static_cast<size_t>(i)], &order, i, &flag));
        // Set only after all of them are waiting, so both conditions come true in the same frame
        // as the 0.02 s timers.
        flag = true;
        Frames(1);
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << (reversed ? "reversed" : "");
    }
}

Routine IE_Timer(float seconds, std::vector<int>* order, int id) {
    co_await engine::WaitForSeconds(seconds);
    order->push_back(id);
}

TEST_F(SchedulerTest, TimersDueInTheSameFrameFollowTheOrderOfWaitingNotTheirDeadline) {
    std::vector<int> order;
    host->StartCoroutine(IE_Timer(0.06f, &order, 0));  // deadline 0.06
    Frames(1);
    host->StartCoroutine(IE_Timer(0.03f, &order, 1));  // deadline 0.05
    host->StartCoroutine(IE_Timer(0.04f, &order, 2));  // deadline 0.06
    Frames(1);
    // Time is 0.04 here, short of the earliest deadline.
    EXPECT_TRUE(order.empty());
    Frames(1);  // 0.06: all three due
    // Routine 1 has the earliest deadline, 0.05, yet resumes second because it began waiting after
    // routine 0.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

Routine IE_TimerAt(float seconds, std::vector<std::pair<long long, int>>* log, int id) {
    co_await engine::WaitForSeconds(seconds);
    log->emplace_back(engine::Time::frameCount, id);
}

TEST_F(SchedulerTest, ManyTimersWithMixedDeadlinesResumeByFrameThenByStart) {
    // Enough of them that a frame takes them in one sweep, with deadlines out of order.
    std::vector<std::pair<long long, int>> log, expected;
    for (int i = 0; i < 300; ++i) {
        // Most deadlines are 1 to 5 frames away, such as 1 for i = 0 and 3 for i = 1; every
        // seventh, from i = 3, waits 25.
        int frames = i % 7 == 3 ? 25 : 1 + (i * 37) % 5;
        host->StartCoroutine(IE_TimerAt(0.02f * static_cast<float>(frames), &log, i));
        expected.emplace_back(frames, i);
    }
    // Pairs compare by frame first and then by id, and ids follow the starting order.
    std::sort(expected.begin(), expected.end());
    // Enough to pass the longest wait of 25 frames.
    Frames(30);
    EXPECT_EQ(log, expected);
}

TEST_F(SchedulerTest, WaveOfEqualTimersResumesInStartOrder) {
    std::vector<int> order, expected;
    for (int i = 0; i < 500; ++i) {
        // Even ids are due in the second frame, odd ones in the third.
        host->StartCoroutine(IE_Timer(i % 2 ? 0.06f : 0.04f, &order, i));
        if (i % 2 == 0) expected.push_back(i);
    }
    Frames(1);
    // Starts at 0.02 and is due at 0.04, so it joins the even ids but comes after them, having
    // begun to wait last.
    host->StartCoroutine(IE_Timer(0.02f, &order, 500));  // due with the 0.04 wave
    expected.push_back(500);
    Frames(1);
    EXPECT_EQ(order, expected);
    Frames(1);
    ASSERT_EQ(order.size(), 501u);
    // The first 251 entries are the 250 even ids and 500; after them come the odd ids, from 1 at
    // index 251 to 499 at index 500.
    for (size_t k = 251; k < order.size(); ++k) EXPECT_EQ(order[k], 2 * static_cast<int>(k - 251) + 1);
}

Routine IE_Child(float seconds, Trace* trace, int* alive) {
    Probe p(alive);
    co_await engine::WaitForSeconds(seconds);
    trace->push_back("child ends " + std::to_string(engine::Time::frameCount));
}

// The name is taken by value so that the coroutine frame owns a copy; a reference to the caller's
// temporary would dangle after the wait.
Routine IE_Join(const Coroutine* target, Trace* trace, std::string name) {
    co_await *target;
    trace->push_back(name + " resumes " + std::to_string(engine::Time::frameCount));
}

TEST_F(SchedulerTest, AwaitingAHandleResumesWhenThatRoutineEnds) {
    Trace trace;
    int alive = 0;
    Coroutine child = host->StartCoroutine(IE_Child(0.1f, &trace, &alive));
    host->StartCoroutine(IE_Join(&child, &trace, "first"));
    host->StartCoroutine(IE_Join(&child, &trace, "second"));
    Frames(6);
    // 0.1 s is five steps. Both joiners resume in the frame in which the child ends, in the order
    // they began waiting.
    EXPECT_EQ(trace, (Trace{"child ends 5", "first resumes 5", "second resumes 5"}));
}

TEST_F(SchedulerTest, AwaitingAHandleResumesWhenThatRoutineIsStopped) {
    Trace trace;
    int alive = 0;
    // The awaited routines live on another object, so stopping or deactivating it leaves the
    // joiners on host alone.
    auto* other = scene.CreateGameObject("Other")->AddComponent<Host>();
    // Ten seconds is far beyond the four frames run here, so only a stop can wake the joiners.
    Coroutine a = other->StartCoroutine(IE_Child(10.0f, &trace, &alive));
    Coroutine b = other->StartCoroutine(IE_Child(10.0f, &trace, &alive));
    Coroutine c = other->StartCoroutine(IE_Child(10.0f, &trace, &alive));
    host->StartCoroutine(IE_Join(&a, &trace, "a"));
    host->StartCoroutine(IE_Join(&b, &trace, "b"));
    host->StartCoroutine(IE_Join(&c, &trace, "c"));
    Frames(1);
    other->StopCoroutine(a);  // between frames
    Frames(1);
    // Stopped during the Update of frame 3, and its joiner still resumes in that frame.
    host->onUpdate = [&] { other->StopCoroutine(b); };
    Frames(1);
    other->gameObject()->SetActive(false);  // stops c
    Frames(1);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(trace, (Trace{"a resumes 2", "b resumes 3", "c resumes 4"}));
}

TEST_F(SchedulerTest, AwaitingAnEndedOrEmptyHandleGoesStraightOn) {
    Trace trace;
    Coroutine ended = host->StartCoroutine(IE_Nothing());
    Coroutine empty;
    host->StartCoroutine(IE_Join(&ended, &trace, "ended"));
    host->StartCoroutine(IE_Join(&empty, &trace, "empty"));
    // No frame has run: both joins finished inside StartCoroutine, at frame count 0.
    EXPECT_EQ(trace, (Trace{"ended resumes 0", "empty resumes 0"}));
}

// Throws either inside StartCoroutine or when resumed by a frame. The int is not a std::exception,
// so it carries no message to log.
Routine IE_Throw(bool beforeWait, bool stdException) {
    if (!beforeWait) co_await engine::NextFrame();
    if (stdException) throw std::runtime_error("boom");
    throw 42;
}

TEST_F(SchedulerTest, ThrowingRoutineIsLoggedWithItsOwnerAndTheGameGoesOn) {
    CaptureErrors();
    auto* thrower = scene.CreateGameObject("Thrower")->AddComponent<Host>();
    int ticks = 0;
    Coroutine ticker = thrower->StartCoroutine(IE_Ticker(&ticks));
    Trace trace;
    Coroutine late = thrower->StartCoroutine(IE_Throw(false, true));
    host->StartCoroutine(IE_Join(&late, &trace, "joiner"));
    // Started after late but throws at once, so its error is logged first, with "unknown" in place
    // of a message.
    Coroutine early = thrower->StartCoroutine(IE_Throw(true, false));
    EXPECT_FALSE(early.IsRunning());
    Frames(3);

    ASSERT_EQ(errors().size(), 2u);
    EXPECT_NE(errors()[0].find("Thrower"), std::string::npos) << errors()[0];
    EXPECT_NE(errors()[0].find("unknown"), std::string::npos) << errors()[0];
    EXPECT_NE(errors()[1].find("Thrower"), std::string::npos) << errors()[1];
    EXPECT_NE(errors()[1].find("boom"), std::string::npos) << errors()[1];
    EXPECT_FALSE(late.IsRunning());
    // To a joiner, a throw counts as an ordinary end of the awaited routine.
    EXPECT_EQ(trace, (Trace{"joiner resumes 1"}));
    EXPECT_TRUE(ticker.IsRunning());
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(scene.scheduler().LiveCount(), 1);
}

Routine IE_ThrowingCondition(int* alive, int* checks) {
    Probe p(alive);
    co_await engine::WaitUntil([checks] {
        // The first two checks return false and keep the routine waiting; the third throws from
        // inside the condition, not from the routine's body.
        if (++*checks == 3) throw std::runtime_error("bad condition");
        return false;
    });
}

TEST_F(SchedulerTest, ThrowingConditionEndsItsRoutineAndTheGameGoesOn) {
    CaptureErrors();
    auto* owner = scene.CreateGameObject("Watcher")->AddComponent<Host>();
    int alive = 0, checks = 0, ticks = 0;
    Coroutine co = owner->StartCoroutine(IE_ThrowingCondition(&alive, &checks));
    Coroutine ticker = owner->StartCoroutine(IE_Ticker(&ticks));
    EXPECT_NO_THROW(Frames(4));
    // Four frames leave room for a further check, so 3 shows that the condition is not called
    // again after it throws.
    EXPECT_EQ(checks, 3);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Watcher"), std::string::npos) << errors()[0];
    EXPECT_NE(errors()[0].find("bad condition"), std::string::npos) << errors()[0];
    EXPECT_FALSE(co.IsRunning());
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(ticks, 4);
}

TEST_F(SchedulerTest, WaitingRoutinesAreDestroyedWithTheScene) {
    // Declared outside the block because the probes write to alive while the scene is being
    // destroyed.
    int alive = 0, resumed = 0;
    {
        engine::Scene local;
        auto* h = local.CreateGameObject("H")->AddComponent<Host>();
        for (Wait w : kAllWaits) h->StartCoroutine(IE_Hold(w, &alive, &resumed));
        ASSERT_EQ(alive, 7);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(resumed, 0);
}

TEST_F(SchedulerTest, OwnerlessRoutineRunsAndIsDestroyedWithTheScheduler) {
    int alive = 0, resumed = 0;
    {
        // Used without scene or main loop, so the test advances the frame count and runs the
        // waiters by hand.
        engine::Scheduler sched;
        Coroutine co = sched.Start(IE_Hold(Wait::NextFrame, &alive, &resumed), nullptr);
        EXPECT_TRUE(co.IsRunning());
        ++engine::Time::frameCount;  // as the main loop does
        sched.RunFrameWaiters();
        EXPECT_EQ(resumed, 1);
        // Time does not advance after this start, so the routine is still waiting when the
        // scheduler goes out of scope and destroys it.
        sched.Start(IE_Hold(Wait::Seconds, &alive, &resumed), nullptr);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
