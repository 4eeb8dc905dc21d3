#include "engine/prefs/SqlitePrefsStore.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"

namespace engine {

namespace {

// Floats are kept as their bit pattern: SQLite turns a NaN REAL into NULL, and the
// bits read back exactly whatever the value.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key BLOB PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kLoadSql = "SELECT key, type, value FROM prefs";
constexpr const char* kPutSql = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* kRemoveSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kRemoveAllSql = "DELETE FROM prefs";
// The first object of the file that is not our table (or its automatic index).
constexpr const char* kForeignSql =
    "SELECT type || ' ' || name FROM sqlite_master "
    "WHERE name <> 'prefs' AND name NOT LIKE 'sqlite_autoindex_prefs_%' LIMIT 1";

using Status = SqlitePrefsStore::OpenStatus;

// Only a file that is not a database, is damaged or holds another schema is moved aside;
// a lock, a full disk or an I/O error says nothing against the file itself.
Status Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR: return Status::Unusable;
        default: return Status::Unavailable;
    }
}

int busyTimeoutMs = 3000;

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    const char* detail = db ? sqlite3_errmsg(db) : nullptr;
    if (detail && text != detail) text += std::string(": ") + detail;
    return text;
}

// An empty string's data() is not null, so it binds as an empty BLOB rather than NULL.
int BindBytes(sqlite3_stmt* stmt, int index, const std::string& bytes) {
    return sqlite3_bind_blob64(stmt, index, bytes.data(), bytes.size(), SQLITE_STATIC);
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
}

}  // namespace

void SqlitePrefsStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePrefsStore::StmtFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

namespace {

int Prepare(sqlite3* db, const char* sql, SqlitePrefsStore::StmtPtr& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return rc;
}

// Runs sql to the end; firstValue gets the first column of the first row.
int Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    SqlitePrefsStore::StmtPtr stmt;
    int rc = Prepare(db, sql, stmt);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (first && firstValue) {
            const unsigned char* text = sqlite3_column_text(stmt.get(), 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Load(sqlite3* db, const std::string& path, PrefMap& contents) {
    SqlitePrefsStore::StmtPtr stmt;
    int rc = Prepare(db, kLoadSql, stmt);
    if (rc != SQLITE_OK) return rc;
    int skipped = 0;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::string key = ColumnBytes(stmt.get(), 0);
        switch (sqlite3_column_int(stmt.get(), 1)) {
            case kTypeInt: contents[std::move(key)] = static_cast<int32_t>(sqlite3_column_int64(stmt.get(), 2)); break;
            case kTypeFloat:
                contents[std::move(key)] =
                    std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(stmt.get(), 2)));
                break;
            case kTypeString: contents[std::move(key)] = ColumnBytes(stmt.get(), 2); break;
            default: ++skipped;
        }
    }
    if (skipped > 0) Log::Warning("prefs: ignored ", skipped, " entries of unknown type in ", path);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A folder that takes no new files cannot hold the -shm that reading a WAL file needs.
bool FolderTakesNoFiles(const std::string& path) {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (dir.empty()) dir = ".";
    return ::access(dir.c_str(), W_OK | X_OK) != 0;
}

std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    return uri;
}

