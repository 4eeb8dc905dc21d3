#include "engine/platform/GamesServices.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Log.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/OsBackend.hpp"
#include "engine/platform/PlatformScript.hpp"
#include "engine/platform/PlatformSettings.hpp"
#include "engine/platform/Sha256.hpp"

namespace engine {

namespace {
constexpr size_t kMaxNameLength = 100;

// The leaderboard file keeps the name; the OS login name is not the game's to keep.
constexpr const char* kLocalPlayerName = "Player";

SavedGameStatus FailureStatus(Outcome o) {
    return o == Outcome::Decline ? SavedGameStatus::TimeoutError : SavedGameStatus::InternalError;
}
}  // namespace

GamesServices::GamesServices(PlatformScript& script, Device& device, OsBackend& backend,
                             const PlatformSettings& settings)
    : script_(script), device_(device), backend_(backend), settings_(settings) {}

void GamesServices::Authenticate(std::function<void(bool)> done) {
    script_.Schedule(PlatformCall::SignIn, [this, done = std::move(done)](Outcome outcome) {
        if (outcome != Outcome::Succeed) {
            Log::Info("games services: sign-in ", outcome == Outcome::Decline ? "declined" : "failed");
            if (done) done(signedIn_);
            return;
        }
        std::string id, name;
        if (script_.account()) {
            std::tie(id, name) = *script_.account();
        } else {
            // Derived, so the device identifier itself never travels with the player.
            id = "local-" + Sha256Hex("player:" + device_.uniqueIdentifier()).substr(0, 16);
            name = kLocalPlayerName;
        }
        if (id != userId_) open_.clear();
        signedIn_ = true;
        userId_ = std::move(id);
        userName_ = std::move(name);
        previousSession_ = store_.TouchPlayer(userId_, script_.NowUnixSeconds());
        Log::Info("games services: signed in");
        if (done) done(true);
    });
}

void GamesServices::SignOut() {
    signedIn_ = false;
    userId_.clear();
    userName_.clear();
    open_.clear();
    view_.open = false;
}

bool GamesServices::IsValidName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxNameLength && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~';
    });
}

bool GamesServices::IsKnownBoard(const std::string& board) const {
    return !board.empty() && board == settings_.leaderboardId;
}

const GamesServices::OpenGame* GamesServices::FindOpen(const SavedGameMetadata& game) const {
    auto it = open_.find(game.handle);
    if (it == open_.end() || it->second.player != userId_ || it->second.name != game.name) return nullptr;
    return &it->second;
}

void GamesServices::OpenSavedGame(const std::string& name, DataSource /*source*/, ConflictStrategy strategy,
                                  std::function<void(SavedGameStatus, SavedGameMetadata)> done) {
    script_.Schedule(PlatformCall::OpenSavedGame, [this, name, strategy, done = std::move(done)](Outcome outcome) {
        if (!signedIn_) return done(SavedGameStatus::AuthenticationError, {});
        if (!IsValidName(name)) return done(SavedGameStatus::BadInputError, {});
        if (outcome != Outcome::Succeed) return done(FailureStatus(outcome), {});
        bool error = false;
        std::optional<StoredGame> stored = store_.Load(userId_, name, &error);
        if (error) return done(SavedGameStatus::InternalError, {});
        auto conflict = conflicts_.find({userId_, name});
        if (conflict != conflicts_.end()) {
            const StoredGame& other = conflict->second;
            bool takeOther = !stored;
            if (stored) {
                switch (strategy) {
                    case ConflictStrategy::UseLongestPlaytime:
                        takeOther = other.playedMs > stored->playedMs ||
                                    (other.playedMs == stored->playedMs && other.modifiedUnix > stored->modifiedUnix);
                        break;
                    case ConflictStrategy::UseMostRecentlySaved:
                        takeOther = other.modifiedUnix > stored->modifiedUnix;
                        break;
                    case ConflictStrategy::UseOriginal: takeOther = false; break;
                }
            }
            if (takeOther) {
                if (!store_.Save(userId_, name, other)) return done(SavedGameStatus::InternalError, {});
                stored = other;
            }
            conflicts_.erase(conflict);
        }
        SavedGameMetadata meta;
        meta.handle = nextHandle_++;
        meta.name = name;
        if (stored) {
            meta.description = stored->description;
            meta.totalPlayedMs = stored->playedMs;
            meta.lastModifiedUnix = stored->modifiedUnix;
        }
        open_[meta.handle] = OpenGame{userId_, name};
        done(SavedGameStatus::Success, meta);
    });
}

void GamesServices::ReadSavedGame(const SavedGameMetadata& game,
                                  std::function<void(SavedGameStatus, std::vector<uint8_t>)> done) {
    script_.Schedule(PlatformCall::ReadSavedGame, [this, game, done = std::move(done)](Outcome outcome) {
        if (!signedIn_) return done(SavedGameStatus::AuthenticationError, {});
        if (!FindOpen(game)) return done(SavedGameStatus::BadInputError, {});
        if (outcome != Outcome::Succeed) return done(FailureStatus(outcome), {});
        bool error = false;
        std::optional<StoredGame> stored = store_.Load(userId_, game.name, &error);
        if (error) return done(SavedGameStatus::InternalError, {});
        // A game opened for the first time holds no bytes yet.
        done(SavedGameStatus::Success, stored ? std::move(stored->data) : std::vector<uint8_t>{});
    });
}

