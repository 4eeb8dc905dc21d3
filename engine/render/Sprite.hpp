#pragma once
#include <string>

#include "engine/core/Rect.hpp"
#include "engine/core/Vec2.hpp"

namespace engine {

/// Border of a sliced sprite, in world units at the sprite's own size.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool any() const { return left > 0.0f || bottom > 0.0f || right > 0.0f || top > 0.0f; }
};

/// A picture from content/sprites/: an SVG file (or one cell of it) with a size and pivot known
/// without rasterising. Owned by SpriteLibrary; lives until SpriteLibrary::Clear.
struct Sprite {
    std::string name;
    /// Absolute path of the SVG file; several sprites (cells of a sheet) may share one.
    std::string path;
    /// Identifies the file for texture caches; cells of one sheet share it.
    int fileId = 0;
    /// Size of the picture in world units.
    Vec2 size{1.0f, 1.0f};
    /// Pivot as a fraction of size from the bottom-left corner ((0.5, 0.5) is the centre).
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    /// Size of the whole SVG in its own pixels and the cell of it this sprite shows, in UV
    /// (0..1 over the file, v down from the top edge as in the picture).
    Vec2 filePixels{100.0f, 100.0f};
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    /// World units per SVG pixel, so that a texture rasterised for the screen can be sized.
    float unitsPerPixel = 0.01f;

    /// The rectangle the sprite covers in its object's local space, pivot at the origin.
    Rect bounds() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    /// The cell in SVG pixels of the file.
    Rect rect() const {
        return {uv.x * filePixels.x, uv.y * filePixels.y, uv.width * filePixels.x, uv.height * filePixels.y};
    }
};

}  // namespace engine
