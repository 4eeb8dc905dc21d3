/*
 * Holds callbacks until a frame and a real time have both been reached, then runs them on the main
 * thread. Post adds entries, Release and ReleaseAll make held ones due, and Drain takes out what
 * is due and calls it. Entries stay in posting order throughout, which decides both the running
 * order and which held answer Release picks. mutex_ guards the entries and the latest frame and
 * time, since posts may come from other threads.
 */
#include "engine/platform/CallbackQueue.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {
// Real time accumulates in float frame steps; a due time reached within this is reached.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

CallbackQueue::CallbackQueue(std::function<double()> realClock)
    : mainThread_(std::this_thread::get_id()), realClock_(std::move(realClock)) {}

uint64_t CallbackQueue::Post(Callback fn, Delay delay, int tag, bool held) {
    // Other threads get -1, which the check below raises to the time of the latest drain.
    double now = (realClock_ && OnMainThread()) ? realClock_() : -1.0;
    std::lock_guard lock(mutex_);
    if (now < realSeconds_) now = realSeconds_;
    // Both limits must be met. With frame_ at 10 and the time at 5.0, a delay of 2 seconds gives
    // frame 11 and second 7.0; a delay of 0 frames still gives frame 11.
    Entry e{nextId_++, std::move(fn), frame_ + std::max(1, delay.frames), now + std::max(0.0, delay.seconds), tag,
            held,      false};
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

bool CallbackQueue::Cancel(uint64_t id) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

bool CallbackQueue::Release(int tag) {
    std::lock_guard lock(mutex_);
    for (Entry& e : entries_) {
        if (e.held && !e.released && e.tag == tag) {
            // The original delay is overwritten. held stays true, so released is what keeps a
            // second Release from picking this entry again.
            e.released = true;
            e.dueFrame = frame_ + 1;
            e.dueSeconds = realSeconds_;
            return true;
        }
    }
    return false;
}

int CallbackQueue::ReleaseAll() {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (Entry& e : entries_) {
        if (e.held && !e.released) {
            e.released = true;
            e.dueFrame = frame_ + 1;
            e.dueSeconds = realSeconds_;
            ++n;
        }
    }
    return n;
}

int CallbackQueue::HeldCount(int tag) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [tag](const Entry& e) { return e.held && !e.released && e.tag == tag; }));
}

size_t CallbackQueue::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

long long CallbackQueue::frame() const {
    std::lock_guard lock(mutex_);
    return frame_;
}

double CallbackQueue::realSeconds() const {
    std::lock_guard lock(mutex_);
    return realSeconds_;
}

void CallbackQueue::Drain(long long frame, double realSeconds) {
    FIGGAN_ASSERT(OnMainThread(), "platform answers run on the main thread only");
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        frame_ = frame;
        realSeconds_ = realSeconds;
        auto isDue = [&](const Entry& e) {
            if (e.held && !e.released) return false;
            return e.dueFrame <= frame && e.dueSeconds <= realSeconds + kTimeTolerance;
        };
        // The stable partition moves due entries to the tail while both groups keep their posting
        // order.
        auto split = std::stable_partition(entries_.begin(), entries_.end(), [&](const Entry& e) { return !isDue(e); });
        std::move(split, entries_.end(), std::back_inserter(due));
        entries_.erase(split, entries_.end());
    }
    // Runs with the mutex released, because a callback may call Post or Cancel, which lock it
    // again. Entries taken out here can no longer be cancelled.
    for (Entry& e : due) {
        // Caught per entry, so one throwing callback does not stop the ones after it.
        try {
            e.fn();
        } catch (const std::exception& ex) {
            Log::Error("platform answer threw: ", ex.what());
        } catch (...) {
            Log::Error("platform answer threw a non-standard exception");
        }
    }
}

}  // namespace engine
