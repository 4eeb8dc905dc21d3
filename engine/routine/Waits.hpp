#pragma once
#include <functional>

#include "engine/routine/Routine.hpp"

namespace engine {

namespace detail {
RoutineState* StateOf(Routine::Handle h);
}

/// Resumes after the next physics step (never while the time scale is 0).
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes at the end of the current frame, after rendering.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes once this many scaled seconds have passed; stretches under slow motion and stops
/// while the time scale is 0. 0 (or less) means the next frame. One object may be awaited by
/// any number of routines at once, so a shared cache of them is fine.
struct WaitForSeconds {
    float seconds = 0.0f;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes once this many real seconds have passed, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first frame routine phase where the condition holds; when it already holds at
/// the co_await the routine goes straight on (unless it has been stopped).
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> f) : condition(std::move(f)) {}
    // The check is in await_suspend, which knows whether the routine was stopped.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first frame routine phase where the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> f) : condition(std::move(f)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
