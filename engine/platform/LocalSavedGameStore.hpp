#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Overlays.hpp"

struct sqlite3;

namespace engine {

/// One saved game as the local file keeps it.
struct StoredGame {
    std::vector<uint8_t> data;
    std::string description;
    int64_t playedMs = 0;      ///< total played time in milliseconds
    int64_t modifiedUnix = 0;  ///< Unix seconds of the last commit
};

/// The games-service stand-in's local file (saved-games.sqlite3 in the data folder): saved games,
/// leaderboard scores and when each player last played. This is the platform layer's only SQLite
/// file; the preference store keeps its own. Opened on first use, created readable by its owner
/// only. A file SQLite finds damaged is moved aside (never deleted) and a fresh one starts; one
/// that cannot be used for another reason (a full disk, an I/O error, a lock) is kept as it is,
/// and every later use tries it again. Every write is durable on return. Main thread only.
class LocalSavedGameStore final {
public:
    /// path: the file; empty means saved-games.sqlite3 in Paths::DataDir().
    explicit LocalSavedGameStore(std::string path = {});
    ~LocalSavedGameStore();
    LocalSavedGameStore(const LocalSavedGameStore&) = delete;
    LocalSavedGameStore& operator=(const LocalSavedGameStore&) = delete;

    /// False while no file can be used; every call then fails.
    bool ok();

    /// The game, std::nullopt when absent; error is set when the file could not be read.
    std::optional<StoredGame> Load(const std::string& player, const std::string& name, bool* error = nullptr);
    bool Save(const std::string& player, const std::string& name, const StoredGame& game);

    /// Keeps the higher of the stored and the reported score; false on a write error.
    bool ReportScore(const std::string& board, const std::string& player, const std::string& playerName, int64_t score);
    /// Every entry of a board, best first (ties by player id), ranked from 1 (ties share a rank).
    std::vector<LeaderboardRow> Board(const std::string& board);

    /// Records a session of player at nowUnix; returns the previous session's time, if any.
    std::optional<int64_t> TouchPlayer(const std::string& player, int64_t nowUnix);

    static constexpr const char* kFileName = "saved-games.sqlite3";
    /// The path of a store that lives in memory only.
    static constexpr const char* kInMemory = ":memory:";

private:
    enum class OpenResult { Ok, Damaged, Unavailable };
    sqlite3* Db();
    OpenResult Open(std::string& why);
    void MoveAside(const std::string& why);

    std::string path_;
    sqlite3* db_ = nullptr;
    bool unavailable_ = false;  ///< said once until the file can be used again
};

}  // namespace engine
