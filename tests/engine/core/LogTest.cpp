#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/LogCapture.hpp"

namespace {

constexpr int kThreads = 4;
constexpr int kLinesEach = 200;

std::vector<std::thread> Writers(std::atomic<bool>* go = nullptr) {
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t, go] {
            if (go) go->wait(false);
            for (int i = 0; i < kLinesEach; ++i) engine::Log::Info("writer ", t, " line ", i);
        });
    }
    return writers;
}

// A sink is called under the log's lock, so one that keeps no lock of its own (as the tests'
// capture) still sees every line whole.
TEST(Log, LinesFromManyThreadsReachASinkWholeAndOnce) {
    LogCapture log;
    for (std::thread& w : Writers()) w.join();
    ASSERT_EQ(log.lines.size(), static_cast<size_t>(kThreads * kLinesEach));
    std::vector<std::string> expected;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kLinesEach; ++i)
            expected.push_back("writer " + std::to_string(t) + " line " + std::to_string(i));
    std::vector<std::string> got = log.lines;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
}

// The sound thread may log while the main thread changes the level or the sinks (a capture
// starting or ending, the runner silencing stderr).
TEST(Log, SettingsAndSinksChangeWhileOtherThreadsWrite) {
    LogCapture log;
    std::atomic<bool> go{false};
    std::vector<std::thread> writers = Writers(&go);
    std::atomic<int> extra{0};
    go = true;
    go.notify_all();
    for (int i = 0; i < 100; ++i) {
        const int id = engine::Log::AddSink([&extra](engine::LogLevel, std::string_view) { extra.fetch_add(1); });
        engine::Log::SetLevel(i % 2 ? engine::LogLevel::Info : engine::LogLevel::Debug);
        engine::Log::SetStderr(false);
        engine::Log::RemoveSink(id);
    }
    for (std::thread& w : writers) w.join();
    // Every level set lets Info through, so the capture lost nothing.
    EXPECT_EQ(log.lines.size(), static_cast<size_t>(kThreads * kLinesEach));
    EXPECT_LE(extra.load(), kThreads * kLinesEach);
}

TEST(Log, ASinkMayLogAgainAndRemoveItself) {
    LogCapture log;
    int id = 0;
    int calls = 0;
    id = engine::Log::AddSink([&](engine::LogLevel, std::string_view text) {
        ++calls;
        if (text == "first") {
            engine::Log::Info("from the sink");
            engine::Log::RemoveSink(id);
        }
    });
    std::thread([] { engine::Log::Info("first"); }).join();
    engine::Log::Info("after");
    EXPECT_EQ(calls, 2);  // "first" and the sink's own line; removed before "after"
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first", "from the sink", "after"}));
}

TEST(Log, LinesBelowTheLevelAreDropped) {
    LogCapture log(engine::LogLevel::Warning);
    engine::Log::Info("quiet");
    engine::Log::Warning("loud");
    engine::Log::Error("louder");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"loud", "louder"}));
    EXPECT_EQ(log.errors, (std::vector<std::string>{"louder"}));
}

}  // namespace
