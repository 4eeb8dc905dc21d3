/*
 * Stores problem messages up to kMaxKept and merely counts the rest, so memory stays bounded while
 * the total stays right.
 */
#include "engine/core/ContentErrors.hpp"

namespace engine {

void ContentErrors::Add(const std::string& file, const std::string& path, const std::string& what) {
    std::string m = file;
    if (!path.empty()) m += ": " + path;
    m += ": " + what;
    Keep(std::move(m));
}

void ContentErrors::Keep(std::string message) {
    if (messages_.size() < kMaxKept)
        messages_.push_back(std::move(message));
    else
        ++unkept_;
}

std::string ContentErrors::Summary(size_t max) const {
    std::string out;
    size_t shown = 0;
    for (; shown < messages_.size() && shown < max; ++shown) out += messages_[shown] + "\n";
    // size() includes unkept problems: with 1200 found and max 50, this says 1150 more.
    if (size() > shown) out += "... and " + std::to_string(size() - shown) + " more\n";
    return out;
}

std::string ContentErrors::Joined() const {
    std::string out;
    for (const std::string& m : messages_) out += m + "\n";
    return out;
}

}  // namespace engine
