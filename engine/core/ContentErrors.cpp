#include "engine/core/ContentErrors.hpp"

namespace engine {

void ContentErrors::Add(const std::string& file, const std::string& path, const std::string& what) {
    std::string m = file;
    if (!path.empty()) m += ": " + path;
    m += ": " + what;
    messages_.push_back(std::move(m));
}

std::string ContentErrors::Joined() const {
    std::string out;
    for (const std::string& m : messages_) out += m + "\n";
    return out;
}

}  // namespace engine
