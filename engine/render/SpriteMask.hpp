#pragma once
#include "engine/core/Rect.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {

struct Sprite;

/// A rectangular mask: renderers whose mask interaction is set are clipped to its world
/// rectangle (inside) or to what lies outside it. The rectangle is the axis-aligned box of the
/// sprite's bounds (or of size around the pivot when there is no sprite) under the transform.
class SpriteMask final : public Behaviour {
public:
    const Sprite* sprite = nullptr;
    /// Used when sprite is null; world units before scaling.
    Vec2 size{1.0f, 1.0f};

    Rect worldRect() const;

    /// The first enabled mask of the scene whose rectangle overlaps bounds; null when none.
    static const SpriteMask* Overlapping(const Scene* scene, const Rect& bounds);

    void OnEnable() override;
    void OnDisable() override;
    ~SpriteMask() override;
};

}  // namespace engine
