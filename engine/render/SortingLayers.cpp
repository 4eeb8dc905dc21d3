/*
 * Translates between layer names and ids through a single table that fills itself on first use.
 * The public lookups go through Loaded, which reads the content file or falls back to the built-in
 * list and hands the result to Adopt. Set puts a caller's list there directly, and Reset makes the
 * next lookup read again. Since an id is an index, replacing the table changes what ids stored
 * earlier mean.
 */
#include "engine/render/SortingLayers.hpp"

#include <algorithm>
#include <fstream>
#include <unordered_set>

#include <filesystem>
#include <system_error>

#include "engine/core/JsonReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"

namespace engine {

namespace {

struct Table {
    std::vector<std::string> names;
    int defaultId = 0;
    bool loaded = false;
    std::unordered_set<std::string> reported;
    ContentErrors loadErrors;
};

Table& T() {
    static Table t;
    return t;
}

void Adopt(std::vector<std::string> names) {
    Table& t = T();
    t.names = std::move(names);
    // The names must include "Default": without it the search ends one past the last index. In the
    // built-in list it is found at 3.
    t.defaultId = static_cast<int>(std::find(t.names.begin(), t.names.end(), "Default") - t.names.begin());
    t.loaded = true;
}

Table& Loaded() {
    Table& t = T();
    if (t.loaded) return t;
    t.loadErrors = ContentErrors();
    std::vector<std::string> names;
    const std::string path = Paths::ContentDir() + "/sortingLayers.json";
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        JsonReader r("sortingLayers.json", t.loadErrors);
        JsonReader::Json doc;
        if (r.ParseFile(path, doc) && r.ExpectObject(doc, "")) {
            r.OnlyKeys(doc, "", {"sortingLayers"});
            names = r.Strings(doc, "", "sortingLayers", true);
            // Checked only when nothing else went wrong, so a missing or malformed list is not
            // reported a second time for lacking "Default".
            if (t.loadErrors.empty() && std::find(names.begin(), names.end(), "Default") == names.end())
                r.Error("sortingLayers", "the list needs \"Default\"");
        }
        for (const std::string& m : t.loadErrors.messages()) Log::Error(m);
        // A single error discards the whole list, since dropping just the bad entries would shift
        // the ids of those behind them.
        if (!t.loadErrors.empty()) names.clear();
    }
    Adopt(names.empty() ? SortingLayers::BuiltIn() : std::move(names));
    return t;
}

}  // namespace

const std::vector<std::string>& SortingLayers::BuiltIn() {
    static const std::vector<std::string> kLayers = {"Background3", "Background2", "Background1", "Default", "Enemy",
                                                     "Player",      "Effect",      "Foreground",  "UI"};
    return kLayers;
}

int SortingLayers::IdOf(std::string_view name) {
    Table& t = Loaded();
    for (size_t i = 0; i < t.names.size(); ++i) {
        if (t.names[i] == name) return static_cast<int>(i);
    }
    // insert tells whether the name is new, which keeps a lookup repeated every frame from
    // flooding the log.
    if (t.reported.insert(std::string(name)).second) Log::Error("unknown sorting layer '", name, "'");
    return t.defaultId;
}

bool SortingLayers::Has(std::string_view name) {
    const Table& t = Loaded();
    return std::find(t.names.begin(), t.names.end(), name) != t.names.end();
}

const std::string& SortingLayers::NameOf(int id) {
    const Table& t = Loaded();
    if (id < 0 || id >= static_cast<int>(t.names.size())) return t.names[static_cast<size_t>(t.defaultId)];
    return t.names[static_cast<size_t>(id)];
}

int SortingLayers::DefaultId() { return Loaded().defaultId; }

const std::vector<std::string>& SortingLayers::names() { return Loaded().names; }

bool SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) return false;
    Adopt(std::move(names));
    return true;
}

const ContentErrors& SortingLayers::loadErrors() { return Loaded().loadErrors; }

// Also forgets which unknown names were reported, so they are logged again. The old names stay in
// memory until the next lookup replaces them.
void SortingLayers::Reset() {
    T().loaded = false;
    T().reported.clear();
}

}  // namespace engine
