/*
 * Turns analytics events into JSON lines, kept in memory or appended to a file. CustomEvent and
 * GameOver both go through Submit, which stamps the time and then writes, queues or drops the
 * event according to state_. The scheduled answer to InitializeServices settles that state and
 * empties pending_, writing the waiting events in the order they were sent if the start succeeded.
 */
#include "engine/platform/Analytics.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/core/RollingFile.hpp"
#include "engine/platform/PlatformScript.hpp"

namespace engine {

Analytics::Analytics(PlatformScript& script) : script_(script) {}

void Analytics::InitializeServices(std::string environment, std::function<void(bool)> done) {
    // A call after a failed start gets past this check and tries again; events sent from then on
    // wait in pending_ once more.
    if (state_ == CoreState::Starting || state_ == CoreState::Started) return;
    state_ = CoreState::Starting;
    environment_ = std::move(environment);
    script_.Schedule(PlatformCall::ServicesInit, [this, done = std::move(done)](Outcome outcome) {
        bool ok = outcome == Outcome::Succeed;
        state_ = ok ? CoreState::Started : CoreState::Failed;
        if (ok) {
            for (const Event& e : pending_) Write(e);
        } else if (!pending_.empty()) {
            Log::Info("analytics: online services did not start; ", pending_.size(), " events dropped");
        }
        pending_.clear();
        if (done) done(ok);
    });
}

void Analytics::CustomEvent(std::string name, AnalyticsParams params) {
    Submit(Event{std::move(name), std::move(params), false, 0, 0});
}

void Analytics::GameOver(int levelIndex, AnalyticsParams params) {
    Submit(Event{"gameOver", std::move(params), true, levelIndex, 0});
}

void Analytics::Submit(Event e) {
    if (e.name.empty()) {
        Log::Warning("analytics: an event without a name was dropped");
        return;
    }
    // Stamped here rather than in Write, so an event that waited for the core keeps the time it
    // was sent.
    e.time = script_.NowUnixSeconds();
    switch (state_) {
        case CoreState::Started: Write(e); break;
        case CoreState::NotStarted:
        case CoreState::Starting:
            // With 256 events waiting, the next one pushes out the one at the front, which is the
            // oldest.
            if (pending_.size() == kMaxPending) pending_.erase(pending_.begin());
            pending_.push_back(std::move(e));
            break;
        case CoreState::Failed: break;
    }
}

std::string Analytics::FilePath() { return Paths::DataDir() + "/analytics.jsonl"; }

void Analytics::Write(const Event& e) {
    nlohmann::json line;
    line["time"] = e.time;
    line["environment"] = environment_;
    line["event"] = e.name;
    if (e.gameOver) line["levelIndex"] = e.levelIndex;
    // Starts as an object so that an event without parameters gets {} rather than null.
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : e.params) {
        nlohmann::json& slot = params[key];
        // Assigns whichever type the variant holds, so numbers, booleans and strings keep their
        // own JSON types.
        std::visit([&slot](const auto& v) { slot = v; }, value);
    }
    line["params"] = std::move(params);
    // Replace bad UTF-8 rather than throw: a stray byte in a parameter must not lose the event.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (Paths::DataInMemory()) {
        if (memoryLines_.size() == kMaxMemoryLines) memoryLines_.erase(memoryLines_.begin());
        memoryLines_.push_back(std::move(text));
        return;
    }
    // warnedWrite_ limits the log to one warning, however many appends fail.
    if (!RollingFile(FilePath(), maxFileBytes).AppendLine(text) && !warnedWrite_) {
        warnedWrite_ = true;
        Log::Warning("analytics: could not write to the events file in the data folder");
    }
}

}  // namespace engine
