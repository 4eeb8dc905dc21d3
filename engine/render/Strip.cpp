/*
 * Widens a line of points into a ribbon inside the item the caller has open. Repeated points are
 * dropped first, so each segment has a usable direction; then each point gets a vertex on either
 * side along its mitre, and neighbouring pairs are joined by two triangles.
 */
#include "engine/render/Strip.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }
}  // namespace

void AppendStrip(DrawList& list, const std::vector<StripPoint>& in, bool loop) {
    // Kept per thread so its capacity is reused between calls.
    thread_local std::vector<StripPoint> pts;
    pts.clear();
    for (const StripPoint& p : in) {
        if (pts.empty() || (p.position - pts.back().position).sqrMagnitude() > 1e-10f) pts.push_back(p);
    }
    if (loop && pts.size() > 2 && (pts.front().position - pts.back().position).sqrMagnitude() > 1e-10f) {
        // Repeating the first point draws the closing segment and lets t run on to 1 there.
        pts.push_back(pts.front());
    }
    const size_t n = pts.size();
    if (n < 2) return;
    const uint32_t base = list.localVertexCount();
    DrawVertex* v = list.AddVertices(static_cast<uint32_t>(n * 2));
    const bool closed = loop && n > 3;
    for (size_t i = 0; i < n; ++i) {
        Vec2 dPrev, dNext;
        if (i > 0) dPrev = (pts[i].position - pts[i - 1].position).normalized();
        if (i + 1 < n) dNext = (pts[i + 1].position - pts[i].position).normalized();
        // Both ends of a closed ribbon use the last and first segments' directions, so their
        // mitres agree and the seam meets.
        if (closed && (i == 0 || i + 1 == n)) {
            dPrev = (pts[n - 1].position - pts[n - 2].position).normalized();
            dNext = (pts[1].position - pts[0].position).normalized();
        }
        if (i == 0 && !closed) dPrev = dNext;
        if (i + 1 == n && !closed) dNext = dPrev;
        Vec2 normal = Perp(dPrev);
        Vec2 miter = Perp((dPrev + dNext).normalized());
        float scale = 1.0f;
        float dot = Vec2::Dot(miter, normal);
        if (miter.sqrMagnitude() < 0.5f) {
            miter = normal;  // a full turn back: no mitre
        } else {
            // Lengthening the mitre keeps the ribbon's width through a bend: a right-angle turn
            // has dot 0.707 and scale 1.414. The cap takes hold for turns sharper than 120
            // degrees.
            scale = std::min(2.0f, 1.0f / std::max(dot, 1e-3f));
        }
        Vec2 off = miter * (pts[i].width * 0.5f * scale);
        Vec2 a = pts[i].position + off, b = pts[i].position - off;
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        v[2 * i] = {a.x, a.y, 255, 255, 255, 255, t, 0.0f};
        v[2 * i + 1] = {b.x, b.y, 255, 255, 255, 255, t, 1.0f};
        DrawList::SetColor(v[2 * i], pts[i].color);
        DrawList::SetColor(v[2 * i + 1], pts[i].color);
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        uint32_t a = base + static_cast<uint32_t>(2 * i);
        list.AddTriangle(a, a + 1, a + 3);
        list.AddTriangle(a, a + 3, a + 2);
    }
}

}  // namespace engine
