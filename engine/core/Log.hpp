#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

/// The engine log: stderr and, once OpenFile is called, a file. Any thread may write and
/// change it; lines and sink calls never interleave.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Debug(const Args&... args) {
        Emit(LogLevel::Debug, args...);
    }
    template <typename... Args>
    static void Info(const Args&... args) {
        Emit(LogLevel::Info, args...);
    }
    template <typename... Args>
    static void Warning(const Args&... args) {
        Emit(LogLevel::Warning, args...);
    }
    template <typename... Args>
    static void Error(const Args&... args) {
        Emit(LogLevel::Error, args...);
    }

    /// Lines below this level are dropped (default Info).
    static void SetLevel(LogLevel level);
    /// Also appends every line to this file, each with its UTC time; past maxBytes the file
    /// rolls to path + ".1" (one old file kept). False when it cannot be opened.
    static constexpr uint64_t kFileMaxBytes = 1u << 20;
    static bool OpenFile(const std::string& path, uint64_t maxBytes = kFileMaxBytes);
    static void CloseFile();
    /// Silences stderr (tests) without affecting sinks or the file.
    static void SetStderr(bool on);

    /// A sink sees every line that passes the level; returns an id for RemoveSink.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    /// "2026-12-27T19:54:08.123Z".
    static std::string UtcStamp(std::chrono::system_clock::time_point t);

private:
    template <typename... Args>
    static void Emit(LogLevel level, const Args&... args) {
        if (!Enabled(level)) return;
        std::ostringstream os;
        (os << ... << args);
        Write(level, os.str());
    }
    static bool Enabled(LogLevel level);
};

}  // namespace engine
