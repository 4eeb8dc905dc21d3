/*
 * Posts callbacks with different delays and checks on which drain they run. A post only stores its
 * callback; running happens inside Drain, which is given the frame number and the time. Held
 * callbacks also need a release under the number they were posted with, and they too wait for the
 * drain that follows.
 */
#include "engine/platform/CallbackQueue.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::CallbackQueue;
using engine::Delay;

namespace {
// Drives a queue the way the platform does: one drain per 0.02 s frame.
struct Clock {
    long long frame = 0;
    double seconds = 0.0;
    // The frame number rises before the drain and the time after it, so the first drain sees frame
    // 1 at 0.0 s.
    void Frame(CallbackQueue& q) {
        ++frame;
        q.Drain(frame, seconds);
        seconds += 0.02;
    }
};
}  // namespace

TEST(CallbackQueue, FrameDelaysArriveOnTheirFrameAndNeverInsideThePost) {
    CallbackQueue q;
    Clock c;
    std::vector<int> got;
    // Delays of 0 and 1 both fall due on frame 1, the first drain after the post; the delay of 3
    // falls due on frame 3.
    for (int frames : {0, 1, 3}) q.Post([&got, frames] { got.push_back(frames); }, Delay::Frames(frames));
    EXPECT_TRUE(got.empty());
    c.Frame(q);
    EXPECT_EQ(got, (std::vector<int>{0, 1}));
    c.Frame(q);
    EXPECT_EQ(got.size(), 2u);
    c.Frame(q);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 3}));
}

TEST(CallbackQueue, SecondDelaysCountRealTime) {
    double now = 0.0;
    CallbackQueue q([&now] { return now; });
    bool done = false;
    q.Post([&] { done = true; }, Delay::Seconds(0.5));
    long long frame = 0;
    int framesSeen = 0;
    while (!done && framesSeen < 100) {
        q.Drain(++frame, now);
        if (!done) now += 0.02;
        ++framesSeen;
    }
    ASSERT_TRUE(done);
    // 25 steps of 0.02 make 0.5, but their sum can land a hair below it, hence the 1e-9. The upper
    // bound allows no extra frame.
    EXPECT_GE(now, 0.5 - 1e-9);
    EXPECT_LT(now, 0.52);
}

TEST(CallbackQueue, AnswersPostedWhileDrainingWaitForTheNextDrain) {
    CallbackQueue q;
    Clock c;
    int depth = 0;
    // If a drain also ran what was posted during it, depth would reach 3 in the first frame
    // instead of 1.
    std::function<void()> again = [&] {
        ++depth;
        if (depth < 3) q.Post(again, Delay::Frames(0));
    };
    q.Post(again);
    c.Frame(q);
    EXPECT_EQ(depth, 1);
    c.Frame(q);
    c.Frame(q);
    EXPECT_EQ(depth, 3);
}

TEST(CallbackQueue, HeldAnswersWaitForReleaseInPostOrder) {
    CallbackQueue q;
    Clock c;
    std::vector<int> got;
    q.Post([&] { got.push_back(1); }, Delay::Frames(1), 7, true);
    q.Post([&] { got.push_back(2); }, Delay::Frames(1), 7, true);
    q.Post([&] { got.push_back(3); }, Delay::Frames(1), 8, true);
    for (int i = 0; i < 10; ++i) c.Frame(q);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(q.HeldCount(7), 2);
    // Frees one answer, the oldest held under 7. ReleaseAll then returns 2: the other one under 7
    // and the one under 8.
    EXPECT_TRUE(q.Release(7));
    EXPECT_TRUE(got.empty()) << "a release lets the answer go at the next drain, not inside the call";
    c.Frame(q);
    EXPECT_EQ(got, (std::vector<int>{1}));
    EXPECT_EQ(q.ReleaseAll(), 2);
    c.Frame(q);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(q.Release(7));
}

TEST(CallbackQueue, PostsFromAnotherThreadRunOnTheMainThread) {
    CallbackQueue q;
    Clock c;
    std::thread::id ranOn;
    std::thread worker([&] { q.Post([&] { ranOn = std::this_thread::get_id(); }); });
    // The join makes sure the post is in the queue before the frame drains it.
    worker.join();
    c.Frame(q);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(CallbackQueue, CancelledAndThrowingAnswersDoNotStopTheOthers) {
    CallbackQueue q;
    Clock c;
    int ran = 0;
    uint64_t id = q.Post([&] { ran += 100; });
    // Sits between the other two so that the last answer runs only if the exception is contained.
    // The size of 0 below shows that the throwing answer is not kept for another try.
    q.Post([] { throw std::runtime_error("answer failed"); });
    q.Post([&] { ran += 1; });
    EXPECT_TRUE(q.Cancel(id));
    c.Frame(q);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(q.size(), 0u);
}
