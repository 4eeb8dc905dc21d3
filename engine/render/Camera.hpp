#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {

/// An orthographic camera looking down -z at its transform's x, y (rotation ignored).
/// Screen points are pixels from the bottom-left corner of the output (y up); viewport points
/// run 0..1 over it. z of a screen or viewport point is the distance along the view axis from
/// the camera, in world units.
class Camera final : public Behaviour {
public:
    /// Half the view height in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::FromBytes(25, 28, 36);
    /// Cleared to backgroundColor before the world is drawn.
    bool clearBackground = true;

    /// The enabled camera tagged "MainCamera", else the first enabled one; null when none.
    static Camera* main();

    /// Size of the output in pixels, set by the render system every frame from the backend.
    void SetPixelSize(int width, int height);
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    /// Width / height of the output.
    float aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }
    /// Screen pixels per world unit.
    float pixelsPerUnit() const { return pixelHeight_ / (2.0f * orthographicSize); }
    /// The world rectangle in view.
    Rect viewRect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    int pixelWidth_ = 1280;
    int pixelHeight_ = 720;
};

}  // namespace engine
