/*
 * Parses JSON content and takes typed values out of it, reporting each problem with its file and
 * place. ParseFile loads the text and passes it to ParseText; the getters then look up one key at
 * a time and, when the value is missing or wrong, give back a fallback, an empty value or null, so
 * a loader can carry on and collect further problems. ForEachFile does this for a whole folder,
 * parsing in parallel but reporting and loading in path order.
 */
#include "engine/core/JsonReader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/ContentFile.hpp"
#include "engine/core/ParallelFor.hpp"

namespace engine {

namespace {
std::string LineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
std::string FormatNumber(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

const char* TypeName(const nlohmann::json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "an array";
    return "an object";
}
}  // namespace

bool JsonReader::ParseFile(const std::string& path, Json& out) {
    std::string text;
    // An empty reason means success, so an empty file passes here and is reported by the parser as
    // a syntax error.
    if (const std::string why = ReadContentFile(path, text); !why.empty()) {
        Error("", "cannot be read: " + why);
        return false;
    }
    return ParseText(text, out);
}

namespace {
// A type of its own, thrown out of the parser's callback, so that ParseText can tell it from the
// library's exceptions.
struct TooDeep {};

// Whether any array or object in the text nests deeper than limit. Exact on every prefix the
// parser would accept (brackets inside strings are skipped), so a text it passes can never
// trip the parser's depth check.
bool NestsDeeperThan(const std::string& text, int limit) {
    int depth = 0;
    for (size_t i = 0, n = text.size(); i < n; ++i) {
        const char ch = text[i];
        if (ch == '"') {
            // Ends on the closing quote, which the outer loop then steps over.
            for (++i; i < n && text[i] != '"'; ++i) {
                // Skips the escaped character, so that \" does not end the string.
                if (text[i] == '\\') ++i;
            }
        } else if (ch == '[' || ch == '{') {
            if (++depth > limit) return true;
        } else if (ch == ']' || ch == '}') {
            // A stray closing bracket can take depth below 0; the parser rejects the text at that
            // point, so the count after it does not matter.
            --depth;
        }
    }
    return false;
}
}  // namespace

bool JsonReader::ParseText(const std::string& text, Json& out) {
    // The parser itself does not recurse; the callback stops it before a value nests deeper
    // than anything that later walks the value can bear. It costs a call per value, so it is
    // only used on a text that does nest that deep (where it also decides, as before, whether
    // a syntax error earlier in the text is what gets reported).
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        // depth counts the containers already open: the outermost one starts at 0, so one starting
        // at kMaxDepth would be one level too many. NestsDeeperThan draws the line at the same
        // place.
        if (depth >= kMaxDepth &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start))
            throw TooDeep{};
        return true;
    };
    try {
        out = NestsDeeperThan(text, kMaxDepth) ? Json::parse(text, limitDepth) : Json::parse(text);
        return true;
    } catch (const TooDeep&) {
        out = Json();
        Error("", "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // The library's message starts with its own id; keep the part that explains.
        if (auto p = what.find("syntax error"); p != std::string::npos) what = what.substr(p);
        // The library counts bytes from 1, and LineAndColumn wants an offset from 0.
        Error("", "not valid JSON at " + LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) + " (" + what + ")");
    } catch (const Json::out_of_range&) {
        // A number too large for a double (1e400).
        Error("", "holds a number too large to read");
    } catch (const Json::exception& e) {
        // Has to come after the two handlers above, whose types derive from this one.
        Error("", "cannot be read as JSON (error " + std::to_string(e.id) + ")");
    }
    // Every failure ends here, so out is null and not whatever the caller had in it.
    out = Json();
    return false;
}

