#pragma once
#include "engine/core/Vec2.hpp"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

/// The one homing rule of the steering balls and missiles. Both terms scale with the length of
/// the physics step h (0.02 s x the time scale), so slow motion slows the turn and the flight
/// alike.
class HomingSteer final {
public:
    /// Turns tf toward aim by the fraction h x turnRate of the remaining angle (at most all of it,
    /// so it never overshoots), then sets the velocity to the new facing x h x speed x factor.
    static void Toward(engine::Transform& tf, engine::Rigidbody2D& rb, engine::Vec2 aim, float turnRate, float speed,
                       float factor = 1.0f);
    /// The same step without a target: the facing is kept.
    static void Straight(engine::Transform& tf, engine::Rigidbody2D& rb, float speed, float factor = 1.0f);
    /// Sets the rotation exactly to the direction of v (kept when v is zero).
    static void FaceAlong(engine::Transform& tf, engine::Vec2 v);
    /// The angle of v in degrees, 0 for a zero vector.
    static float AngleOf(engine::Vec2 v);
    /// The unit vector of an angle in degrees.
    static engine::Vec2 Direction(float degrees);
};
