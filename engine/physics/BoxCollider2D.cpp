/*
 * Turns a local box into body-frame geometry: a rotated box where the matrix keeps its corners
 * square, else four corner points.
 */
#include "engine/physics/BoxCollider2D.hpp"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    MarkShapeDirty();
}

void BoxCollider2D::MakeGeometry(const Transform::Affine& m, Geometry& out) const {
    Vec2 col0{m.a, m.b}, col1{m.c, m.d};
    float sx = col0.magnitude(), sy = col1.magnitude();
    Vec2 half = size_ * 0.5f;
    out.center = m.Apply(offset());
    float det = std::fabs(m.a * m.d - m.b * m.c);
    // Dividing out the lengths makes this a test on the cosine between the axes. A child turned 45
    // degrees under a (2, 1) scale gives a dot of -1.5 against 2.5, so it is sheared.
    bool sheared = std::fabs(Vec2::Dot(col0, col1)) > 1e-4f * sx * sy;
    // A box with almost no area stays a Box, whose half sizes can be held at a minimum.
    if (!sheared || det * size_.x * size_.y < 1e-6f) {
        out.kind = Geometry::Kind::Box;
        out.halfSize = {std::fabs(half.x) * sx, std::fabs(half.y) * sy};
        out.angle = std::atan2(m.b, m.a);
        out.points.clear();
        return;
    }
    // A rotated child of a non-uniformly scaled parent: the box becomes a parallelogram.
    out.kind = Geometry::Kind::Polygon;
    out.points.resize(4);
    Vec2 o = offset();
    out.points[0] = m.Apply({o.x - half.x, o.y - half.y});
    out.points[1] = m.Apply({o.x + half.x, o.y - half.y});
    out.points[2] = m.Apply({o.x + half.x, o.y + half.y});
    out.points[3] = m.Apply({o.x - half.x, o.y + half.y});
}

}  // namespace engine
