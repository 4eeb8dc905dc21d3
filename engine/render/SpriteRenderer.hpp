#pragma once
#include "engine/core/Color.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

struct Sprite;

enum class SpriteDrawMode : uint8_t { Simple, Sliced, Tiled };

/// Draws a sprite at its object's pose. Flip mirrors around the pivot; a negative scale mirrors
/// the same way through the transform.
class SpriteRenderer final : public Renderer {
public:
    /// Not owned (SpriteLibrary); null draws nothing.
    const Sprite* sprite = nullptr;
    /// Multiplies the picture; channels 0..1.
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// World units before scaling, for sliced and tiled drawing (simple uses the sprite's size).
    Vec2 size{1.0f, 1.0f};
    MaskInteraction maskInteraction = MaskInteraction::None;
    BlendMode blend = BlendMode::Alpha;
    /// While Time::unscaledTime is before this, the picture is drawn white with color's alpha: a
    /// flash that leaves color, and whatever animates it, untouched.
    double whiteUntil = -1.0;

    /// Whether this frame draws it white (see whiteUntil).
    bool flashingWhite() const;

    /// The world box it covers, known without rasterising; empty at the object's position when
    /// there is no sprite.
    Rect bounds() const;
    /// The rectangle drawn in local space (pivot at the origin, before flip).
    Rect localRect() const;

    void Submit(DrawList& list, const RenderContext& ctx) override;
};

}  // namespace engine
