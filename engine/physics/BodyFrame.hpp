#pragma once
// Internal to engine/physics: how a transform's world matrix maps onto a rigid Box2D frame.
#include <cmath>

#include "engine/core/Vec2.hpp"
#include "engine/scene/Transform.hpp"

namespace engine::physics_detail {

/// Angle in radians of a world matrix as drawn. A mirrored frame takes the angle of its up axis,
/// so that a fighter facing left and one facing right turn the same way.
inline float FrameAngle(const Transform::Affine& m) {
    float det = m.a * m.d - m.b * m.c;
    return det >= 0.0f ? std::atan2(m.b, m.a) : std::atan2(-m.c, m.d);
}

inline bool IsMirrored(const Transform::Affine& m) { return m.a * m.d - m.b * m.c < 0.0f; }

/// The map from world space into the frame of a body at position p turned by angle radians.
inline Transform::Affine InverseFrame(Vec2 p, float angle) {
    float cs = std::cos(angle), sn = std::sin(angle);
    Transform::Affine r{cs, -sn, sn, cs, 0.0f, 0.0f};
    r.tx = -(cs * p.x + sn * p.y);
    r.ty = -(-sn * p.x + cs * p.y);
    return r;
}

/// angle moved by the smallest turn that reaches target modulo a full turn (radians).
inline float ContinueAngle(float angle, float target) {
    constexpr float kTwoPi = 6.28318530718f;
    return angle + std::remainder(target - angle, kTwoPi);
}

}  // namespace engine::physics_detail