// load runs on the calling thread, one file at a time, and only for files that parsed. Its doc is
// emptied before this returns, so load must copy what it wants to keep.
void JsonReader::ForEachFile(const std::string& dir, const char* what, ContentErrors& errors,
                             const std::function<void(JsonReader& reader, const Json& doc)>& load) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        errors.Add(std::string(what) + " folder not found: " + dir);
        return;
    }
    std::vector<fs::path> files;
    // An error ends the walk without throwing; the files found up to then are still loaded, and
    // the error is reported below.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    }
    if (ec) errors.Add(std::string(what) + " folder cannot be read in full: " + dir + " (" + ec.message() + ")");
    // The order of a directory walk is unspecified; sorting makes loads and messages come in the
    // same order on every run.
    std::sort(files.begin(), files.end());
    fs::path norm = fs::path(dir).lexically_normal();
    // A trailing slash leaves an empty last part. Both "data/clips" and "data/clips/" give the
    // base "data", so a file is named "clips/a.json" in messages.
    if (norm.filename().empty()) norm = norm.parent_path();
    const fs::path base = norm.parent_path();
    // Parsing is most of a load and each file stands alone: parse them side by side, then
    // hand them over one by one in path order, each file's parse problems before its own.
    struct Parsed {
        std::string name;
        ContentErrors errors;
        Json doc;
        bool ok = false;
    };
    // Sized up front, so each worker writes only to its own element and needs no lock.
    std::vector<Parsed> parsed(files.size());
    ParallelFor(files.size(), [&](size_t i) {
        Parsed& p = parsed[i];
        p.name = files[i].lexically_normal().lexically_relative(base).generic_string();
        // Errors go to the file's own list, because ContentErrors has no lock and a shared one
        // would mix the order.
        JsonReader r(p.name, p.errors);
        p.ok = r.ParseFile(files[i].string(), p.doc);
    });
    for (Parsed& p : parsed) {
        // These messages already name their file, so they are passed on whole.
        for (const std::string& m : p.errors.messages()) errors.Add(m);
        JsonReader r(p.name, errors);
        if (p.ok) load(r, p.doc);
    }
    // Taking the parsed trees apart costs as much as a third of their loading.
    ParallelFor(parsed.size(), [&](size_t i) { parsed[i].doc = Json(); });
}

// "clips[2]" and "curves" give "clips[2].curves"; at the root, where path is empty, the key stands
// alone.
std::string JsonReader::Child(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
}

std::string JsonReader::Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

void JsonReader::Error(const std::string& path, const std::string& what) { errors_.Add(file_, path, what); }

// Worth calling before the getters: find on anything but an object comes back empty, so they would
// take every key as missing, silently for optional ones.
bool JsonReader::ExpectObject(const Json& j, const std::string& path) {
    if (j.is_object()) return true;
    Error(path, std::string("expected an object, found ") + TypeName(j));
    return false;
}

// Null means absent or not an array; an absent optional key is the one case without an error. The
// result points into obj and lasts only as long as that value does.
const JsonReader::Json* JsonReader::Array(const Json& obj, const std::string& path, const char* key, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) Error(Child(path, key), "missing (an array is required)");
        return nullptr;
    }
    if (!it->is_array()) {
        Error(Child(path, key), std::string("expected an array, found ") + TypeName(*it));
        return nullptr;
    }
    return &*it;
}

float JsonReader::Number(const Json& obj, const std::string& path, const char* key, float fallback, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) Error(Child(path, key), "missing (a number is required)");
        return fallback;
    }
    if (!it->is_number()) {
        Error(Child(path, key), std::string("expected a number, found ") + TypeName(*it));
        return fallback;
    }
    float v = it->get<float>();
    // 1e39 fits a double but becomes infinite as a float, and is refused here.
    if (!std::isfinite(v)) {
        Error(Child(path, key), "not a finite number");
        return fallback;
    }
    return v;
}

float JsonReader::Number(const Json& obj, const std::string& path, const char* key, float fallback, bool required,
                         float min, float max) {
    const size_t before = errorCount();
    const float v = Number(obj, path, key, fallback, required);
    // A higher count means the plain Number has already reported this key, so a range error would
    // be a second message. The fallback for an absent key is not checked and may lie outside the
    // range.
    if (errorCount() != before || !obj.contains(key)) return v;
    if (v < min || v > max) {
        Error(Child(path, key),
              "must be from " + FormatNumber(min) + " to " + FormatNumber(max) + ", found " + FormatNumber(v));
        return fallback;
    }
    return v;
}

