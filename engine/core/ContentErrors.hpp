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
    void Add(const std::string& message) { Keep(message); }

    /// Counts problems whose messages were not kept (see kMaxKept).
    void AddUnkept(size_t n) { unkept_ += n; }

    bool empty() const { return messages_.empty() && unkept_ == 0; }
    /// Every problem found, kept or not.
    size_t size() const { return messages_.size() + unkept_; }
    /// The first kMaxKept messages; one bad file can hold millions of problems.
    const std::vector<std::string>& messages() const { return messages_; }
    /// Every kept message, one a line.
    std::string Joined() const;
    /// The first max messages, one a line, then how many more there are.
    std::string Summary(size_t max = 50) const;

    static constexpr size_t kMaxKept = 1000;

private:
    void Keep(std::string message);

    std::vector<std::string> messages_;
    size_t unkept_ = 0;
};

}  // namespace engine
