#include "engine/core/Log.hpp"

#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Paths.hpp"

namespace engine {

namespace {
struct LogState {
    LogLevel level = LogLevel::Info;
    bool toStderr = true;
    std::unique_ptr<std::ofstream> file;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSink = 1;
};
LogState& State() {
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

bool Log::Enabled(LogLevel level) { return level >= State().level; }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (level < s.level) return;
    if (s.toStderr) std::fprintf(stderr, "[%s] %.*s\n", Name(level), static_cast<int>(message.size()), message.data());
    if (s.file) {
        *s.file << '[' << Name(level) << "] " << message << '\n';
        s.file->flush();
    }
    // A sink may remove itself; walk a copy.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(level, message);
}

void Log::SetLevel(LogLevel level) { State().level = level; }
void Log::SetStderr(bool on) { State().toStderr = on; }

bool Log::OpenFile(const std::string& path) {
    Paths::CreatePrivateFile(path);
    auto f = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*f) return false;
    State().file = std::move(f);
    return true;
}

void Log::CloseFile() { State().file.reset(); }

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int id = s.nextSink++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& v = State().sinks;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->first == id) {
            v.erase(it);
            return;
        }
    }
}

}  // namespace engine
