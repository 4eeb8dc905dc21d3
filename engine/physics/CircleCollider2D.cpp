/*
 * Turns a local circle into body-frame geometry, which stays a circle under any scale.
 */
#include "engine/physics/CircleCollider2D.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    MarkShapeDirty();
}

void CircleCollider2D::MakeGeometry(const Transform::Affine& m, Geometry& out) const {
    float sx = Vec2{m.a, m.b}.magnitude(), sy = Vec2{m.c, m.d}.magnitude();
    out.kind = Geometry::Kind::Circle;
    out.center = m.Apply(offset());
    // Radius 0.5 under scale (2, 3) gives 1.5; the fabs keeps a negative radius usable.
    out.radius = std::fabs(radius_) * std::max(sx, sy);
    out.points.clear();
}

}  // namespace engine
