#include "engine/render/SpriteLibrary.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"

namespace engine {

namespace {

struct Library {
    std::vector<std::unique_ptr<Sprite>> sprites;
    std::unordered_map<std::string, Sprite*> byName;
    std::unordered_map<std::string, int> fileIds;
    std::unordered_set<std::string> reportedMissing;
    std::unordered_map<std::string, std::vector<const Sprite*>> lists;
    bool loadedContent = false;
};

Library& Lib() {
    static Library lib;
    return lib;
}

// Attribute value of the first tag in text, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        bool startOk = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                                   tag[pos - 1] == '\r');
        size_t eq = pos + name.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        if (startOk && eq < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && tag[q] == ' ') ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                size_t end = tag.find(tag[q], q + 1);
                if (end != std::string_view::npos) return tag.substr(q + 1, end - q - 1);
            }
        }
        pos += name.size();
    }
    return {};
}

// A length in pixels; percentages and unknown units give 0.
float Length(std::string_view v) {
    std::string s(v);
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return 0.0f;
    std::string unit(end);
    if (unit.empty() || unit == "px") return f;
    if (unit == "pt") return f * 4.0f / 3.0f;
    return 0.0f;
}

// Content names a file beside sprites.json; anything that climbs out of the folder is refused.
bool SafeRelative(const std::string& file) {
    std::filesystem::path p(file);
    if (file.empty() || p.is_absolute()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

std::vector<float> Floats(const nlohmann::json& j) {
    std::vector<float> out;
    if (!j.is_array()) return out;
    for (const auto& v : j) {
        if (!v.is_number()) return {};
        out.push_back(v.get<float>());
    }
    return out;
}

Sprite* Upsert(const std::string& name) {
    Library& lib = Lib();
    auto it = lib.byName.find(name);
    if (it != lib.byName.end()) return it->second;
    lib.sprites.push_back(std::make_unique<Sprite>());
    Sprite* s = lib.sprites.back().get();
    s->name = name;
    lib.byName.emplace(name, s);
    return s;
}

bool LoadEntry(const std::string& dir, const std::string& name, const nlohmann::json& e, float defaultPpu) {
    if (!e.is_object() || !e.contains("file") || !e["file"].is_string()) {
        Log::Error("sprites.json: '", name, "' needs a \"file\"");
        return false;
    }
    std::string file = e["file"].get<std::string>();
    if (!SafeRelative(file)) {
        Log::Error("sprites.json: '", name, "' names a file outside the sprites folder: ", file);
        return false;
    }
    std::string path = dir + "/" + file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("sprites.json: '", name, "': cannot read ", path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Vec2 px;
    if (!SpriteLibrary::ParseSvgSize(text.str(), px)) {
        Log::Error("sprites.json: '", name, "': ", file, " has no width, height or viewBox");
        return false;
    }

    std::vector<float> pivot = Floats(e.value("pivot", nlohmann::json::array({0.5, 0.5})));
    std::vector<float> grid = Floats(e.value("grid", nlohmann::json::array({1, 1})));
    std::vector<float> border = Floats(e.value("border", nlohmann::json::array({0, 0, 0, 0})));
    if (pivot.size() != 2 || grid.size() != 2 || grid[0] < 1 || grid[1] < 1 || border.size() != 4) {
        Log::Error("sprites.json: '", name, "': pivot, grid or border malformed");
        return false;
    }
    int cols = static_cast<int>(grid[0]), rows = static_cast<int>(grid[1]);
    Vec2 cellPx{px.x / cols, px.y / rows};

    // World units per SVG pixel, from whichever sizing the entry gives.
    float upp = 1.0f / defaultPpu;
    if (e.contains("size")) {
        std::vector<float> sz = Floats(e["size"]);
        if (sz.size() != 2 || sz[0] <= 0 || sz[1] <= 0) {
            Log::Error("sprites.json: '", name, "': size malformed");
            return false;
        }
        upp = sz[0] / cellPx.x;
    } else if (e.contains("width") && e["width"].is_number()) {
        upp = e["width"].get<float>() / cellPx.x;
    } else if (e.contains("height") && e["height"].is_number()) {
        upp = e["height"].get<float>() / cellPx.y;
    } else if (e.contains("pixelsPerUnit") && e["pixelsPerUnit"].is_number()) {
        upp = 1.0f / e["pixelsPerUnit"].get<float>();
    }
    if (!(upp > 0.0f)) {
        Log::Error("sprites.json: '", name, "': size must be positive");
        return false;
    }
    Vec2 cellSize = cellPx * upp;
    if (e.contains("size")) {
        std::vector<float> sz = Floats(e["size"]);
        cellSize = {sz[0], sz[1]};
    }

    Library& lib = Lib();
    const int fileId = lib.fileIds.emplace(path, static_cast<int>(lib.fileIds.size()) + 1).first->second;

    auto fill = [&](Sprite* s, Rect uv, Vec2 size) {
        s->path = path;
        s->fileId = fileId;
        s->size = size;
        s->pivot = {pivot[0], pivot[1]};
        s->filePixels = px;
        s->uv = uv;
        s->unitsPerPixel = size.x / (uv.width * px.x);
        s->border = {border[0] * upp, border[1] * upp, border[2] * upp, border[3] * upp};
    };
    Vec2 fullSize{cellSize.x * cols, cellSize.y * rows};
    fill(Upsert(name), Rect{0, 0, 1, 1}, fullSize);
    if (cols * rows > 1) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                Sprite* cell = Upsert(name + "_" + std::to_string(r * cols + c));
                fill(cell, Rect{1.0f * c / cols, 1.0f * r / rows, 1.0f / cols, 1.0f / rows}, cellSize);
            }
        }
    }
    return true;
}

}  // namespace

