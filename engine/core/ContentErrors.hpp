#pragma once
#include <string>
#include <vector>

namespace engine {

/// The problems found while loading content. Each message names the file, the place in it
/// (a JSON path such as `clips[2].curves[0].keys[3]`) and what is wrong.
class ContentErrors final {
public:
    void Add(const std::string& file, const std::string& path, const std::string& what);
    /// A problem that belongs to no single place (a folder that cannot be read).
    void Add(const std::string& message) { messages_.push_back(message); }

    bool empty() const { return messages_.empty(); }
    size_t size() const { return messages_.size(); }
    const std::vector<std::string>& messages() const { return messages_; }
    /// Every message, one a line.
    std::string Joined() const;

private:
    std::vector<std::string> messages_;
};

}  // namespace engine
