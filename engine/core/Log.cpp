/*
 * Sends each log message to stderr, an optional rolling file and the registered callbacks, all
 * held in one process-wide state object. Write tests the level without the lock, then holds the
 * mutex while it visits the three outputs in that order, so one message is finished before another
 * thread's begins. The functions that change the outputs take the same mutex, and the level alone
 * is an atomic.
 */
#include "engine/core/Log.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Paths.hpp"
#include "engine/core/RollingFile.hpp"

namespace engine {

namespace {
struct LogState {
    // Read by every Emit before it formats, so kept outside the lock.
    std::atomic<LogLevel> level{LogLevel::Info};
    bool toStderr = true;
    std::optional<RollingFile> file;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSink = 1;
    // Content loads on worker threads; a sink may log again. Guards every member but level.
    std::recursive_mutex mutex;
};
LogState& State() {
    // Built on first use, so code that logs during static initialisation finds a ready state.
    static LogState s;
    return s;
}
const char* Name(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        default: return "error";
    }
}
}  // namespace

std::string Log::UtcStamp(std::chrono::system_clock::time_point t) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    // Whole seconds go to the calendar fields and the remainder to the fraction: 1500 ms gives
    // second 1 and ".500".
    const std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
    return buf;
}

bool Log::Enabled(LogLevel level) { return level >= State().level.load(std::memory_order_relaxed); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (!Enabled(level)) return;
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    // The explicit length is needed because a string_view need not end in a null character.
    if (s.toStderr) std::fprintf(stderr, "[%s] %.*s\n", Name(level), static_cast<int>(message.size()), message.data());
    if (s.file) {
        std::string line = UtcStamp(std::chrono::system_clock::now());
        line.append(" [").append(Name(level)).append("] ").append(message);
        s.file->AppendLine(line);
    }
    // A sink may remove itself; walk a copy.
    auto sinks = s.sinks;
    // Being a copy, this list still calls a sink that was removed by an earlier sink during the
    // same message.
    for (auto& [id, sink] : sinks) sink(level, message);
}

void Log::SetLevel(LogLevel level) { State().level.store(level, std::memory_order_relaxed); }

void Log::SetStderr(bool on) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    s.toStderr = on;
}

bool Log::OpenFile(const std::string& path, uint64_t maxBytes) {
    // Must come before fopen, which would otherwise create a missing file with the default
    // permissions.
    Paths::CreatePrivateFile(path);
    // Only a test that the path can be opened; append mode keeps existing content. On failure the
    // log file already in use, if there is one, stays in place.
    if (std::FILE* f = std::fopen(path.c_str(), "a")) {
        std::fclose(f);
    } else {
        return false;
    }
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    s.file.emplace(path, maxBytes);
    return true;
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    s.file.reset();
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    // Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove
    // a newer sink.
    int id = s.nextSink++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    for (auto it = s.sinks.begin(); it != s.sinks.end(); ++it) {
        if (it->first == id) {
            s.sinks.erase(it);
            return;
        }
    }
}

}  // namespace engine
