#pragma once
#include <memory>
#include <string>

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
        Unavailable,  ///< locked by someone else or out of memory: the file may be fine
    };
    struct OpenResult {
        std::unique_ptr<SqlitePrefsStore> store;  ///< set only when status is Ok
        OpenStatus status = OpenStatus::Unusable;
        std::string reason;  ///< why it failed, for the log
    };

    /// Opens or creates the store at path; on success contents is replaced by what it holds.
    static OpenResult Open(const std::string& path, PrefMap& contents);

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
    void Run(sqlite3_stmt* stmt, const char* what);

    std::string path;
    // Declared before the statements so that it is closed after them.
    DbPtr db;
    StmtPtr putStmt;
    StmtPtr removeStmt;
    StmtPtr removeAllStmt;
};

}  // namespace engine
