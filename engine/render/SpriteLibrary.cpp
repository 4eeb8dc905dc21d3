/*
 * Reads sprites.json into an in-memory table of sprites and named lists, and answers lookups from
 * it. The first lookup triggers EnsureLoaded, which runs Load on the content folder: the SVG heads
 * are read in parallel, then LoadEntry checks each entry and registers its sprite and grid cells,
 * and LoadLists resolves names last. Problems are gathered in a ContentErrors, so one bad entry
 * does not stop the rest. All state sits in the single Library, and the pointers handed out stay
 * valid until Clear.
 */
#include "engine/render/SpriteLibrary.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/ContentFile.hpp"
#include "engine/core/JsonReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ParallelFor.hpp"
#include "engine/core/Paths.hpp"

namespace engine {

namespace {

using Json = JsonReader::Json;

// sprites owns the objects; byName and lists only point into it. Holding them by unique_ptr keeps
// those addresses fixed while the vector grows.
struct Library {
    std::vector<std::unique_ptr<Sprite>> sprites;
    std::unordered_map<std::string, Sprite*> byName;
    std::unordered_map<std::string, int> fileIds;
    std::unordered_set<std::string> reportedMissing;
    std::unordered_map<std::string, std::vector<const Sprite*>> lists;
    bool loadedContent = false;
    ContentErrors loadErrors;  // of the content folder's load
};

Library& Lib() {
    static Library lib;
    return lib;
}

// Attribute value of the first tag in text, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The name may also occur inside a longer one. In stroke-width="2" width="64" the first hit
    // for width follows a '-', so it is passed over and the second gives 64.
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        bool startOk =
            pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' || tag[pos - 1] == '\r');
        size_t eq = pos + name.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        if (startOk && eq < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && tag[q] == ' ') ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                // The value ends at the same kind of quote that opened it, so the other kind may
                // appear inside. The result is a view into tag and must not outlive its text.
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
    // strtof needs a terminated string, which a view does not promise, hence the copy.
    std::string s(v);
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return 0.0f;
    std::string unit(end);
    if (unit.empty() || unit == "px") return f;
    // A point is 4/3 of a pixel, so 72pt gives 96. A value such as 100% falls through to 0, which
    // sends ParseSvgSize to the viewBox.
    if (unit == "pt") return f * 4.0f / 3.0f;
    return 0.0f;
}

// Content names a file beside sprites.json; anything that climbs out of the folder is refused.
bool SafeRelative(const std::string& file) {
    std::filesystem::path p(file);
    if (file.empty() || p.is_absolute()) return false;
    // Checks whole path components, so a name like "a..b.svg" passes while "a/../b.svg" is
    // refused, even though it would end up inside the folder.
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

// Returns the sprite of that name, creating it if needed. An existing one is reused and later
// overwritten in place, so pointers already handed out see the new values after another Load.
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

// Generous bounds: they only keep a typing slip from becoming a gigabyte of cells or a
// sprite the size of the world.
constexpr int kMaxGrid = 64;
// Applies to the size, width and height an entry gives, which describe one cell; a full sheet may
// come out larger.
constexpr float kMaxUnits = 1000.0f;

// Far above any picture we author; SDL_image reads the whole file to draw it.
constexpr size_t kMaxSvgBytes = size_t{4} << 20;

struct SvgHead {
    std::string text;
    std::string error;  ///< why the file could not be read; empty when it was
};

// The start of a picture's file, enough for its <svg> tag; read whole only when the tag runs past it.
SvgHead ReadSvgHead(const std::string& path) {
    constexpr size_t kHead = 4096;
    SvgHead h;
    h.error = ReadContentHead(path, kHead, h.text);
    // A text shorter than kHead is already the whole file, so reading again could not add
    // anything.
    if (!h.error.empty() || h.text.size() < kHead) return h;
    const size_t open = h.text.find("<svg");
    if (open != std::string::npos && h.text.find('>', open) != std::string::npos) return h;
    h.error = ReadContentFile(path, h.text, kMaxSvgBytes);
    return h;
}

using SvgHeads = std::unordered_map<std::string, SvgHead>;

// Hundreds of pictures: their heads are read side by side before the table is walked in order.
SvgHeads ReadSvgHeads(const std::string& dir, const Json& sprites) {
    std::vector<std::string> paths;
    for (auto e = sprites.begin(); e != sprites.end(); ++e) {
        // Unusable entries are skipped without a message here, because LoadEntry visits them again
        // and reports them.
        if (!e->is_object()) continue;
        auto f = e->find("file");
        if (f == e->end() || !f->is_string() || !SafeRelative(f->get<std::string>())) continue;
        paths.push_back(dir + "/" + f->get<std::string>());
    }
    // Several entries may share one picture; sorting brings equal paths together so that unique
    // leaves one read per file.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    std::vector<SvgHead> heads(paths.size());
    // Each task writes only its own element of the presized vector, so no lock is needed. The map
    // is filled afterwards on one thread, as inserting into it concurrently would not be allowed.
    ParallelFor(paths.size(), [&](size_t i) { heads[i] = ReadSvgHead(paths[i]); });
    SvgHeads out;
    for (size_t i = 0; i < paths.size(); ++i) out.emplace(paths[i], std::move(heads[i]));
    return out;
}

// Registers one entry of the table, plus its cells when it has a grid. The library is touched only
// after the last check, so a false return leaves it as it was.
bool LoadEntry(JsonReader& r, const std::string& dir, const std::string& name, const Json& e, float defaultPpu,
               const SvgHeads& heads) {
    const std::string at = JsonReader::Child("sprites", name.c_str());
    // Comparing against this count later tells whether this entry added errors, whatever earlier
    // entries did. It also lets all field problems be reported together before giving up.
    const size_t before = r.errorCount();
    if (!r.ExpectObject(e, at)) return false;
    r.OnlyKeys(e, at, {"file", "pivot", "grid", "border", "size", "width", "height", "pixelsPerUnit"});
    const std::string file = r.String(e, at, "file", true);
    const std::vector<float> pivot = r.Numbers(e, at, "pivot", 2, {0.5f, 0.5f}, -10.0f, 10.0f);
    const std::vector<float> grid = r.Numbers(e, at, "grid", 2, {1, 1}, 1, kMaxGrid);
    const std::vector<float> border = r.Numbers(e, at, "border", 4, {0, 0, 0, 0}, 0, 100000);
    const std::vector<float> size = r.Numbers(e, at, "size", 2, {0, 0}, 0, kMaxUnits);
    const float width = r.Number(e, at, "width", 0, false, 0, kMaxUnits);
    const float height = r.Number(e, at, "height", 0, false, 0, kMaxUnits);
    const float ppu = r.Number(e, at, "pixelsPerUnit", defaultPpu, false, 0.001f, 100000);
    // Numbers delivers floats, so a grid of 2.5 columns would otherwise be cut to 2 by the cast
    // further down.
    if (grid[0] != static_cast<int>(grid[0]) || grid[1] != static_cast<int>(grid[1]))
        r.Error(JsonReader::Child(at, "grid"), "columns and rows are whole numbers");
    // 0 is the default for an absent field and lies within the accepted range, so an explicit 0
    // has to be refused separately.
    if (e.contains("size") && !(size[0] > 0 && size[1] > 0)) r.Error(JsonReader::Child(at, "size"), "must be above 0");
    if (e.contains("width") && !(width > 0)) r.Error(JsonReader::Child(at, "width"), "must be above 0");
    if (e.contains("height") && !(height > 0)) r.Error(JsonReader::Child(at, "height"), "must be above 0");
    if (r.errorCount() != before) return false;
    if (!SafeRelative(file)) {
        r.Error(JsonReader::Child(at, "file"), "names a file outside the sprites folder: " + file);
        return false;
    }
    std::string path = dir + "/" + file;
    const auto known = heads.find(path);
    // Normally the head was read in advance; the direct read covers a path that is not in the map.
    const SvgHead head = known != heads.end() ? known->second : ReadSvgHead(path);
    if (!head.error.empty()) {
        r.Error(JsonReader::Child(at, "file"), "cannot read " + path + ": " + head.error);
        return false;
    }
    Vec2 px;
    if (!SpriteLibrary::ParseSvgSize(head.text, px)) {
        r.Error(JsonReader::Child(at, "file"), file + " has no width, height or viewBox");
        return false;
    }
    const int cols = static_cast<int>(grid[0]), rows = static_cast<int>(grid[1]);
    // Sizing works on one cell. A 400 x 200 picture with grid [4, 2] has cells of 100 x 100
    // pixels, and at 100 pixels per unit each is 1 x 1 world units.
    Vec2 cellPx{px.x / cols, px.y / rows};

    // World units per SVG pixel, from whichever sizing the entry gives.
    float upp = 1.0f / ppu;
    // The first field present wins: size, then width, then height, and pixelsPerUnit if none is
    // given. For that 100-pixel cell a width of 2 gives 0.02 units per pixel, and the height
    // follows in proportion.
    if (e.contains("size"))
        upp = size[0] / cellPx.x;
    else if (e.contains("width"))
        upp = width / cellPx.x;
    else if (e.contains("height"))
        upp = height / cellPx.y;
    // Extreme picture dimensions can make the quotient vanish or overflow. The negated comparison
    // catches NaN as well.
    if (!(upp > 0.0f) || !std::isfinite(upp)) {
        r.Error(at, "size must be positive");
        return false;
    }
    Vec2 cellSize = cellPx * upp;
    // An explicit size is taken on both axes as written, so it may stretch the picture; upp came
    // from the width alone.
    if (e.contains("size")) cellSize = {size[0], size[1]};

    Library& lib = Lib();
    // emplace keeps an existing id, so entries with the same path share one. New ids count up from
    // 1, and start again there after Clear.
    const int fileId = lib.fileIds.emplace(path, static_cast<int>(lib.fileIds.size()) + 1).first->second;

    auto fill = [&](Sprite* s, Rect uv, Vec2 spriteSize) {
        s->path = path;
        s->fileId = fileId;
        s->size = spriteSize;
        s->pivot = {pivot[0], pivot[1]};
        s->filePixels = px;
        s->uv = uv;
        // Divides by the pixels this sprite covers, not the file's full width: a cell 1 unit wide
        // with uv.width 0.25 of 400 pixels gives 1 / 100 = 0.01.
        s->unitsPerPixel = spriteSize.x / (uv.width * px.x);
        s->border = {border[0] * upp, border[1] * upp, border[2] * upp, border[3] * upp};
    };
    Vec2 fullSize{cellSize.x * cols, cellSize.y * rows};
    // The plain name stands for the whole sheet, here 4 x 2 units, and is registered even when
    // there are cells.
    fill(Upsert(name), Rect{0, 0, 1, 1}, fullSize);
    if (cols * rows > 1) {
        for (int row = 0; row < rows; ++row) {
            for (int c = 0; c < cols; ++c) {
                // Cells are numbered row by row from the top left, because v runs downwards. In
                // the 4 x 2 sheet, row 1 and column 2 give suffix _6 with uv (0.5, 0.5, 0.25,
                // 0.5).
                Sprite* cell = Upsert(name + "_" + std::to_string(row * cols + c));
                fill(cell, Rect{1.0f * c / cols, 1.0f * row / rows, 1.0f / cols, 1.0f / rows}, cellSize);
            }
        }
    }
    return true;
}

}  // namespace

// Takes width and height when both are usable lengths, otherwise the last two numbers of the
// viewBox. On failure pixels is left unchanged.
bool SpriteLibrary::ParseSvgSize(std::string_view svg, Vec2& pixels) {
    size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return false;
    size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return false;
    // Cutting the text down to this one tag keeps the width of a nested shape from being taken for
    // the picture's.
    std::string_view tag = svg.substr(open, close - open);
    float w = Length(Attribute(tag, "width"));
    float h = Length(Attribute(tag, "height"));
    if (w > 0.0f && h > 0.0f) {
        pixels = {w, h};
        return true;
    }
    std::string vb(Attribute(tag, "viewBox"));
    // SVG allows commas or spaces between the numbers, while the stream splits only on whitespace:
    // "0,0,64,32" becomes readable and yields 64 x 32.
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
void LoadLists(JsonReader& r, const Json& lists) {
    if (!r.ExpectObject(lists, "lists")) return;
    Library& lib = Lib();
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        const std::string at = JsonReader::Child("lists", it.key().c_str());
        if (!it->is_array()) {
            r.Error(at, "expected a list of sprite names");
            continue;
        }
        std::vector<const Sprite*> out;
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& entry = (*it)[i];
            const Sprite* sprite = nullptr;
            if (entry.is_string()) {
                // Looks in byName directly, so only sprites registered so far are found; that is
                // why Load handles the lists after the table. Cell names such as "sheet_6" work
                // too.
                auto found = lib.byName.find(entry.get<std::string>());
                if (found != lib.byName.end()) sprite = found->second;
            }
            // The null is still appended: in ["a", "typo", "b"], b keeps index 2. Callers
            // therefore have to expect null entries. The replace handler keeps dump from throwing
            // on invalid UTF-8 in the message.
            if (!sprite)
                r.Error(JsonReader::Index(at, i),
                        entry.dump(-1, ' ', false, Json::error_handler_t::replace) + " is no sprite");
            out.push_back(sprite);
        }
        lib.lists[it.key()] = std::move(out);
    }
}
}  // namespace

