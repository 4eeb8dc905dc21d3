#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.hpp"

/// Collects the log lines written while it lives, from level up, and keeps them off stderr.
/// The level and stderr go back to the defaults (info, on) when it ends.
class LogCapture final {
public:
    explicit LogCapture(engine::LogLevel level = engine::LogLevel::Info) {
        engine::Log::SetLevel(level);
        engine::Log::SetStderr(false);
        sink_ = engine::Log::AddSink([this](engine::LogLevel l, std::string_view text) {
            lines.emplace_back(text);
            if (l == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~LogCapture() {
        engine::Log::RemoveSink(sink_);
        engine::Log::SetStderr(true);
        engine::Log::SetLevel(engine::LogLevel::Info);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every line, one per entry.
    std::vector<std::string> lines;
    /// The error lines among them.
    std::vector<std::string> errors;

    /// The lines joined, each ending in a newline.
    std::string Text() const {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }
    /// How many lines contain piece.
    int Count(std::string_view piece) const {
        int n = 0;
        for (const std::string& l : lines) n += l.find(piece) != std::string::npos ? 1 : 0;
        return n;
    }

private:
    int sink_ = 0;
};
