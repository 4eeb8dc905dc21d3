#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentErrors.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

/// The sprites named in content/sprites/sprites.json. Sprites are created at load and kept until
/// Clear; pointers to them stay valid that long.
///
/// sprites.json: { "pixelsPerUnit": 100, "sprites": { "name": { "file": "a.svg",
///   "pivot": [0.5, 0], one of "size": [w, h] | "width": w | "height": h | "pixelsPerUnit": p,
///   "border": [left, bottom, right, top] (SVG pixels), "grid": [columns, rows] } },
///   "lists": { "listName": ["sprite", ...] } }.
/// A grid makes the cells "name_0", "name_1", ... row by row from the top left, and "name" the
/// whole picture.
class SpriteLibrary final {
public:
    /// Loads sprites.json from the folder (default: the content folder's sprites/). Adds to what is
    /// loaded; a name loaded again is replaced in place. False, with errors logged, when the file
    /// is missing or malformed; entries that are wrong are skipped and the rest load.
    static bool Load(const std::string& spritesDir = {});
    /// As Load, with the problems (file, path in it, what is wrong) added to errors instead of logged.
    /// Unknown keys and values of the wrong type or out of range are problems.
    static bool Load(const std::string& spritesDir, ContentErrors& errors);
    /// The problems of the content folder's load (loading it first).
    static const ContentErrors& loadErrors();
    /// Loads the content folder's sprites the first time it is called.
    static void EnsureLoaded();
    /// Null for an unknown name, with an error logged once per name.
    static const Sprite* Get(std::string_view name);
    static const Sprite* Find(std::string_view name);
    static void Clear();
    static const std::vector<std::unique_ptr<Sprite>>& all();
    /// A named list of sprites; empty for an unknown name. An entry naming no sprite is null.
    static const std::vector<const Sprite*>& List(std::string_view name);

    /// The intrinsic size of an SVG document in its pixels, from width and height or the viewBox;
    /// false when the text holds neither.
    static bool ParseSvgSize(std::string_view svg, Vec2& pixels);
};

}  // namespace engine
