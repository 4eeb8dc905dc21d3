#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/CallbackQueue.hpp"

namespace engine {

/// Every asynchronous request of the platform kits, for scripting their answers.
enum class PlatformCall {
    ServicesInit,
    SignIn,
    ReportScore,
    LoadScores,
    LoadStats,
    OpenSavedGame,
    ReadSavedGame,
    CommitSavedGame,
    AdsInit,
    LoadRewardedAd,
    ConsentUpdate,
    ConsentLoadForm,
    ConsentShowForm,
};
inline constexpr int kPlatformCallCount = static_cast<int>(PlatformCall::ConsentShowForm) + 1;

/// Succeed: the normal answer. Fail: an error answer (network, internal). Decline: the user or
/// the service said no (sign-in cancelled, no ad to fill, consent form dismissed unanswered).
enum class Outcome { Succeed, Fail, Decline };

/// How one request is answered.
struct ScriptedAnswer {
    Outcome outcome = Outcome::Succeed;
    Delay delay = Delay::Seconds(0.25);
    /// Held answers wait until the test releases them (PlatformScript::Release).
    bool held = false;
};

/// What the local stand-ins answer. Without scripting every request succeeds after a short delay.
/// Main thread only; owned by the Platform, which outlives every use.
class PlatformScript final {
public:
    explicit PlatformScript(CallbackQueue& queue);

    /// The answer of every later request of this kind that has no queued answer.
    void SetDefault(PlatformCall call, ScriptedAnswer answer);
    /// Shorthand: every request of this kind answers with this outcome after this delay.
    void SetDefault(PlatformCall call, Outcome outcome, Delay delay);
    /// Answers for the next requests of this kind, in order, before the default resumes.
    void Queue(PlatformCall call, ScriptedAnswer answer);
    /// Sets every kind's default delay, keeping outcomes.
    void SetAllDelays(Delay delay);
    /// The answer the next request of this kind gets (used by the kits; consumes a queued answer).
    ScriptedAnswer Next(PlatformCall call);

    /// Takes the next answer of this kind and queues fn to receive its outcome when it falls due.
    uint64_t Schedule(PlatformCall call, std::function<void(Outcome)> fn);

    /// Lets the oldest held answer of this kind go; it arrives at the next frame.
    bool Release(PlatformCall call);
    int ReleaseAll();
    int HeldCount(PlatformCall call) const;

    /// The account the games service signs in; unset: the local player (from the device id and
    /// the user's name).
    void SetAccount(std::string id, std::string name);
    void ClearAccount();
    const std::optional<std::pair<std::string, std::string>>& account() const { return account_; }

    /// Wall clock of the kits in Unix seconds (saved-game times, statistics, analytics lines);
    /// unset: the system clock.
    void SetClock(int64_t unixSeconds) { clock_ = unixSeconds; }
    void ClearClock() { clock_.reset(); }
    int64_t NowUnixSeconds() const;

    CallbackQueue& queue() { return queue_; }

private:
    CallbackQueue& queue_;
    std::array<ScriptedAnswer, kPlatformCallCount> defaults_{};
    std::array<std::deque<ScriptedAnswer>, kPlatformCallCount> queued_{};
    std::optional<std::pair<std::string, std::string>> account_;
    std::optional<int64_t> clock_;
};

}  // namespace engine
