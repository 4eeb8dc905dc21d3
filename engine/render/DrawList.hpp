#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Rect.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

struct Sprite;

/// One vertex in world units; laid out like SDL_Vertex so the backend can copy it.
struct DrawVertex {
    float x = 0.0f, y = 0.0f;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0.0f, v = 0.0f;
};

enum class DrawKind : uint8_t { Sprite, Particles, Line, Trail, Text };
/// What the vertices sample: nothing (flat colour), a sprite's picture, a soft disc, glyphs.
enum class DrawTexture : uint8_t { None, Sprite, Disc, Text };
enum class BlendMode : uint8_t { Alpha, Additive };
enum class MaskInteraction : uint8_t { None, VisibleInsideMask, VisibleOutsideMask };
enum class TextAlignment : uint8_t { Left, Center, Right };

/// A line of world-space text; the sdl backend lays the glyphs out when it draws.
struct TextRun {
    std::string text;
    /// Height of a line in world units.
    float size = 1.0f;
    /// Local to world; the text's anchor is the local origin, baseline centred vertically.
    Transform::Affine matrix;
    Color color;
    /// Alpha 0 means no outline.
    Color outline = Color::clear();
    /// Outline width as a fraction of the size; 0 for the default (a twelfth).
    float outlineEm = 0.0f;
    TextAlignment alignment = TextAlignment::Center;
    /// Drawn in the Bold face where one is installed (else the regular one).
    bool bold = false;
};

/// Where an item goes in the order: sorting layer id, order in layer, z (farther, that is larger,
/// first). Items inside a sorting group sort as one block by the group's values, then by their
/// own ones. Ties keep submission order.
struct SortKey {
    int layer = 0;
    int order = 0;
    float z = 0.0f;
    uint32_t group = 0;  // 0 for none
    int subLayer = 0;
    int subOrder = 0;
    float subZ = 0.0f;
};

/// One draw: a run of vertices and indices of one texture, blend and clip.
struct DrawItem {
    const void* owner = nullptr;
    const Sprite* sprite = nullptr;
    /// Height in screen pixels at which the sprite's whole file should be rasterised.
    float texturePixels = 0.0f;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    /// Index into texts() for Text items.
    uint32_t text = 0;
    /// World bounds of what it covers.
    Rect bounds;
    /// World rectangle of the mask that clips it (see mask).
    Rect maskRect;
    SortKey key;
    DrawKind kind = DrawKind::Sprite;
    DrawTexture texture = DrawTexture::None;
    BlendMode blend = BlendMode::Alpha;
    MaskInteraction mask = MaskInteraction::None;
};

/// The frame's draws: renderers append items, Sort orders them, a backend draws them. Cleared
/// every frame; capacity is kept so that steady frames do not allocate.
class DrawList final {
public:
    void Clear();

    /// Starts an item; vertices and indices added until EndItem belong to it.
    void BeginItem(const DrawItem& proto);
    /// Appends n vertices and returns them (valid until the next append).
    DrawVertex* AddVertices(uint32_t n);
    /// Index of the next vertex to be added, relative to the open item.
    uint32_t localVertexCount() const { return static_cast<uint32_t>(vertices_.size()) - open_.firstVertex; }
    /// Two triangles over four vertices from base (relative to the open item).
    void AddQuad(uint32_t base);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Closes the item; its bounds become those of its vertices unless it has none. An item
    /// without vertices or text is dropped. The item added (valid until the next one), or null.
    DrawItem* EndItem();
    /// A text item with explicit bounds.
    void AddText(const DrawItem& proto, TextRun run);

    /// Orders the items; order() then lists them back to front.
    void Sort();
    const std::vector<uint32_t>& order() const { return order_; }

    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    /// Indices relative to their item's first vertex.
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<TextRun>& texts() const { return texts_; }

    static uint8_t ToByte(float c) {
        return static_cast<uint8_t>(c <= 0.0f ? 0 : (c >= 1.0f ? 255 : static_cast<int>(c * 255.0f + 0.5f)));
    }
    static void SetColor(DrawVertex& v, const Color& c) {
        v.r = ToByte(c.r);
        v.g = ToByte(c.g);
        v.b = ToByte(c.b);
        v.a = ToByte(c.a);
    }

private:
    struct Keyed {
        uint64_t k0, k1, k2;
        uint32_t index;
    };
    std::vector<DrawItem> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<TextRun> texts_;
    std::vector<Keyed> keyed_;
    std::vector<uint32_t> order_;
    DrawItem open_;
    bool isOpen_ = false;
};

}  // namespace engine
