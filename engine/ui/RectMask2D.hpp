#pragma once
#include "engine/core/Rect.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine::ui {

/// Clips the graphics below it to its rectangle, for drawing and for the pointer alike (a
/// scroll view's viewport). Axis-aligned: a rotated mask clips to the box around it.
class RectMask2D final : public Behaviour {
public:
    /// The clip box in canvas world space.
    Rect canvasWorldRect() const;
};

}  // namespace engine::ui
