#include "engine/platform/LocalSavedGameStore.hpp"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"

namespace engine {

namespace {
// One transaction: each statement on its own would be a commit, and each commit a wait for the disk.
constexpr const char* kSchema =
    "BEGIN;"
    "CREATE TABLE IF NOT EXISTS saved_games(player TEXT NOT NULL, name TEXT NOT NULL, data BLOB NOT NULL,"
    " description TEXT NOT NULL, played_ms INTEGER NOT NULL, modified INTEGER NOT NULL,"
    " PRIMARY KEY(player, name));"
    "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, player TEXT NOT NULL, player_name TEXT NOT NULL,"
    " score INTEGER NOT NULL, PRIMARY KEY(board, player));"
    "CREATE TABLE IF NOT EXISTS players(player TEXT PRIMARY KEY, last_played INTEGER NOT NULL);"
    "COMMIT;";

// A prepared statement that finalises itself; values are only ever bound, never spliced in.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt_ != nullptr; }
    Statement& Text(int i, const std::string& s) {
        sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Int(int i, int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement& Blob(int i, const std::vector<uint8_t>& b) {
        // A zero-length blob must still be a blob, not NULL.
        sqlite3_bind_blob(stmt_, i, b.empty() ? "" : static_cast<const void*>(b.data()), static_cast<int>(b.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_MISUSE; }
    sqlite3_stmt* get() { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::string ColumnText(sqlite3_stmt* s, int i) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, i))) : std::string();
}
}  // namespace

LocalSavedGameStore::LocalSavedGameStore(std::string path) : path_(std::move(path)) {}

LocalSavedGameStore::~LocalSavedGameStore() { sqlite3_close(db_); }

bool LocalSavedGameStore::ok() { return Db() != nullptr; }

sqlite3* LocalSavedGameStore::Db() {
    if (db_) return db_;
    if (path_.empty()) path_ = Paths::DataInMemory() ? std::string(kInMemory) : Paths::DataDir() + "/" + kFileName;
    std::string why;
    OpenResult result = Open(why);
    if (result == OpenResult::Damaged) {
        MoveAside(why);
        result = Open(why);
    }
    if (result == OpenResult::Ok) {
        if (unavailable_) Log::Info("local saved games: the file can be used again");
        unavailable_ = false;
        return db_;
    }
    // A full disk, an I/O error or a lock says nothing against the file: it stays as it is, and
    // the next use tries again.
    if (!unavailable_) {
        Log::Error("local saved games: the file cannot be used now (", why,
                   "); it is kept as it is, saved games wait, and every later use tries again");
        unavailable_ = true;
    }
    return nullptr;
}

LocalSavedGameStore::OpenResult LocalSavedGameStore::Open(std::string& why) {
    const bool inMemory = path_ == kInMemory;
    std::error_code ec;
    const bool existed = !inMemory && std::filesystem::exists(path_, ec);
    // SQLite gives its -wal and -shm the mode of the database file: all three stay private.
    if (!inMemory) Paths::CreatePrivateFile(path_);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        why = sqlite3_errstr(code);
        if (const char* detail = db ? sqlite3_errmsg(db) : nullptr; detail && why != detail)
            why += std::string(": ") + detail;
        sqlite3_close(db);
        const int primary = code & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db, 2000);
    // A new file holds nothing to lose while it is set up, and its set-up waited for the disk
    // eight times at every first start; from the first saved game on, every commit is synced.
    const char* setUp = existed ? "PRAGMA synchronous=FULL; PRAGMA journal_mode=WAL;"
                                : "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL;";
    if ((rc = sqlite3_exec(db, setUp, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
    std::string verdict;
    {
        Statement check(db, "PRAGMA quick_check");
        rc = check ? check.Step() : sqlite3_errcode(db);
        if (rc == SQLITE_ROW) verdict = ColumnText(check.get(), 0);
    }
    if (rc != SQLITE_ROW) return fail(rc);
    if (verdict != "ok") {
        why = "its check failed: " + verdict;
        sqlite3_close(db);
        return OpenResult::Damaged;
    }
    if ((rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
        return fail(rc);
    }
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);
    // A file an earlier version made readable by others.
    if (!inMemory) {
        for (const char* side : {"", "-wal", "-shm"}) {
            std::error_code ignored;
            const std::string file = path_ + side;
            if (std::filesystem::exists(file, ignored))
                std::filesystem::permissions(
                    file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
        }
    }
    db_ = db;
    return OpenResult::Ok;
}

void LocalSavedGameStore::MoveAside(const std::string& why) {
    if (path_ == kInMemory) return;
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string aside = path_ + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;
    std::filesystem::rename(path_, aside, ec);
    for (const char* side : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(path_ + side, aside + side, ignored);
    }
    if (ec)
        Log::Error("local saved games: the file is damaged (", why, ") and could not be moved aside: ", ec.message());
    else
        Log::Warning("local saved games: the file is damaged (", why, "); moved it aside as ",
                     std::filesystem::path(aside).filename().string(), " and started a fresh one");
}

std::optional<StoredGame> LocalSavedGameStore::Load(const std::string& player, const std::string& name, bool* error) {
    if (error) *error = false;
    Statement s(Db(), "SELECT data, description, played_ms, modified FROM saved_games WHERE player=?1 AND name=?2");
    if (!s) {
        if (error) *error = true;
        return std::nullopt;
    }
    s.Text(1, player).Text(2, name);
    int rc = s.Step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        if (error) *error = true;
        return std::nullopt;
    }
    StoredGame g;
    const auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(s.get(), 0));
    int n = sqlite3_column_bytes(s.get(), 0);
    if (blob && n > 0) g.data.assign(blob, blob + n);
    g.description = ColumnText(s.get(), 1);
    g.playedMs = sqlite3_column_int64(s.get(), 2);
    g.modifiedUnix = sqlite3_column_int64(s.get(), 3);
    return g;
}

bool LocalSavedGameStore::Save(const std::string& player, const std::string& name, const StoredGame& game) {
    Statement s(
        Db(),
        "INSERT INTO saved_games(player, name, data, description, played_ms, modified) VALUES(?1,?2,?3,?4,?5,?6)"
        " ON CONFLICT(player, name) DO UPDATE SET data=excluded.data, description=excluded.description,"
        " played_ms=excluded.played_ms, modified=excluded.modified");
    if (!s) return false;
    s.Text(1, player)
        .Text(2, name)
        .Blob(3, game.data)
        .Text(4, game.description)
        .Int(5, game.playedMs)
        .Int(6, game.modifiedUnix);
    return s.Step() == SQLITE_DONE;
}

bool LocalSavedGameStore::ReportScore(const std::string& board, const std::string& player,
                                      const std::string& playerName, int64_t score) {
    Statement s(Db(),
                "INSERT INTO scores(board, player, player_name, score) VALUES(?1,?2,?3,?4)"
                " ON CONFLICT(board, player) DO UPDATE SET player_name=excluded.player_name,"
                " score=max(score, excluded.score)");
    if (!s) return false;
    s.Text(1, board).Text(2, player).Text(3, playerName).Int(4, score);
    return s.Step() == SQLITE_DONE;
}

std::vector<LeaderboardRow> LocalSavedGameStore::Board(const std::string& board) {
    std::vector<LeaderboardRow> rows;
    Statement s(Db(), "SELECT player, player_name, score FROM scores WHERE board=?1 ORDER BY score DESC, player ASC");
    if (!s) return rows;
    s.Text(1, board);
    while (s.Step() == SQLITE_ROW) {
        LeaderboardRow r;
        r.playerId = ColumnText(s.get(), 0);
        r.playerName = ColumnText(s.get(), 1);
        r.score = sqlite3_column_int64(s.get(), 2);
        r.formattedScore = std::to_string(r.score);
        r.rank = (!rows.empty() && rows.back().score == r.score) ? rows.back().rank : static_cast<int>(rows.size()) + 1;
        rows.push_back(std::move(r));
    }
    return rows;
}

std::optional<int64_t> LocalSavedGameStore::TouchPlayer(const std::string& player, int64_t nowUnix) {
    std::optional<int64_t> previous;
    {
        Statement q(Db(), "SELECT last_played FROM players WHERE player=?1");
        if (!q) return previous;
        q.Text(1, player);
        if (q.Step() == SQLITE_ROW) previous = sqlite3_column_int64(q.get(), 0);
    }
    // The sign-in stamp is written at every start, on the way to the first frame. Losing it to a
    // power cut only loses the stamp (the log keeps the file whole either way), so it does not
    // wait for the disk as a saved game does.
    sqlite3_exec(Db(), "PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    {
        Statement u(Db(),
                    "INSERT INTO players(player, last_played) VALUES(?1,?2)"
                    " ON CONFLICT(player) DO UPDATE SET last_played=excluded.last_played");
        if (u) u.Text(1, player).Int(2, nowUnix).Step();
    }
    sqlite3_exec(Db(), "PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    return previous;
}

}  // namespace engine
