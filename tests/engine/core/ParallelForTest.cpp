/*
 * Checks that ParallelFor runs each index once, returns only when the work is done, and passes an
 * exception on to its caller. Callbacks run on several threads, so they count in atomics or write
 * to an element of their own, and the results are checked on the calling thread after the call.
 */
#include "engine/core/ParallelFor.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Case {
    size_t count;
    const char* what;
};

class ParallelForCounts : public ::testing::TestWithParam<Case> {};

// Plain writes read after the return: the call must order every worker's writes before it.
TEST_P(ParallelForCounts, RunsEveryIndexOnceAndItsWritesAreSeenAfter) {
    const size_t n = GetParam().count;
    // The trailing parentheses start the counters at zero, and the extra element avoids a
    // zero-length array when n is 0.
    std::unique_ptr<std::atomic<int>[]> runs(new std::atomic<int>[n + 1]());
    std::vector<size_t> written(n, 0);
    std::atomic<int> outOfRange{0};
    engine::ParallelFor(n, [&](size_t i) {
        // A bad index is counted and not used, since writing there would run past both arrays.
        if (i >= n) {
            outOfRange.fetch_add(1);
            return;
        }
        runs[i].fetch_add(1);
        // This is never 0, the starting value, so a lost write can't pass for a finished one.
        written[i] = i * 3 + 1;
    });
    EXPECT_EQ(outOfRange.load(), 0);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(runs[i].load(), 1) << "index " << i;
        EXPECT_EQ(written[i], i * 3 + 1) << "index " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, ParallelForCounts,
                         ::testing::Values(Case{0, "none"}, Case{1, "one"}, Case{2, "two"}, Case{3, "fewerThanHelpers"},
                                           Case{8, "asManyAsThreads"}, Case{1000, "many"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(ParallelFor, OneItemRunsOnTheCallingThread) {
    // A default id belongs to no thread, so the test also fails if the callback never runs.
    std::thread::id ranOn;
    engine::ParallelFor(1, [&](size_t) { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

struct ThrowCase {
    size_t count;
    size_t throwAt;
    const char* what;
};

class ParallelForThrows : public ::testing::TestWithParam<ThrowCase> {};

// Whichever thread the failing index lands on, the caller gets the exception and the threads
// are joined (an escaped helper exception or a live thread at unwinding ends the process).
TEST_P(ParallelForThrows, TheFirstExceptionReachesTheCallerAndNoIndexRunsTwice) {
    const ThrowCase c = GetParam();
    std::unique_ptr<std::atomic<int>[]> runs(new std::atomic<int>[c.count]());
    try {
        engine::ParallelFor(c.count, [&](size_t i) {
            runs[i].fetch_add(1);
            if (i == c.throwAt) throw std::runtime_error("bad file " + std::to_string(i));
        });
        // Reached only if the call returns normally; FAIL then leaves the test.
        FAIL() << "the exception was swallowed";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "bad file " + std::to_string(c.throwAt));
    }
    EXPECT_EQ(runs[c.throwAt].load(), 1);
    // Indices not yet handed out when the exception came may stay at 0, so only a second run is an
    // error.
    for (size_t i = 0; i < c.count; ++i) EXPECT_LE(runs[i].load(), 1) << "index " << i;
}

INSTANTIATE_TEST_SUITE_P(Throws, ParallelForThrows,
                         ::testing::Values(ThrowCase{1, 0, "onlyItem"}, ThrowCase{2, 1, "lastOfTwo"},
                                           ThrowCase{500, 0, "first"}, ThrowCase{500, 250, "middle"},
                                           ThrowCase{500, 499, "last"}),
                         [](const ::testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.what); });

TEST(ParallelFor, StopsHandingOutIndicesOnceOneThrows) {
    // Index 0 fails at once; the rest are slow enough that most are never started.
    std::atomic<int> started{0};
    EXPECT_THROW(engine::ParallelFor(10000,
                                     [&](size_t i) {
                                         started.fetch_add(1);
                                         if (i == 0) throw std::runtime_error("first");
                                         std::this_thread::sleep_for(std::chrono::microseconds(200));
                                     }),
                 std::runtime_error);
    // How many indices start before the stop is noticed depends on scheduling, so the test asks
    // only that some were skipped. All of them would need about 2 s of sleep in total, shared
    // among the threads.
    EXPECT_LT(started.load(), 10000);
}

}  // namespace
