#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// An append-only line file kept to a bounded size: when a line would take it past maxBytes,
/// the file becomes path + ".1" (replacing the older one) and a new file starts. At most about
/// twice maxBytes stay on disk. Files are created private to the user.
class RollingFile final {
public:
    RollingFile() = default;
    RollingFile(std::string path, uint64_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

    /// Appends line and a newline; false when it could not be written whole.
    bool AppendLine(std::string_view line);

    const std::string& path() const { return path_; }
    std::string oldPath() const { return path_ + ".1"; }
    uint64_t maxBytes() const { return maxBytes_; }

private:
    std::string path_;
    uint64_t maxBytes_ = 0;
};

}  // namespace engine
