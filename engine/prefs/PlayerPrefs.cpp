#include "engine/prefs/PlayerPrefs.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/prefs/SqlitePrefsStore.hpp"

namespace engine {

namespace {

// The values of the open store and where they are written through to.
struct PrefsState {
    PrefMap values;
    std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

template <typename T>
T Get(const std::string& key, const T& defaultValue) {
    const PrefMap& values = State().values;
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void Set(const std::string& key, PrefValue value) {
    PrefsState& state = State();
    state.store->Put(key, value);
    state.values.insert_or_assign(key, std::move(value));
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool IsEmptyFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec;
}

// The companions SQLite keeps beside a database; they belong to the file they sit next to.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Renames path and its companions to a free "<path>.corrupt-<unix seconds>[-n]" name.
// Returns the new name, or empty with error set when something could not be moved.
std::string MoveAside(const std::string& path, std::string& error) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string stem =
        path + ".corrupt-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    std::string target = stem;
    for (int n = 1; Exists(target); ++n) target = stem + "-" + std::to_string(n);

    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    if (ec) {
        error = "could not rename it to " + target + ": " + ec.message();
        return {};
    }
    for (const char* suffix : kCompanionSuffixes) {
        if (!Exists(path + suffix)) continue;
        std::filesystem::rename(path + suffix, target + suffix, ec);
        // A stale -wal left beside a fresh database would be replayed into it.
        if (ec) {
            error = "moved it to " + target + " but could not move its " + suffix + ": " + ec.message();
            return {};
        }
    }
    return target;
}

void UseMemory() {
    PrefsState& state = State();
    state.store = std::make_unique<MemoryPrefsStore>();
    state.values.clear();
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Set(key, value); }
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) { return State().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsState& state = State();
    if (state.values.erase(key) > 0) state.store->Remove(key);
}

void PlayerPrefs::DeleteAll() {
    PrefsState& state = State();
    state.store->RemoveAll();
    state.values.clear();
}

void PlayerPrefs::Save() {}

void PlayerPrefs::UseMemoryStore() { UseMemory(); }
void PlayerPrefs::Close() { UseMemory(); }

bool PlayerPrefs::OpenFile(const std::string& path) {
    using Status = SqlitePrefsStore::OpenStatus;
    // Close the old store first: reopening the same path must see its committed state.
    UseMemory();
    PrefMap contents;
    SqlitePrefsStore::OpenResult result = SqlitePrefsStore::Open(path, contents);
    // An empty file is a new store that could not be set up (a full disk, say), not a damaged one.
    if (result.status == Status::Unusable && Exists(path) && !IsEmptyFile(path)) {
        std::string error;
        const std::string movedTo = MoveAside(path, error);
        if (movedTo.empty()) {
            Log::Error("prefs: ", path, " is unusable (", result.reason, ") and ", error,
                       "; progress will NOT be saved this session");
            return false;
        }
        Log::Error("prefs: ", path, " is unusable (", result.reason, "); moved it to ", movedTo,
                   " (with any -wal, -shm and -journal beside it) and starting with empty preferences");
        result = SqlitePrefsStore::Open(path, contents);
    }
    if (result.status == Status::ReadOnly) {
        Log::Error("prefs: ", path, " cannot be written (", result.reason,
                   "); progress is read from it but will NOT be saved this session");
        State().values = std::move(contents);
        return false;
    }
    if (result.status != Status::Ok) {
        Log::Error("prefs: cannot open ", path, " (", result.reason, "); progress will NOT be saved this session");
        return false;
    }
    PrefsState& state = State();
    state.store = std::move(result.store);
    state.values = std::move(contents);
    return true;
}

bool PlayerPrefs::OpenDefault() { return OpenFile(Paths::DataDir() + "/prefs.db"); }

}  // namespace engine
