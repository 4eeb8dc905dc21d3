/*
 * Turns a list of points into one strip item. Submit places each point in world space, gives it a
 * width and colour by its place in the list, and leaves the geometry to AppendStrip.
 */
#include "engine/render/LineRenderer.hpp"

#include "engine/render/Strip.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0) return;
    // Setting index 5 of an empty line makes six points, the first five default ones.
    if (static_cast<size_t>(index) >= positions.size()) positions.resize(static_cast<size_t>(index) + 1);
    positions[static_cast<size_t>(index)] = p;
}

void LineRenderer::Submit(DrawList& list, const RenderContext& /*ctx*/) {
    if (positions.size() < 2 || widthMultiplier <= 0.0f) return;
    thread_local std::vector<StripPoint> pts;
    pts.clear();
    const Transform::Affine& m = transform()->worldMatrix();
    const size_t n = positions.size();
    for (size_t i = 0; i < n; ++i) {
        // Runs by index, not by distance; the early return guarantees n - 1 is at least 1.
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        Vec2 p = useWorldSpace ? positions[i].xy() : m.Apply(positions[i].xy());
        pts.push_back(
            {p, (startWidth + (endWidth - startWidth) * t) * widthMultiplier, Color::Lerp(startColor, endColor, t)});
    }
    DrawItem item = MakeItem(DrawKind::Line, transform()->position().z);
    item.blend = blend;
    list.BeginItem(item);
    AppendStrip(list, pts, loop);
    list.EndItem();
}

}  // namespace engine
