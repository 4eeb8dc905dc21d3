#pragma once
// Internal to the engine's content loaders (.cpp files only): the one header outside the
// backends that includes the JSON library, so that game code never sees it.
#include <nlohmann/json.hpp>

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

    /// Parses a whole file; false (reported, with line and column) when unreadable or not JSON.
    bool ParseFile(const std::string& path, Json& out);
    bool ParseText(const std::string& text, Json& out);

    static std::string Child(const std::string& path, const char* key);
    static std::string Index(const std::string& path, size_t i);

    void Error(const std::string& path, const std::string& what);
    const std::string& file() const { return file_; }
    size_t errorCount() const { return errors_.size(); }

    bool ExpectObject(const Json& j, const std::string& path);
    /// Null when the key is missing (reported if required) or is not an array.
    const Json* Array(const Json& obj, const std::string& path, const char* key, bool required);
    float Number(const Json& obj, const std::string& path, const char* key, float fallback, bool required);
    int Int(const Json& obj, const std::string& path, const char* key, int fallback, bool required);
    bool Bool(const Json& obj, const std::string& path, const char* key, bool fallback);
    std::string String(const Json& obj, const std::string& path, const char* key, bool required);
    /// Reports keys of obj not in known (a misspelt key is an error, not a silent default).
    void OnlyKeys(const Json& obj, const std::string& path, const std::vector<const char*>& known);

private:
    std::string file_;
    ContentErrors& errors_;
};

}  // namespace engine