void GamesServices::CommitSavedGame(const SavedGameMetadata& game, SavedGameUpdate update, std::vector<uint8_t> data,
                                    std::function<void(SavedGameStatus, SavedGameMetadata)> done) {
    script_.Schedule(PlatformCall::CommitSavedGame, [this, game, update = std::move(update), data = std::move(data),
                                                     done = std::move(done)](Outcome outcome) mutable {
        if (!signedIn_) return done(SavedGameStatus::AuthenticationError, {});
        if (!FindOpen(game)) return done(SavedGameStatus::BadInputError, {});
        if (outcome != Outcome::Succeed) return done(FailureStatus(outcome), {});
        bool error = false;
        std::optional<StoredGame> before = store_.Load(userId_, game.name, &error);
        if (error) return done(SavedGameStatus::InternalError, {});
        StoredGame g = before.value_or(StoredGame{});
        g.data = std::move(data);
        if (update.description) g.description = *update.description;
        if (update.playedMs) g.playedMs = *update.playedMs;
        g.modifiedUnix = script_.NowUnixSeconds();
        if (!store_.Save(userId_, game.name, g)) return done(SavedGameStatus::InternalError, {});
        open_.erase(game.handle);
        SavedGameMetadata meta;
        meta.name = game.name;
        meta.description = g.description;
        meta.totalPlayedMs = g.playedMs;
        meta.lastModifiedUnix = g.modifiedUnix;
        done(SavedGameStatus::Success, meta);
    });
}

void GamesServices::InjectConflict(const std::string& name, StoredGame other) {
    conflicts_[{userId_, name}] = std::move(other);
}

void GamesServices::ReportScore(int64_t score, const std::string& board, std::function<void(bool)> done) {
    script_.Schedule(PlatformCall::ReportScore, [this, score, board, done = std::move(done)](Outcome outcome) {
        bool ok = signedIn_ && IsKnownBoard(board) && outcome == Outcome::Succeed &&
                  store_.ReportScore(board, userId_, userName_, score);
        if (done) done(ok);
    });
}

void GamesServices::LoadPlayerCenteredScores(const std::string& board, int rowCount,
                                             std::function<void(LeaderboardScores)> done) {
    script_.Schedule(PlatformCall::LoadScores, [this, board, rowCount, done = std::move(done)](Outcome outcome) {
        LeaderboardScores result;
        if (!signedIn_ || !IsKnownBoard(board) || outcome != Outcome::Succeed || rowCount <= 0 || !store_.ok())
            return done(result);
        result.valid = true;
        std::vector<LeaderboardRow> all = store_.Board(board);
        auto me = std::find_if(all.begin(), all.end(), [&](const LeaderboardRow& r) { return r.playerId == userId_; });
        size_t first = 0;
        if (me != all.end()) {
            result.playerScore = *me;
            size_t at = static_cast<size_t>(me - all.begin());
            size_t before = static_cast<size_t>(rowCount - 1) / 2;
            first = at > before ? at - before : 0;
        }
        first = std::min(first, all.size() > static_cast<size_t>(rowCount) ? all.size() - rowCount : size_t{0});
        for (size_t i = first; i < all.size() && result.rows.size() < static_cast<size_t>(rowCount); ++i)
            result.rows.push_back(all[i]);
        done(std::move(result));
    });
}

void GamesServices::SeedScore(const std::string& board, const std::string& playerId, const std::string& playerName,
                              int64_t score) {
    store_.ReportScore(board, playerId, playerName, score);
}

bool GamesServices::ShowLeaderboard(const std::string& board) {
    if (!signedIn_ || !IsKnownBoard(board)) return false;
    std::vector<LeaderboardRow> all = store_.Board(board);
    view_ = LeaderboardView{};
    view_.open = true;
    for (size_t i = 0; i < all.size() && view_.rows.size() < LeaderboardView::kRows; ++i) {
        if (all[i].playerId == userId_) view_.playerRow = static_cast<int>(view_.rows.size());
        view_.rows.push_back(all[i]);
    }
    view_.closeButton = OverlayCloseButton(backend_.Screen());
    return true;
}

void GamesServices::LoadPlayerStats(std::function<void(PlayerStats)> done) {
    script_.Schedule(PlatformCall::LoadStats, [this, done = std::move(done)](Outcome outcome) {
        PlayerStats stats;
        if (!signedIn_) {
            stats.status = kStatsNotSignedIn;
        } else if (outcome != Outcome::Succeed) {
            stats.status = kStatsNetworkError;
        } else if (previousSession_) {
            int64_t elapsed = std::max<int64_t>(0, script_.NowUnixSeconds() - *previousSession_);
            stats.daysSinceLastPlayed = static_cast<int>(elapsed / 86400);
        }
        done(stats);
    });
}

}  // namespace engine
