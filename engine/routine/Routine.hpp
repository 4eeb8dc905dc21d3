#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Scheduler;
struct RoutineState;

/// A timed routine: a C++20 coroutine that runs on the main thread and suspends on the waits
/// of engine/routine/Waits.hpp. Start it with Behaviour::StartCoroutine; it then runs at once up
/// to its first co_await. A Routine that is never started is destroyed unrun.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    /// Hands the frame over to the scheduler.
    Handle Release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

/// What the scheduler keeps of a started routine. Handles share it, so it outlives the frame.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle frame;
    Scheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;     // null for routines without an owner
    int ownerSlot = -1;             // index in the owner's list
    unsigned long long waitId = 0;  // the registration it waits on; 0 when not waiting
    bool running = false;
    bool done = false;
    bool stopRequested = false;
    /// Routines waiting for this one to end: their wait ids.
    std::vector<std::pair<std::shared_ptr<RoutineState>, unsigned long long>> joiners;
};

/// Handle of a started routine, kept in a CO_ field. Empty when default-constructed.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : s_(std::move(s)) {}

    /// True while the routine has neither ended nor been stopped. A routine stopped while it runs
    /// (it stopped itself or deactivated its own object) counts as stopped at once.
    bool IsRunning() const { return s_ && !s_->done && !s_->stopRequested; }
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const Coroutine& o) const { return s_ == o.s_; }
    const std::shared_ptr<RoutineState>& state() const { return s_; }

    /// co_await on a handle waits until that routine ends (or is stopped); an ended or empty
    /// handle goes straight on.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> s_;
};

}  // namespace engine
