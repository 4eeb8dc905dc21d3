#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PlatformScript;

using AnalyticsValue = std::variant<int64_t, double, bool, std::string>;
/// Parameter name to value; ordered by name, so lines come out the same for the same event.
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

/// The analytics stand-in and the online-services core it needs. Each event is appended as one
/// JSON line to analytics.jsonl in the data folder:
///   {"time":<unix s>,"environment":"production","event":"name","params":{...}}
/// and the game-over event also carries "levelIndex". Events sent before the core has started
/// wait for it; after a failed start they are dropped. Main thread only; owned by the Platform.
class Analytics final {
public:
    enum class CoreState { NotStarted, Starting, Started, Failed };

    explicit Analytics(PlatformScript& script);

    /// Starts the online-services core asynchronously; done hears whether it started. A second
    /// call while it starts or after it started changes nothing and is not answered.
    void InitializeServices(std::string environment, std::function<void(bool started)> done = {});
    CoreState coreState() const { return state_; }

    void CustomEvent(std::string name, AnalyticsParams params = {});
    /// The standard game-over event for a level index.
    void GameOver(int levelIndex, AnalyticsParams params = {});

    /// Events waiting for the core.
    size_t pendingCount() const { return pending_.size(); }
    /// At most this many events wait; older ones are dropped first.
    static constexpr size_t kMaxPending = 256;

    /// The file the lines go to (in the data folder at the time of the call).
    static std::string FilePath();
    /// Past this size the file rolls to FilePath() + ".1", keeping one old file.
    static inline uint64_t maxFileBytes = 4u << 20;
    /// The last lines written while the data is kept in memory (Paths::KeepDataInMemory).
    const std::vector<std::string>& memoryLines() const { return memoryLines_; }
    static constexpr size_t kMaxMemoryLines = 1000;

private:
    struct Event {
        std::string name;
        AnalyticsParams params;
        bool gameOver = false;
        int levelIndex = 0;
        int64_t time = 0;
    };
    void Submit(Event e);
    void Write(const Event& e);

    PlatformScript& script_;
    CoreState state_ = CoreState::NotStarted;
    std::string environment_;
    std::vector<Event> pending_;
    bool warnedWrite_ = false;
    std::vector<std::string> memoryLines_;
};

}  // namespace engine
