#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/PrefsStore.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// A PrefsStore in one SQLite file (WAL journal). Internal to engine/prefs.
class SqlitePrefsStore final : public PrefsStore {
public:
    enum class OpenStatus {
        Ok,
        Unusable,     ///< not a database, damaged, or not ours: the file should be moved aside
        Unavailable,  ///< locked by someone else, out of memory or disk: the file may be fine
        ReadOnly,     ///< opened and read, but no write can be stored: contents hold what it has
    };
    struct OpenResult {
        std::unique_ptr<SqlitePrefsStore> store;  ///< set only when status is Ok
        OpenStatus status = OpenStatus::Unusable;
        std::string reason;  ///< why it failed, for the log
    };

    /// Opens or creates the store at path; on success (and ReadOnly) contents is replaced by
    /// what it holds. Waits up to the busy timeout for another writer's lock.
    static OpenResult Open(const std::string& path, PrefMap& contents);
    /// How long an open or a change waits for another connection's lock, in real milliseconds
    /// (default 3000). Applies to stores opened afterwards.
    static void SetBusyTimeout(int milliseconds);

    ~SqlitePrefsStore() override;
    void Put(const std::string& key, const PrefValue& value) override;
    void Remove(const std::string& key) override;
    void RemoveAll() override;

    /// Owners of SQLite handles; they close and finalize.
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
    using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

private:
    SqlitePrefsStore(std::string path, DbPtr db, StmtPtr put, StmtPtr remove, StmtPtr removeAll);
    // nullopt value: a removal.
    void Change(const std::string& key, std::optional<PrefValue> value);
    bool Write(const std::string& key, const std::optional<PrefValue>& value);
    bool FlushPending();
    bool Run(sqlite3_stmt* stmt, const char* what);
    bool Failed(const char* what, int rc);

    std::string path;
    // Declared before the statements so that it is closed after them.
    DbPtr db;
    StmtPtr putStmt;
    StmtPtr removeStmt;
    StmtPtr removeAllStmt;
    // Changes that could not be stored yet, oldest first, one per key.
    std::vector<std::pair<std::string, std::optional<PrefValue>>> pending;
    bool pendingRemoveAll = false;
    bool failing = false;
};

}  // namespace engine