bool SpriteLibrary::Load(const std::string& spritesDir, ContentErrors& errors) {
    const std::string dir = spritesDir.empty() ? Paths::ContentDir() + "/sprites" : spritesDir;
    // The caller's errors may already hold messages, so success means that none were added, not
    // that it is empty.
    const size_t before = errors.size();
    JsonReader r("sprites/sprites.json", errors);
    Json doc;
    if (!r.ParseFile(dir + "/sprites.json", doc) || !r.ExpectObject(doc, "")) return false;
    r.OnlyKeys(doc, "", {"pixelsPerUnit", "sprites", "lists"});
    const float ppu = r.Number(doc, "", "pixelsPerUnit", 100.0f, false, 0.001f, 100000);
    if (const auto it = doc.find("sprites"); it == doc.end()) {
        r.Error("sprites", "missing (the table of sprites is required)");
    } else if (r.ExpectObject(*it, "sprites")) {
        const SvgHeads heads = ReadSvgHeads(dir, *it);
        for (auto e = it->begin(); e != it->end(); ++e) LoadEntry(r, dir, e.key(), *e, ppu, heads);
    }
    if (const auto it = doc.find("lists"); it != doc.end()) LoadLists(r, *it);
    return errors.size() == before;
}

bool SpriteLibrary::Load(const std::string& spritesDir) {
    ContentErrors errors;
    const bool ok = Load(spritesDir, errors);
    for (const std::string& m : errors.messages()) Log::Error(m);
    return ok;
}