int JsonReader::Int(const Json& obj, const std::string& path, const char* key, int fallback, bool required) {
    // With the full range of int, only values that do not fit are refused.
    return Int(obj, path, key, fallback, required, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int JsonReader::Int(const Json& obj, const std::string& path, const char* key, int fallback, bool required, int min,
                    int max) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) Error(Child(path, key), "missing (an integer is required)");
        return fallback;
    }
    // Goes by how the number is written: 3.0 is stored as floating point and refused, though its
    // value is whole.
    if (!it->is_number_integer()) {
        Error(Child(path, key), std::string("expected an integer, found ") + TypeName(*it));
        return fallback;
    }
    // Compared wide, so that 2^40 is refused instead of wrapping.
    int64_t v = 0;
    // An unsigned value past INT64_MAX would turn negative in the cast. Pinned to INT64_MAX it is
    // still above every int, so the range check refuses it, and the message dumps the number as it
    // was read.
    if (it->is_number_unsigned()) {
        const uint64_t u = it->get<uint64_t>();
        v = u > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(u);
    } else {
        v = it->get<int64_t>();
    }
    if (v < min || v > max) {
        Error(Child(path, key),
              "must be from " + std::to_string(min) + " to " + std::to_string(max) + ", found " + it->dump());
        return fallback;
    }
    return static_cast<int>(v);
}

// An absent key is never an error here. 0 and 1 are not taken as booleans.
bool JsonReader::Bool(const Json& obj, const std::string& path, const char* key, bool fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_boolean()) {
        Error(Child(path, key), std::string("expected true or false, found ") + TypeName(*it));
        return fallback;
    }
    return it->get<bool>();
}

// Missing, wrong type and a real "" all come back empty; only the reported errors tell them apart.
std::string JsonReader::String(const Json& obj, const std::string& path, const char* key, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) Error(Child(path, key), "missing (a string is required)");
        return {};
    }
    if (!it->is_string()) {
        Error(Child(path, key), std::string("expected a string, found ") + TypeName(*it));
        return {};
    }
    return it->get<std::string>();
}

std::vector<std::string> JsonReader::Strings(const Json& obj, const std::string& path, const char* key, bool required) {
    std::vector<std::string> out;
    const Json* list = Array(obj, path, key, required);
    if (!list) return out;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].is_string()) {
            out.push_back((*list)[i].get<std::string>());
        } else {
            // A bad element is reported and left out, so later ones move down: ["a", 3, "b"] gives
            // "a" and "b", with an error at index 1.
            Error(Index(Child(path, key), i), std::string("expected a string, found ") + TypeName((*list)[i]));
        }
    }
    return out;
}

// All or nothing: a wrong length or a single bad element gives the whole fallback, and only the
// first bad element is reported.
std::vector<float> JsonReader::Numbers(const Json& obj, const std::string& path, const char* key, size_t n,
                                       std::vector<float> fallback, float min, float max) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    const std::string where = Child(path, key);
    if (!it->is_array() || it->size() != n) {
        Error(where, "expected a list of " + std::to_string(n) + " numbers");
        return fallback;
    }
    std::vector<float> out;
    for (size_t i = 0; i < n; ++i) {
        const Json& v = (*it)[i];
        // Checked as a double, before narrowing to float can round it. The 0.0 only avoids reading
        // a value that is not a number, which the next test refuses anyway.
        const double d = v.is_number() ? v.get<double>() : 0.0;
        if (!v.is_number() || !std::isfinite(d) || d < min || d > max) {
            Error(Index(where, i),
                  "must be a number from " + FormatNumber(min) + " to " + FormatNumber(max) + ", found " + v.dump());
            return fallback;
        }
        out.push_back(static_cast<float>(d));
    }
    return out;
}

void JsonReader::OnlyKeys(const Json& obj, const std::string& path, const std::vector<const char*>& known) {
    // Anything but an object has no keys to check; ExpectObject is what reports the wrong type.
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
        // Reports each unknown key, so a misspelt optional one does not silently leave its
        // fallback in place.
        if (!ok) Error(Child(path, it.key().c_str()), "unknown key");
    }
}

}  // namespace engine
