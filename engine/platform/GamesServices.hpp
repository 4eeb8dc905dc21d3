#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LocalSavedGameStore.hpp"
#include "engine/platform/Overlays.hpp"

namespace engine {

class Device;
class OsBackend;
class PlatformScript;
struct PlatformSettings;

enum class SavedGameStatus { Success, AuthenticationError, BadInputError, InternalError, TimeoutError };
/// Which version wins when the file and another device's version differ at open.
enum class ConflictStrategy { UseLongestPlaytime, UseMostRecentlySaved, UseOriginal };
/// Accepted for the shape of the call; the local file is both cache and network.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

/// An opened saved game. Valid for reads until it is committed (a commit closes it) or the
/// signed-in player changes.
struct SavedGameMetadata {
    uint64_t handle = 0;  ///< 0: not open
    std::string name;
    std::string description;
    int64_t totalPlayedMs = 0;
    int64_t lastModifiedUnix = 0;
    bool isOpen() const { return handle != 0; }
};

/// What a commit changes besides the bytes; unset fields keep their values.
struct SavedGameUpdate {
    std::optional<std::string> description;
    std::optional<int64_t> playedMs;
};

/// A leaderboard load's answer.
struct LeaderboardScores {
    bool valid = false;
    std::vector<LeaderboardRow> rows;
    std::optional<LeaderboardRow> playerScore;  ///< the signed-in player's entry, when there is one
};

/// Player statistics; status 0 or below means they were read.
struct PlayerStats {
    int status = 0;
    std::optional<int> daysSinceLastPlayed;  ///< whole days since the session before this one
};

/// The games-service stand-in: the local player signs in; saved games, the leaderboard and the
/// play history live in LocalSavedGameStore. Every answer arrives later through the platform's
/// queue, as scripted by PlatformScript. Main thread only; owned by the Platform.
class GamesServices final {
public:
    GamesServices(PlatformScript& script, Device& device, OsBackend& backend, const PlatformSettings& settings);

    /// Signs the local player in (or the account the script sets); done(false) when it failed or
    /// was declined, and the player stays signed out.
    void Authenticate(std::function<void(bool)> done);
    bool IsAuthenticated() const { return signedIn_; }
    /// The signed-in player's id and display name; empty while signed out. Never logged.
    const std::string& userId() const { return userId_; }
    const std::string& userName() const { return userName_; }
    void SignOut();

    void OpenSavedGame(const std::string& name, DataSource source, ConflictStrategy strategy,
                       std::function<void(SavedGameStatus, SavedGameMetadata)> done);
    void ReadSavedGame(const SavedGameMetadata& game, std::function<void(SavedGameStatus, std::vector<uint8_t>)> done);
    /// Writes the bytes and the update, then closes the game.
    void CommitSavedGame(const SavedGameMetadata& game, SavedGameUpdate update, std::vector<uint8_t> data,
                         std::function<void(SavedGameStatus, SavedGameMetadata)> done);
    /// Tests: another device's version of the signed-in player's game, met at the next open.
    void InjectConflict(const std::string& name, StoredGame other);

    /// Reports a score; the board keeps each player's best. done(false) when signed out, for an
    /// unknown board, or when scripted to fail.
    void ReportScore(int64_t score, const std::string& board, std::function<void(bool)> done);
    /// rowCount rows around the signed-in player's position (the top rows when the player has no
    /// score). Invalid when signed out, for an unknown board, or when scripted to fail.
    void LoadPlayerCenteredScores(const std::string& board, int rowCount, std::function<void(LeaderboardScores)> done);
    /// Tests: an entry of another player on a board.
    void SeedScore(const std::string& board, const std::string& playerId, const std::string& playerName, int64_t score);

    /// Opens the on-screen leaderboard for a board; false when signed out or the board is unknown.
    bool ShowLeaderboard(const std::string& board);
    void CloseLeaderboard() { view_.open = false; }
    const LeaderboardView& leaderboardView() const { return view_; }

    void LoadPlayerStats(std::function<void(PlayerStats)> done);

    /// The status that statistics carry while signed out.
    static constexpr int kStatsNotSignedIn = 4;
    static constexpr int kStatsNetworkError = 7;

    LocalSavedGameStore& store() { return store_; }

private:
    struct OpenGame {
        std::string player;
        std::string name;
    };
    static bool IsValidName(const std::string& name);
    bool IsKnownBoard(const std::string& board) const;
    const OpenGame* FindOpen(const SavedGameMetadata& game) const;

    PlatformScript& script_;
    Device& device_;
    OsBackend& backend_;
    const PlatformSettings& settings_;
    LocalSavedGameStore store_;
    bool signedIn_ = false;
    std::string userId_;
    std::string userName_;
    std::optional<int64_t> previousSession_;
    std::map<uint64_t, OpenGame> open_;
    uint64_t nextHandle_ = 1;
    std::map<std::pair<std::string, std::string>, StoredGame> conflicts_;
    LeaderboardView view_;
};

}  // namespace engine