const ContentErrors& SpriteLibrary::loadErrors() {
    EnsureLoaded();
    return Lib().loadErrors;
}

void SpriteLibrary::EnsureLoaded() {
    Library& lib = Lib();
    if (lib.loadedContent) return;
    // Set whatever the outcome, so a failed load is logged once and not repeated by every lookup;
    // only Clear allows another try.
    lib.loadedContent = true;
    lib.loadErrors = ContentErrors();
    Load({}, lib.loadErrors);
    for (const std::string& m : lib.loadErrors.messages()) Log::Error(m);
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
    EnsureLoaded();
    auto it = Lib().byName.find(std::string(name));
    return it == Lib().byName.end() ? nullptr : it->second;
}

const Sprite* SpriteLibrary::Get(std::string_view name) {
    const Sprite* s = Find(name);
    // Find stays silent, for callers that can do without the sprite; Get logs each missing name
    // once until Clear.
    if (!s && Lib().reportedMissing.insert(std::string(name)).second) Log::Error("no sprite named '", name, "'");
    return s;
}

// Destroys all sprites, so pointers from Find, Get, List or all must be dropped first. The next
// lookup loads the content folder afresh.
void SpriteLibrary::Clear() {
    Library& lib = Lib();
    lib.sprites.clear();
    lib.byName.clear();
    lib.fileIds.clear();
    lib.reportedMissing.clear();
    lib.lists.clear();
    lib.loadedContent = false;
    lib.loadErrors = ContentErrors();
}

const std::vector<const Sprite*>& SpriteLibrary::List(std::string_view name) {
    // Static, so that the reference returned for an unknown list stays valid after the call.
    static const std::vector<const Sprite*> kEmpty;
    EnsureLoaded();
    auto it = Lib().lists.find(std::string(name));
    return it == Lib().lists.end() ? kEmpty : it->second;
}

// In order of first registration: a sheet comes before its newly created cells.
const std::vector<std::unique_ptr<Sprite>>& SpriteLibrary::all() {
    EnsureLoaded();
    return Lib().sprites;
}

}  // namespace engine