// The store of a read-only data folder, read as it lies: nothing is written beside it.
SqlitePrefsStore::OpenResult OpenUnchangeable(const std::string& path, PrefMap& contents) {
    sqlite3* raw = nullptr;
    const std::string uri = FileUri(path) + "?immutable=1";
    int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    SqlitePrefsStore::DbPtr db(raw);
    auto fail = [&db](int code) {
        return SqlitePrefsStore::OpenResult{nullptr, Classify(code), Describe(db.get(), code)};
    };
    if (rc != SQLITE_OK) return fail(rc);
    std::string check;
    if ((rc = Exec(db.get(), "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
    if (check != "ok") return {nullptr, Status::Unusable, "quick_check failed: " + check};
    PrefMap loaded;
    rc = Load(db.get(), path, loaded);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_ERROR) return fail(rc);  // no prefs table yet: nothing to read
    contents = std::move(loaded);
    return {nullptr, Status::ReadOnly, "the data folder cannot be written"};
}

}  // namespace

SqlitePrefsStore::OpenResult SqlitePrefsStore::Open(const std::string& path, PrefMap& contents) {
    {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec) && FolderTakesNoFiles(path)) {
            OpenResult unchangeable = OpenUnchangeable(path, contents);
            // Damage found here is not moved aside: the folder takes no renames either.
            if (unchangeable.status == Status::Unusable) unchangeable.status = Status::Unavailable;
            return unchangeable;
        }
    }
    // SQLite gives the -wal and -shm the database file's mode, so this keeps all three private.
    Paths::CreatePrivateFile(path);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbPtr db(raw);                   // a failed open still returns a handle that must be closed
    StmtPtr put, remove, removeAll;  // finalized before db on every early return
    auto fail = [&db](int code) { return OpenResult{nullptr, Classify(code), Describe(db.get(), code)}; };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db.get(), busyTimeoutMs);

    // Until the file has passed, nothing in it changes but a missing prefs table, and
    // closing must not fold its -wal into it: a bad file is moved aside as it was found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string check;
    if ((rc = Exec(db.get(), "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
    if (check != "ok") return OpenResult{nullptr, Status::Unusable, "quick_check failed: " + check};
    // Another program's database must not get our table added to it.
    std::string foreign;
    if ((rc = Exec(db.get(), kForeignSql, &foreign)) != SQLITE_OK) return fail(rc);
    if (!foreign.empty())
        return OpenResult{nullptr, Status::Unusable, "not a preference store (it holds " + foreign + ")"};
    const bool readOnly = sqlite3_db_readonly(db.get(), "main") == 1;
    if (readOnly) {
        PrefMap loaded;
        rc = Load(db.get(), path, loaded);
        if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_ERROR) return fail(rc);  // no prefs table yet: nothing to read
        contents = std::move(loaded);
        return OpenResult{nullptr, Status::ReadOnly, "the file cannot be written"};
    }
    // A foreign table named prefs leaves the file untouched and fails to prepare.
    if ((rc = Exec(db.get(), kSchemaSql)) != SQLITE_OK) return fail(rc);
    if ((rc = Prepare(db.get(), kPutSql, put)) != SQLITE_OK) return fail(rc);
    if ((rc = Prepare(db.get(), kRemoveSql, remove)) != SQLITE_OK) return fail(rc);
    if ((rc = Prepare(db.get(), kRemoveAllSql, removeAll)) != SQLITE_OK) return fail(rc);

    std::string mode;
    if ((rc = Exec(db.get(), "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc);
    if (mode != "wal") Log::Warning("prefs: ", path, " could not use WAL and stays in journal mode ", mode);
    // NORMAL: a commit is handed to the OS before a set returns, so a process crash loses
    // nothing; a power cut may lose the last commits but not corrupt the file. FULL would
    // fsync every set.
    if ((rc = Exec(db.get(), "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
    PrefMap loaded;
    if ((rc = Load(db.get(), path, loaded)) != SQLITE_OK) return fail(rc);
    // A store that opens but cannot take a write lock (read-only folder, foreign owner)
    // would fail every later set: find out now.
    if ((rc = Exec(db.get(), "BEGIN IMMEDIATE")) != SQLITE_OK) {
        if ((rc & 0xff) == SQLITE_BUSY) return fail(rc);
        contents = std::move(loaded);
        return OpenResult{nullptr, Status::ReadOnly, Describe(db.get(), rc)};
    }
    if ((rc = Exec(db.get(), "ROLLBACK")) != SQLITE_OK) return fail(rc);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    std::unique_ptr<SqlitePrefsStore> store(
        new SqlitePrefsStore(path, std::move(db), std::move(put), std::move(remove), std::move(removeAll)));
    contents = std::move(loaded);
    return OpenResult{std::move(store), Status::Ok, {}};
}

SqlitePrefsStore::SqlitePrefsStore(std::string path, DbPtr db, StmtPtr put, StmtPtr remove, StmtPtr removeAll)
    : path(std::move(path)),
      db(std::move(db)),
      putStmt(std::move(put)),
      removeStmt(std::move(remove)),
      removeAllStmt(std::move(removeAll)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    if (pending.empty() && !pendingRemoveAll) return;
    // Last chance for what a lock held back, with the full wait this time.
    sqlite3_busy_timeout(db.get(), busyTimeoutMs);
    if (!FlushPending())
        Log::Error("prefs: ", pending.size() + (pendingRemoveAll ? 1 : 0),
                   " changes of this session could not be stored in ", path);
}

void SqlitePrefsStore::SetBusyTimeout(int milliseconds) { busyTimeoutMs = milliseconds; }

bool SqlitePrefsStore::Write(const std::string& key, const std::optional<PrefValue>& value) {
    if (!value) {
        if (const int rc = BindBytes(removeStmt.get(), 1, key); rc != SQLITE_OK) return Failed("delete a key", rc);
        return Run(removeStmt.get(), "delete a key");
    }
    sqlite3_stmt* stmt = putStmt.get();
    int rc = BindBytes(stmt, 1, key);
    if (rc == SQLITE_OK) {
        if (const auto* i = std::get_if<int32_t>(&*value)) {
            rc = sqlite3_bind_int(stmt, 2, kTypeInt);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int64(stmt, 3, *i);
        } else if (const auto* f = std::get_if<float>(&*value)) {
            rc = sqlite3_bind_int(stmt, 2, kTypeFloat);
            if (rc == SQLITE_OK) rc = sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*f));
        } else {
            rc = sqlite3_bind_int(stmt, 2, kTypeString);
            if (rc == SQLITE_OK) rc = BindBytes(stmt, 3, std::get<std::string>(*value));
        }
    }
    if (rc != SQLITE_OK) {
        sqlite3_clear_bindings(stmt);
        return Failed("save a value", rc);
    }
    return Run(stmt, "save a value");
}

// What failed is kept and written again before every later change, so that once the
// store takes writes again it holds every value the session set, in order.
void SqlitePrefsStore::Change(const std::string& key, std::optional<PrefValue> value) {
    if (FlushPending()) {
        if (Write(key, value)) return;
    }
    pending.erase(std::remove_if(pending.begin(), pending.end(), [&key](const auto& p) { return p.first == key; }),
                  pending.end());
    pending.emplace_back(key, std::move(value));
}

bool SqlitePrefsStore::FlushPending() {
    if (pendingRemoveAll) {
        if (!Run(removeAllStmt.get(), "delete all keys")) return false;
        pendingRemoveAll = false;
    }
    while (!pending.empty()) {
        if (!Write(pending.front().first, pending.front().second)) return false;
        pending.erase(pending.begin());
    }
    if (failing) {
        failing = false;
        sqlite3_busy_timeout(db.get(), busyTimeoutMs);
        Log::Info("prefs: ", path, " takes changes again; every change of this session is stored");
    }
    return true;
}

void SqlitePrefsStore::Put(const std::string& key, const PrefValue& value) { Change(key, value); }

void SqlitePrefsStore::Remove(const std::string& key) { Change(key, std::nullopt); }

void SqlitePrefsStore::RemoveAll() {
    pending.clear();
    pendingRemoveAll = true;
    FlushPending();
}

bool SqlitePrefsStore::Failed(const char* what, int rc) {
    // Said once per spell of failures: a locked store must not flood the log at every set.
    if (!failing) {
        failing = true;
        // Retries must not stall every later set for the full wait.
        sqlite3_busy_timeout(db.get(), 0);
        Log::Error("prefs: could not ", what, " in ", path, ": ", Describe(db.get(), rc),
                   "; the change is kept in memory and retried with every later change");
    }
    return false;
}

bool SqlitePrefsStore::Run(sqlite3_stmt* stmt, const char* what) {
    // Autocommit: the transaction is committed when step reports DONE.
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE || Failed(what, rc);
}

}  // namespace engine
