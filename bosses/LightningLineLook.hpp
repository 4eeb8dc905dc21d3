#pragma once

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// What the two lightning-line machines draw and strike with: a frame (the anchor) carrying the
/// line, its warning and the line's stun trigger (off until the line goes live).
struct LightningLineLook {
    // Null until built; every call then needs it built.
    engine::Transform* anchor = nullptr;
    engine::SpriteRenderer* line = nullptr;
    engine::SpriteRenderer* warning = nullptr;
    engine::BoxCollider2D* collider = nullptr;

    /// Builds it on a new child of parent, on the hostile attack layer.
    static LightningLineLook Build(engine::GameObject& parent);
    /// The line's picture at length by thickness (0 by 0 hides it).
    void SizeLine(float length, float thickness) const;
    /// As a copy switched off leaves it: trigger off, line hidden and sized 0.
    void Off() const;
};
