#include "engine/core/JsonReader.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Error("", "cannot be read");
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ParseText(ss.str(), out);
}

bool JsonReader::ParseText(const std::string& text, Json& out) {
    try {
        out = Json::parse(text);
        return true;
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // The library's message starts with its own id; keep the part that explains.
        if (auto p = what.find("syntax error"); p != std::string::npos) what = what.substr(p);
        Error("", "not valid JSON at " + LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0) + " (" + what + ")");
        return false;
    }
}

std::string JsonReader::Child(const std::string& path, const char* key) {
    return path.empty() ? std::string(key) : path + "." + key;
}

std::string JsonReader::Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

void JsonReader::Error(const std::string& path, const std::string& what) { errors_.Add(file_, path, what); }

bool JsonReader::ExpectObject(const Json& j, const std::string& path) {
    if (j.is_object()) return true;
    Error(path, std::string("expected an object, found ") + TypeName(j));
    return false;
}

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
    if (!std::isfinite(v)) {
        Error(Child(path, key), "not a finite number");
        return fallback;
    }
    return v;
}

int JsonReader::Int(const Json& obj, const std::string& path, const char* key, int fallback, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        if (required) Error(Child(path, key), "missing (an integer is required)");
        return fallback;
    }
    if (!it->is_number_integer()) {
        Error(Child(path, key), std::string("expected an integer, found ") + TypeName(*it));
        return fallback;
    }
    return it->get<int>();
}

bool JsonReader::Bool(const Json& obj, const std::string& path, const char* key, bool fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_boolean()) {
        Error(Child(path, key), std::string("expected true or false, found ") + TypeName(*it));
        return fallback;
    }
    return it->get<bool>();
}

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

void JsonReader::OnlyKeys(const Json& obj, const std::string& path, const std::vector<const char*>& known) {
    if (!obj.is_object()) return;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
        if (!ok) Error(Child(path, it.key().c_str()), "unknown key");
    }
}

}  // namespace engine
