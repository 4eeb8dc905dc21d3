#pragma once
#include "engine/core/Vec2.hpp"

/// The orthographic view of a camera: world <-> viewport (0..1 across the view, y up).
struct CameraView {
    /// Camera centre, world units.
    engine::Vec2 position;
    /// Half the view height, world units.
    float orthographicSize = 5.0f;
    /// Screen size in pixels; only its aspect matters here.
    engine::Vec2 pixelSize{1280.0f, 720.0f};

    float aspect() const { return pixelSize.y > 0.0f ? pixelSize.x / pixelSize.y : 1.0f; }
    engine::Vec2 WorldToViewportPoint(engine::Vec2 world) const {
        float h = orthographicSize * 2.0f, w = h * aspect();
        return {(world.x - position.x) / w + 0.5f, (world.y - position.y) / h + 0.5f};
    }
    engine::Vec2 ViewportToWorldPoint(engine::Vec2 viewport) const {
        float h = orthographicSize * 2.0f, w = h * aspect();
        return {position.x + (viewport.x - 0.5f) * w, position.y + (viewport.y - 0.5f) * h};
    }
};