bool SpriteLibrary::ParseSvgSize(std::string_view svg, Vec2& pixels) {
    size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return false;
    size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return false;
    std::string_view tag = svg.substr(open, close - open);
    float w = Length(Attribute(tag, "width"));
    float h = Length(Attribute(tag, "height"));
    if (w > 0.0f && h > 0.0f) {
        pixels = {w, h};
        return true;
    }
    std::string vb(Attribute(tag, "viewBox"));
    for (char& c : vb) {
        if (c == ',') c = ' ';
    }
    std::istringstream is(vb);
    float x = 0, y = 0, vw = 0, vh = 0;
    if (is >> x >> y >> vw >> vh && vw > 0.0f && vh > 0.0f) {
        pixels = {vw, vh};
        return true;
    }
    return false;
}

namespace {
// A list keeps its length when an entry is wrong, so that indices into it keep their meaning.
bool LoadLists(const std::string& dir, const nlohmann::json& lists) {
    if (!lists.is_object()) {
        Log::Error(dir, "/sprites.json: lists: not an object of name -> [sprite names]");
        return false;
    }
    bool ok = true;
    Library& lib = Lib();
    for (const auto& [listName, entries] : lists.items()) {
        if (!entries.is_array()) {
            Log::Error(dir, "/sprites.json: lists.", listName, ": not an array");
            ok = false;
            continue;
        }
        std::vector<const Sprite*> out;
        for (size_t i = 0; i < entries.size(); ++i) {
            const Sprite* sprite = nullptr;
            if (entries[i].is_string()) {
                auto it = lib.byName.find(entries[i].get<std::string>());
                if (it != lib.byName.end()) sprite = it->second;
            }
            if (!sprite) {
                Log::Error(dir, "/sprites.json: lists.", listName, "[", i, "]: ", entries[i].dump(), " is no sprite");
                ok = false;
            }
            out.push_back(sprite);
        }
        lib.lists[listName] = std::move(out);
    }
    return ok;
}
}  // namespace

bool SpriteLibrary::Load(const std::string& spritesDir) {
    std::string dir = spritesDir.empty() ? Paths::ContentDir() + "/sprites" : spritesDir;
    std::ifstream in(dir + "/sprites.json");
    if (!in) {
        Log::Error("cannot read ", dir, "/sprites.json");
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        Log::Error(dir, "/sprites.json is not a sprite table");
        return false;
    }
    float ppu = doc.value("pixelsPerUnit", 100.0f);
    if (!(ppu > 0.0f)) ppu = 100.0f;
    bool ok = true;
    for (const auto& [name, entry] : doc["sprites"].items()) ok = LoadEntry(dir, name, entry, ppu) && ok;
    if (doc.contains("lists")) ok = LoadLists(dir, doc["lists"]) && ok;
    return ok;
}

void SpriteLibrary::EnsureLoaded() {
    Library& lib = Lib();
    if (lib.loadedContent) return;
    lib.loadedContent = true;
    Load();
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    EnsureLoaded();
    auto it = Lib().byName.find(std::string(name));
    return it == Lib().byName.end() ? nullptr : it->second;
}

const Sprite* SpriteLibrary::Get(std::string_view name) {
    const Sprite* s = Find(name);
    if (!s && Lib().reportedMissing.insert(std::string(name)).second) Log::Error("no sprite named '", name, "'");
    return s;
}

void SpriteLibrary::Clear() {
    Library& lib = Lib();
    lib.sprites.clear();
    lib.byName.clear();
    lib.fileIds.clear();
    lib.reportedMissing.clear();
    lib.lists.clear();
    lib.loadedContent = false;
}

const std::vector<const Sprite*>& SpriteLibrary::List(std::string_view name) {
    static const std::vector<const Sprite*> kEmpty;
    EnsureLoaded();
    auto it = Lib().lists.find(std::string(name));
    return it == Lib().lists.end() ? kEmpty : it->second;
}

const std::vector<std::unique_ptr<Sprite>>& SpriteLibrary::all() {
    EnsureLoaded();
    return Lib().sprites;
}

}  // namespace engine
