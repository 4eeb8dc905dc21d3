/*
 * Chooses how each simulated request is answered and posts that answer to the callback queue. Each
 * kind of call has a standing default and a first-in, first-out list of single-use answers that go
 * before it.
 */
#include "engine/platform/PlatformScript.hpp"

#include <chrono>

namespace engine {

namespace {
int Index(PlatformCall call) { return static_cast<int>(call); }
}  // namespace

PlatformScript::PlatformScript(CallbackQueue& queue) : queue_(queue) {}

void PlatformScript::SetDefault(PlatformCall call, ScriptedAnswer answer) { defaults_[Index(call)] = answer; }

void PlatformScript::SetDefault(PlatformCall call, Outcome outcome, Delay delay) {
    SetDefault(call, ScriptedAnswer{outcome, delay, false});
}

void PlatformScript::Queue(PlatformCall call, ScriptedAnswer answer) { queued_[Index(call)].push_back(answer); }

// Answers already queued keep their own delays.
void PlatformScript::SetAllDelays(Delay delay) {
    for (ScriptedAnswer& a : defaults_) a.delay = delay;
}

// With Fail and then Decline queued, two calls get those in that order and the third gets the
// default.
ScriptedAnswer PlatformScript::Next(PlatformCall call) {
    auto& q = queued_[Index(call)];
    if (q.empty()) return defaults_[Index(call)];
    ScriptedAnswer a = q.front();
    q.pop_front();
    return a;
}

uint64_t PlatformScript::Schedule(PlatformCall call, std::function<void(Outcome)> fn) {
    ScriptedAnswer a = Next(call);
    // The outcome is fixed at the request, so a later SetDefault does not alter an answer on its
    // way. The tag is the index plus one (ServicesInit gets 1); Release and HeldCount must use the
    // same sum to find it.
    return queue_.Post([fn = std::move(fn), outcome = a.outcome] { fn(outcome); }, a.delay, Index(call) + 1, a.held);
}

bool PlatformScript::Release(PlatformCall call) { return queue_.Release(Index(call) + 1); }
int PlatformScript::ReleaseAll() { return queue_.ReleaseAll(); }
int PlatformScript::HeldCount(PlatformCall call) const { return queue_.HeldCount(Index(call) + 1); }

void PlatformScript::SetAccount(std::string id, std::string name) { account_.emplace(std::move(id), std::move(name)); }
void PlatformScript::ClearAccount() { account_.reset(); }

int64_t PlatformScript::NowUnixSeconds() const {
    // A set clock stands still until it is set again or cleared.
    if (clock_) return *clock_;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine
