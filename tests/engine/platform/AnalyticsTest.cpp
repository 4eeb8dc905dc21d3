/*
 * Starts the analytics core through the platform fixture, sends events and checks what lands on
 * disk by parsing analytics.jsonl from the data folder. Frames have to be stepped between the
 * start and the checks, since the scripted answer to ServicesInit arrives on a later frame. Events
 * sent before that answer are held as pending: a successful start writes them in order, a failed
 * one drops them.
 */
#include "engine/platform/Analytics.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/engine/platform/PlatformFixture.hpp"

using engine::Analytics;
using engine::Delay;
using engine::Outcome;
using engine::PlatformCall;
using nlohmann::json;

class AnalyticsTest : public PlatformFixture {
protected:
    // A file that does not exist gives an empty result, which the tests use to show that nothing
    // has been written yet.
    std::vector<json> Lines() {
        std::vector<json> out;
        std::ifstream in(dataDir + "/analytics.jsonl");
        std::string line;
        while (std::getline(in, line)) out.push_back(json::parse(line));  // throws on a bad line
        return out;
    }
};

TEST_F(AnalyticsTest, EventsAreOneJsonLineWithNameAndParameters) {
    Analytics& a = platform->analytics();
    platform->script().SetClock(1700000000);
    a.InitializeServices("production");
    Frames(20);
    ASSERT_EQ(a.coreState(), Analytics::CoreState::Started);
    a.CustomEvent("AppStarting", {{"AppVersion", std::string("1.0.0")}, {"EngineVersion", std::string("0.1.0")}});
    a.CustomEvent("MOD_BattleShipAttack", {{"CloakLevel", int64_t{3}}, {"DeathLevel", int64_t{7}}});
    a.CustomEvent("TestingNtpServer", {{"Function Error", int64_t{0}}});
    // The text holds a quote, a backslash, a newline and the byte 0xff, which is not valid UTF-8.
    // The count of 5 lines below holds only if the newline is escaped and the odd byte does not
    // stop the write.
    a.CustomEvent("quote\"and\nnewline", {{"text", std::string("a\"b\\c\n\xff")}});
    a.GameOver(104, {{"score", int64_t{1234}}, {"character", int64_t{2}}});

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["event"], "AppStarting");
    EXPECT_EQ(lines[0]["params"]["AppVersion"], "1.0.0");
    EXPECT_EQ(lines[0]["environment"], "production");
    EXPECT_EQ(lines[0]["time"], 1700000000);
    EXPECT_EQ(lines[1]["params"]["DeathLevel"], 7);
    EXPECT_EQ(lines[2]["params"]["Function Error"], 0);
    EXPECT_EQ(lines[3]["event"], "quote\"and\nnewline");
    EXPECT_EQ(lines[4]["event"], "gameOver");
    EXPECT_EQ(lines[4]["levelIndex"], 104);
    EXPECT_EQ(lines[4]["params"]["score"], 1234);
    EXPECT_FALSE(lines[0].contains("levelIndex"));
}

TEST_F(AnalyticsTest, TheEventsFileRollsToOneOldFileAtItsBound) {
    // The bound is static and so shared by the whole process; it is put back before the checks,
    // where a failed ASSERT could leave the test early.
    const uint64_t saved = Analytics::maxFileBytes;
    Analytics::maxFileBytes = 1000;
    Analytics& a = platform->analytics();
    a.InitializeServices("production");
    Frames(20);
    // The names alone come to 690 bytes (10 of 6 and 90 of 7), and the JSON around them takes the
    // total past 1000, so the file has to roll.
    for (int i = 0; i < 100; ++i) a.CustomEvent("event" + std::to_string(i));
    Analytics::maxFileBytes = saved;
    const std::string path = dataDir + "/analytics.jsonl";
    EXPECT_LE(std::filesystem::file_size(path), 1000u);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), 1000u);
    auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["event"], "event99") << "the newest events are kept";
}

TEST_F(AnalyticsTest, EventsWaitForTheCoreAndAreWrittenWhenItStarts) {
    Analytics& a = platform->analytics();
    // With a start delay of 5 frames, both events are still pending after frame 4 and are written
    // on frame 5.
    platform->script().SetDefault(PlatformCall::ServicesInit, Outcome::Succeed, Delay::Frames(5));
    a.CustomEvent("early");
    a.InitializeServices("production");
    a.CustomEvent("starting");
    Frames(4);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(a.pendingCount(), 2u);
    Frames(1);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "early");
    EXPECT_EQ(lines[1]["event"], "starting");
}

TEST_F(AnalyticsTest, AFailedCoreStartDropsEventsAndIsNotRetriedByEvents) {
    Analytics& a = platform->analytics();
    platform->script().SetDefault(PlatformCall::ServicesInit, Outcome::Fail, Delay::Frames(2));
    // Begins as true so that only a failing answer can make the check below pass.
    bool started = true;
    a.CustomEvent("early");
    a.InitializeServices("production", [&](bool ok) { started = ok; });
    Frames(3);
    EXPECT_FALSE(started);
    EXPECT_EQ(a.coreState(), Analytics::CoreState::Failed);
    // Once the start has failed, an event is neither written nor left pending.
    a.CustomEvent("late");
    Frames(3);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(a.pendingCount(), 0u);
}
