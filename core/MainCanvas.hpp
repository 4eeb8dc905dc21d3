#pragma once
#include "engine/core/Vec2.hpp"

/// The UI's main canvas as core/'s screen conversions know it; the canvas hub implements it and
/// is its current instance (engine::CurrentAs<MainCanvas>).
class MainCanvas {
public:
    virtual ~MainCanvas() = default;
    /// In canvas units; zero before the canvas has its rectangles.
    virtual engine::Vec2 MainCanvasSize() const = 0;
};
