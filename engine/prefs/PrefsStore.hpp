#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

// Internal to engine/prefs: the persistence behind PlayerPrefs.

namespace engine {

/// One stored preference; the alternative held is its type.
using PrefValue = std::variant<int32_t, float, std::string>;
using PrefMap = std::unordered_map<std::string, PrefValue>;

/// Where PlayerPrefs writes through to. PlayerPrefs keeps the values and the type
/// rules; a store only persists them. Each call is durable when it returns; a failure
/// is logged by the store and the session keeps the value.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual void Put(const std::string& key, const PrefValue& value) = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual void RemoveAll() = 0;
};

/// Keeps nothing beyond the session: PlayerPrefs' own map is the whole store.
class MemoryPrefsStore final : public PrefsStore {
public:
    void Put(const std::string&, const PrefValue&) override {}
    void Remove(const std::string&) override {}
    void RemoveAll() override {}
};

}  // namespace engine
