#pragma once
// Internal to the engine's content loaders (.cpp files only): the one header outside the
// backends that includes the JSON library, so that game code never sees it.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ContentErrors.hpp"

namespace engine {

/// Reads fields of one content file and reports every problem with the file name and the path
/// of the field. Getters return the fallback after reporting, so a loader can go on and find
/// the next problem too.
class JsonReader final {
public:
    using Json = nlohmann::json;

    JsonReader(std::string file, ContentErrors& errors) : file_(std::move(file)), errors_(errors) {}

    /// Deepest nesting of arrays and objects a content file may have; deeper files are
    /// refused at parse time, so nothing that walks a parsed file can recurse without bound.
    static constexpr int kMaxDepth = 200;

    /// Parses a whole file; false (reported, with line and column) when unreadable, not JSON,
    /// nested deeper than kMaxDepth, or holding a number too large for a double.
    bool ParseFile(const std::string& path, Json& out);
    bool ParseText(const std::string& text, Json& out);

    /// Parses every .json file under dir, in path order, once each, and hands it to load with
    /// the name it is reported by (the folder's own name and the path below it, such as
    /// "anim/figgan.json"). A missing folder is reported as "<what> folder not found".
    static void ForEachFile(const std::string& dir, const char* what, ContentErrors& errors,
                            const std::function<void(JsonReader& reader, const Json& doc)>& load);

    static std::string Child(const std::string& path, const char* key);
    static std::string Index(const std::string& path, size_t i);

    void Error(const std::string& path, const std::string& what);
    const std::string& file() const { return file_; }
    ContentErrors& errors() { return errors_; }
    size_t errorCount() const { return errors_.size(); }

    bool ExpectObject(const Json& j, const std::string& path);
    /// Null when the key is missing (reported if required) or is not an array.
    const Json* Array(const Json& obj, const std::string& path, const char* key, bool required);
    float Number(const Json& obj, const std::string& path, const char* key, float fallback, bool required);
    /// As Number, and reported (giving the fallback) outside [min, max].
    float Number(const Json& obj, const std::string& path, const char* key, float fallback, bool required, float min,
                 float max);
    /// A whole number that fits an int; reported (giving the fallback) otherwise.
    int Int(const Json& obj, const std::string& path, const char* key, int fallback, bool required);
    /// As Int, and reported (giving the fallback) outside [min, max].
    int Int(const Json& obj, const std::string& path, const char* key, int fallback, bool required, int min, int max);
    bool Bool(const Json& obj, const std::string& path, const char* key, bool fallback);
    std::string String(const Json& obj, const std::string& path, const char* key, bool required);
    /// A list of strings; null entries never; reported (giving empty) when anything else.
    std::vector<std::string> Strings(const Json& obj, const std::string& path, const char* key, bool required);
    /// Exactly n finite numbers in [min, max]; reported (giving fallback) otherwise.
    std::vector<float> Numbers(const Json& obj, const std::string& path, const char* key, size_t n,
                               std::vector<float> fallback, float min, float max);
    /// Reports keys of obj not in known (a misspelt key is an error, not a silent default).
    void OnlyKeys(const Json& obj, const std::string& path, const std::vector<const char*>& known);

private:
    std::string file_;
    ContentErrors& errors_;
};

}  // namespace engine
