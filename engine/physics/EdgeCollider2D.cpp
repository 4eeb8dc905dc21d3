/*
 * Holds a polyline and maps it into the body's frame on request, choosing between reshape and
 * rebuild when its points change.
 */
#include "engine/physics/EdgeCollider2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    if (points.size() < 2) {
        Log::Error("EdgeCollider2D on '", gameObject() ? gameObject()->name() : std::string("?"),
                   "' needs at least two points; kept the old ones");
        return;
    }
    if (points == points_) return;
    // Compared before the move below replaces the old points.
    bool sameCount = points.size() == points_.size();
    points_ = std::move(points);
    if (sameCount)
        MarkShapeDirty();
    else
        Rebuild();
}

void EdgeCollider2D::MakeGeometry(const Transform::Affine& m, Geometry& out) const {
    out.kind = Geometry::Kind::Edges;
    out.points.resize(points_.size());
    Vec2 o = offset();
    // The offset is added before mapping, so it is scaled too: point 0.5 with offset 1 under a
    // scale of 2 lands at 3.
    for (size_t i = 0; i < points_.size(); ++i) out.points[i] = m.Apply(points_[i] + o);
}

}  // namespace engine
