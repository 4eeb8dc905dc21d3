#include "engine/routine/Scheduler.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {
// A timer is due within this many seconds of its moment, so that sums of 0.02 s frames
// reach the moment they add up to.
constexpr double kTimeTolerance = 1e-6;

bool Later(const auto& a, const auto& b) {
    return a.wakeAt != b.wakeAt ? a.wakeAt > b.wakeAt : a.entry.id > b.entry.id;
}

void LogThrow(const RoutineState& s, const std::exception_ptr& err) {
    std::string who = s.owner ? s.owner->gameObject()->name() : std::string("no owner");
    try {
        std::rethrow_exception(err);
    } catch (const std::exception& ex) {
        Log::Error("Routine of '", who, "' threw: ", ex.what());
    } catch (...) {
        Log::Error("Routine of '", who, "' threw an unknown exception");
    }
}
}  // namespace

namespace detail {
RoutineState* StateOf(Routine::Handle h) { return h.promise().state; }
}  // namespace detail

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Owners stop their routines before the scheduler goes; what is left has no owner.
    tearingDown_ = true;
    auto live = std::move(live_);
    for (auto& [raw, weak] : live) {
        if (auto s = weak.lock(); s && s->frame) {
            s->done = true;
            std::exchange(s->frame, {}).destroy();
        }
    }
}

Coroutine Scheduler::Start(Routine routine, Behaviour* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto s = std::make_shared<RoutineState>();
    s->frame = h;
    s->scheduler = this;
    s->owner = owner;
    h.promise().state = s.get();
    live_.emplace(s.get(), s);
    if (owner) owner->AdoptRoutine(s);
    Resume(s);
    DrainJoined();
    return Coroutine{s};
}

void Scheduler::Stop(const Coroutine& handle) { Stop(handle.state()); }

void Scheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done || tearingDown_) return;
    if (s->running) {
        s->stopRequested = true;
        return;
    }
    Finish(s);
}

Scheduler::Entry Scheduler::Register(RoutineState* s) {
    s->waitId = nextId_++;
    return Entry{s->shared_from_this(), s->waitId, Time::frameCount};
}

void Scheduler::WaitFixed(RoutineState* s) { fixed_.push_back(Register(s)); }
void Scheduler::WaitNextFrame(RoutineState* s) { nextFrame_.push_back(Register(s)); }
void Scheduler::WaitEndOfFrame(RoutineState* s) { endOfFrame_.push_back(Register(s)); }

void Scheduler::PushTimer(std::vector<Timer>& heap, Timer t) {
    heap.push_back(std::move(t));
    std::push_heap(heap.begin(), heap.end(), [](const Timer& a, const Timer& b) { return Later(a, b); });
}

void Scheduler::WaitScaled(RoutineState* s, double seconds) {
    // A wait that would already be due counts as 0: it must not resume in the phase it began in.
    if (seconds <= kTimeTolerance) {
        WaitNextFrame(s);
        return;
    }
    PushTimer(scaled_, Timer{Time::time + seconds, Register(s)});
}

void Scheduler::WaitReal(RoutineState* s, double seconds) {
    if (seconds <= kTimeTolerance) {
        WaitNextFrame(s);
        return;
    }
    PushTimer(real_, Timer{Time::unscaledTime + seconds, Register(s)});
}

void Scheduler::WaitCondition(RoutineState* s, std::function<bool()> holds) {
    conditions_.push_back(Condition{Register(s), std::move(holds)});
}

void Scheduler::WaitRoutine(RoutineState* s, const std::shared_ptr<RoutineState>& target) {
    Entry e = Register(s);
    target->joiners.emplace_back(std::move(e.state), e.id);
}

void Scheduler::PopDue(std::vector<Timer>& heap, double now, std::vector<Entry>& out) {
    auto cmp = [](const Timer& a, const Timer& b) { return Later(a, b); };
    auto due = [now](const Timer& t) { return t.wakeAt <= now + kTimeTolerance; };
    // A few due timers come off the heap one by one; when many fall due together (a wave of
    // equal waits), one pass and a rebuild cost far less than a pop for each.
    constexpr int kPopsBeforeSweep = 32;
    for (int popped = 0; !heap.empty() && due(heap.front()); ++popped) {
        if (popped == kPopsBeforeSweep) {
            auto firstDue = std::partition(heap.begin(), heap.end(), [&](const Timer& t) { return !due(t); });
            for (auto it = firstDue; it != heap.end(); ++it) out.push_back(std::move(it->entry));
            heap.erase(firstDue, heap.end());
            std::make_heap(heap.begin(), heap.end(), cmp);
            return;
        }
        std::pop_heap(heap.begin(), heap.end(), cmp);
        out.push_back(std::move(heap.back().entry));
        heap.pop_back();
    }
}

