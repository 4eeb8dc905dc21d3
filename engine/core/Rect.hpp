/*
 * Keeps a rectangle as a corner and a size and computes the far edges when asked. Union and
 * Bounding work on edges and go through MinMax to turn them back into a size.
 */
#pragma once
#include "engine/core/Vec2.hpp"

namespace engine {

/// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 size() const { return {width, height}; }
    // The far edges are outside, so a point on the border of two adjoining rectangles belongs to
    // one of them: with x 0 and width 2, p.x = 2 is out.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that only touch along an edge do not overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    /// Smallest rectangle holding both.
    constexpr Rect Union(const Rect& o) const {
        // An empty rectangle still counts by its corner: {0, 0, 0, 0} joined with {5, 5, 1, 1}
        // gives {0, 0, 6, 6}.
        float x0 = x < o.x ? x : o.x, y0 = y < o.y ? y : o.y;
        float x1 = xMax() > o.xMax() ? xMax() : o.xMax(), y1 = yMax() > o.yMax() ? yMax() : o.yMax();
        return MinMax(x0, y0, x1, y1);
    }
    /// Smallest rectangle holding the points (empty at the origin for none).
    static constexpr Rect Bounding(const Vec2* points, int count) {
        if (count <= 0) return {};
        float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
        for (int i = 1; i < count; ++i) {
            const Vec2& p = points[i];
            x0 = p.x < x0 ? p.x : x0;
            x1 = p.x > x1 ? p.x : x1;
            y0 = p.y < y0 ? p.y : y0;
            y1 = p.y > y1 ? p.y : y1;
        }
        // Points on one horizontal or vertical line give a zero height or width, and Contains is
        // then false everywhere.
        return MinMax(x0, y0, x1, y1);
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
