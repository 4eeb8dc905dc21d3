#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// Typed key-value preferences that outlive the process. Keys and string values are
/// arbitrary bytes. Each key holds one int, float or string; a read of a missing key or
/// of another type gives the default, and a set of another type replaces the old value.
/// Reads come from memory; with a file store open, every set, delete and DeleteAll is
/// committed before it returns. Until a file is opened, an empty memory store is used.
/// Main thread only.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int32_t value);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    /// Single precision, stored exactly (NaN and -0 included).
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    /// Binary-safe: NUL, control and high bytes are kept as they are.
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    /// True when the key holds a value of any type.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Does nothing: every set is already durable.
    static void Save();

    /// Replaces the current store with a fresh, empty one in memory (tests, harness).
    static void UseMemoryStore();
    /// Closes the current store and opens (or creates) the SQLite file at path. A file that
    /// cannot be opened, is not a database or fails its check is renamed to
    /// "<path>.corrupt-<unix seconds>" with its -wal and -shm, logged as an error, and an
    /// empty store is started at path. Returns false, with an empty memory store in use,
    /// when no file store could be opened (unwritable folder, file locked by another process).
    static bool OpenFile(const std::string& path);
    /// OpenFile(Paths::DataDir() + "/prefs.db").
    static bool OpenDefault();
    /// Closes any file store; an empty memory store is used afterwards.
    static void Close();
};

}  // namespace engine
