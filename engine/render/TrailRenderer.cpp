/*
 * Records an object's path as timed points and draws it as a ribbon. Submit calls Sample first,
 * which expires old points, moves the head and may store a new point; the points then go to
 * AppendStrip from oldest to newest, ending at the live head while emitting.
 */
#include "engine/render/TrailRenderer.hpp"

#include <vector>

#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Strip.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

void TrailRenderer::Sample() {
    const double now = Time::time;
    if (time <= 0.0f) {
        points_.clear();
        hasHead_ = false;
        return;
    }
    while (!points_.empty() && now - points_.front().time >= time) points_.pop_front();
    head_ = transform()->position().xy();
    hasHead_ = true;
    if (!emitting) return;
    if (points_.empty() || Vec2::Distance(points_.back().position, head_) >= minVertexDistance) {
        // Appending in time order keeps the oldest point at the front, where expiry removes it.
        points_.push_back({head_, now});
    }
}

float TrailRenderer::Length() const {
    float len = 0.0f;
    for (size_t i = 1; i < points_.size(); ++i) len += Vec2::Distance(points_[i - 1].position, points_[i].position);
    if (hasHead_ && emitting && !points_.empty()) len += Vec2::Distance(points_.back().position, head_);
    return len;
}

void TrailRenderer::Submit(DrawList& list, const RenderContext& /*ctx*/) {
    Sample();
    // A time of 0 or less has emptied the points in Sample, so the division by time below is never
    // reached.
    if (points_.empty() || widthMultiplier <= 0.0f) return;
    thread_local std::vector<StripPoint> pts;
    pts.clear();
    const double now = Time::time;
    auto add = [&](Vec2 p, double t) {
        float age = Mathf::Clamp01(static_cast<float>((now - t) / time));  // 0 at the head, 1 at the tail
        // With time 0.3, a point 0.15 seconds old has age 0.5 and is halfway between the start and
        // end widths.
        pts.push_back({p, Mathf::LerpUnclamped(startWidth, endWidth, age) * widthMultiplier,
                       Color::Lerp(startColor, endColor, age)});
    };
    for (const Point& p : points_) add(p.position, p.time);
    if (emitting) add(head_, now);
    if (pts.size() < 2) return;
    DrawItem item = MakeItem(DrawKind::Trail, transform()->position().z);
    item.blend = blend;
    list.BeginItem(item);
    AppendStrip(list, pts);
    list.EndItem();
}

}  // namespace engine