void Scheduler::ResumeIfValid(const Entry& e) {
    const auto& s = e.state;
    if (!s || s->done || s->waitId != e.id) return;
    s->waitId = 0;
    Resume(s);
    DrainJoined();
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    s->running = true;
    s->frame.resume();
    s->running = false;
    if (s->frame.done()) {
        if (auto err = s->frame.promise().error) LogThrow(*s, err);
        Finish(s);
    } else if (s->stopRequested) {
        Finish(s);
    }
}

void Scheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    s->done = true;
    s->waitId = 0;
    live_.erase(s.get());
    Routine::Handle frame = std::exchange(s->frame, {});
    if (s->owner) s->owner->ReleaseRoutine(s.get());
    auto joiners = std::move(s->joiners);
    s->joiners.clear();
    for (auto& [state, id] : joiners) joined_.push_back(Entry{std::move(state), id});
    // Destructors of the routine's locals run here and may stop or start others.
    if (frame) frame.destroy();
}

void Scheduler::DrainJoined() {
    while (!joined_.empty()) {
        std::vector<Entry> batch;
        batch.swap(joined_);
        for (auto& e : batch) ResumeIfValid(e);
    }
}

void Scheduler::RunFixedStepWaiters() {
    DrainJoined();
    std::vector<Entry> batch;
    batch.swap(fixed_);
    for (auto& e : batch) ResumeIfValid(e);
}

void Scheduler::RunFrameWaiters() {
    DrainJoined();
    due_.clear();
    // Waits begun earlier in this frame (in Update, say) belong to the next one.
    size_t kept = 0;
    for (size_t i = 0; i < nextFrame_.size(); ++i) {
        if (nextFrame_[i].frame < Time::frameCount) {
            due_.push_back(std::move(nextFrame_[i]));
        } else {
            if (i != kept) nextFrame_[kept] = std::move(nextFrame_[i]);
            ++kept;
        }
    }
    nextFrame_.resize(kept);
    size_t before = due_.size();
    PopDue(scaled_, Time::time, due_);
    PopDue(real_, Time::unscaledTime, due_);
    if (!conditions_.empty()) {
        std::vector<Condition> keep;
        keep.reserve(conditions_.size());
        std::vector<std::shared_ptr<RoutineState>> threw;
        for (auto& c : conditions_) {
            const auto& s = c.entry.state;
            if (!s || s->done || s->waitId != c.entry.id) continue;
            // The condition is the routine's code: if it throws, the routine ends, not the frame.
            bool holds = false;
            try {
                holds = c.holds();
            } catch (...) {
                LogThrow(*s, std::current_exception());
                threw.push_back(s);
                continue;
            }
            if (holds)
                due_.push_back(std::move(c.entry));
            else
                keep.push_back(std::move(c));
        }
        conditions_.swap(keep);
        for (auto& s : threw) Finish(s);
    }
    auto byId = [](const Entry& a, const Entry& b) { return a.id < b.id; };
    if (due_.size() != before && !std::is_sorted(due_.begin(), due_.end(), byId)) {
        // Merge sort: the order a sweep leaves drives introsort into its slow fallback.
        std::stable_sort(due_.begin(), due_.end(), byId);
    }
    std::vector<Entry> batch;
    batch.swap(due_);
    for (auto& e : batch) ResumeIfValid(e);
    batch.clear();
    due_.swap(batch);  // keep the capacity
}

void Scheduler::RunEndOfFrameWaiters() {
    DrainJoined();
    std::vector<Entry> batch;
    batch.swap(endOfFrame_);
    for (auto& e : batch) ResumeIfValid(e);
}

// A stopped routine that is still running must suspend at its next co_await, even at one that
// would go straight on, so that its frame is destroyed there.
bool Coroutine::await_suspend(Routine::Handle h) const {
    RoutineState* me = detail::StateOf(h);
    if (me->stopRequested) return true;
    if (!IsRunning()) return false;
    me->scheduler->WaitRoutine(me, s_);
    return true;
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    RoutineState* s = detail::StateOf(h);
    s->scheduler->WaitFixed(s);
}
void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineState* s = detail::StateOf(h);
    s->scheduler->WaitNextFrame(s);
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineState* s = detail::StateOf(h);
    s->scheduler->WaitEndOfFrame(s);
}
void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineState* s = detail::StateOf(h);
    s->scheduler->WaitScaled(s, seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineState* s = detail::StateOf(h);
    s->scheduler->WaitReal(s, seconds);
}
bool WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineState* s = detail::StateOf(h);
    if (s->stopRequested) return true;
    if (condition()) return false;
    s->scheduler->WaitCondition(s, condition);
    return true;
}
bool WaitWhile::await_suspend(Routine::Handle h) const {
    RoutineState* s = detail::StateOf(h);
    if (s->stopRequested) return true;
    if (!condition()) return false;
    auto c = condition;
    s->scheduler->WaitCondition(s, [c] { return !c(); });
    return true;
}

}  // namespace engine
