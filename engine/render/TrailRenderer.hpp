#pragma once
#include <deque>

#include "engine/core/Color.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

/// A ribbon behind a moving object: its positions of the last `time` scaled seconds, sampled
/// when the frame is drawn, wide and startColor at the object, endWidth and endColor at the tail.
class TrailRenderer final : public Renderer {
public:
    /// Scaled seconds a point lives; 0 or less shows no trail and drops the points.
    float time = 0.3f;
    /// Full widths in world units, times widthMultiplier (0 hides the trail but keeps sampling).
    float startWidth = 0.5f;
    float endWidth = 0.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color(1, 1, 1, 0);
    /// A new point is kept once the object has moved this far (world units) from the last one.
    float minVertexDistance = 0.1f;
    /// False stops adding points; the existing ones still age away.
    bool emitting = true;
    BlendMode blend = BlendMode::Alpha;

    /// Drops every point (a teleport that should leave no streak).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    /// World length of the trail from the tail to the object, as of the latest sample.
    float Length() const;

    void Submit(DrawList& list, const RenderContext& ctx) override;

private:
    void Sample();
    struct Point {
        Vec2 position;
        double time;
    };
    std::deque<Point> points_;
    Vec2 head_;
    bool hasHead_ = false;
};

}  // namespace engine
