#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.hpp"

namespace engine {

/// Runs the routines of one scene. Routines due together resume in the order they began
/// waiting. Main thread only.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Takes the routine and runs it at once up to its first wait. owner may be null.
    Coroutine Start(Routine routine, Behaviour* owner);
    /// Never resumed again; the frame is destroyed now, or when it next suspends if it is running.
    /// Stopping an ended or empty handle does nothing.
    void Stop(const Coroutine& handle);
    void Stop(const std::shared_ptr<RoutineState>& state);

    /// Phase hooks of the frame.
    void RunFixedStepWaiters();
    void RunFrameWaiters();
    void RunEndOfFrameWaiters();

    /// Registrations made by the waits.
    void WaitFixed(RoutineState* s);
    void WaitNextFrame(RoutineState* s);
    void WaitEndOfFrame(RoutineState* s);
    void WaitScaled(RoutineState* s, double seconds);
    void WaitReal(RoutineState* s, double seconds);
    void WaitCondition(RoutineState* s, std::function<bool()> holds);
    void WaitRoutine(RoutineState* s, const std::shared_ptr<RoutineState>& target);

    /// Started routines that have not ended.
    int LiveCount() const { return static_cast<int>(live_.size()); }

private:
    struct Entry {
        std::shared_ptr<RoutineState> state;
        unsigned long long id;
        long long frame = 0;  // Time::frameCount when the wait began
    };
    struct Timer {
        double wakeAt;
        Entry entry;
    };
    struct Condition {
        Entry entry;
        std::function<bool()> holds;
    };

    Entry Register(RoutineState* s);
    void ResumeIfValid(const Entry& e);
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(const std::shared_ptr<RoutineState>& s);
    void DrainJoined();
    static void PopDue(std::vector<Timer>& heap, double now, std::vector<Entry>& out);
    static void PushTimer(std::vector<Timer>& heap, Timer t);

    unsigned long long nextId_ = 1;
    bool tearingDown_ = false;
    std::unordered_map<RoutineState*, std::weak_ptr<RoutineState>> live_;
    std::vector<Entry> fixed_;
    std::vector<Entry> nextFrame_;
    std::vector<Entry> endOfFrame_;
    std::vector<Timer> scaled_;
    std::vector<Timer> real_;
    std::vector<Condition> conditions_;
    std::vector<Entry> joined_;  // routines whose awaited routine ended, resumed at the next chance
    std::vector<Entry> due_;     // scratch of RunFrameWaiters
};

}  // namespace engine
