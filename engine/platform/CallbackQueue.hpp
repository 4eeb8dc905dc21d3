#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// When a queued answer falls due. Frames count PollEvents turns after the one in progress (at
/// least 1, so an answer never comes inside the call that asked for it); seconds are real
/// (unscaled) seconds, so a paused game still receives answers.
struct Delay {
    int frames = 1;
    double seconds = 0.0;

    static Delay Frames(int n) { return {n, 0.0}; }
    static Delay Seconds(double s) { return {1, s}; }
};

/// Answers of the platform kits, run on the main thread during the platform's PollEvents turn.
/// Post may be called from any thread; Drain only from the thread that built the queue.
class CallbackQueue final {
public:
    using Callback = std::function<void()>;

    /// realClock tells the current real time in seconds on the main thread (the frame clock); a
    /// post made there counts its seconds from it, other posts from the latest drain.
    explicit CallbackQueue(std::function<double()> realClock = nullptr);

    /// Queues fn to run once delay has passed. tag groups held answers for Release (0: none).
    /// A held answer waits, whatever its delay, until Release lets it go; it then runs at the
    /// next drain. Returns an id for Cancel.
    uint64_t Post(Callback fn, Delay delay = {}, int tag = 0, bool held = false);

    /// Drops a queued answer that has not run; false when it already ran or is unknown.
    bool Cancel(uint64_t id);

    /// Lets the oldest held answer with this tag go; false when none is held.
    bool Release(int tag);
    /// Lets every held answer go; returns how many.
    int ReleaseAll();
    int HeldCount(int tag) const;
    size_t size() const;

    /// Runs, in the order they were posted, the answers due at this frame and real time.
    /// Answers posted while it runs wait for a later drain.
    void Drain(long long frame, double realSeconds);

    /// The frame and real time seen by the latest drain; posts count their delays from them.
    long long frame() const;
    double realSeconds() const;

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    struct Entry {
        uint64_t id;
        Callback fn;
        long long dueFrame;
        double dueSeconds;
        int tag;
        bool held;
        bool released;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    long long frame_ = 0;
    double realSeconds_ = 0.0;
    std::thread::id mainThread_;
    std::function<double()> realClock_;
};

}  // namespace engine
