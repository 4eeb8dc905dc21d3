/*
 * Turns and drives homing projectiles through their rotation and velocity, and holds no state of
 * its own. Toward changes the facing and then relies on Straight, which takes the velocity from
 * that facing, so a projectile launched by velocity needs FaceAlong before its first step.
 */
#include "weapons/HomingSteer.hpp"

#include <cmath>

#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"

void HomingSteer::Toward(engine::Transform& tf, engine::Rigidbody2D& rb, engine::Vec2 aim, float turnRate, float speed,
                         float factor) {
    float h = engine::Time::fixedDeltaTime;
    float wanted = AngleOf(aim - tf.position().xy());
    // With h = 0.02 and a turn rate of 10, a fifth of the remaining angle goes at each step: 90
    // degrees off becomes 72, then 57.6.
    tf.SetRotation(engine::Mathf::LerpAngle(tf.rotation(), wanted, h * turnRate));
    Straight(tf, rb, speed, factor);
}

void HomingSteer::Straight(engine::Transform& tf, engine::Rigidbody2D& rb, float speed, float factor) {
    rb.SetVelocity(tf.right() * (engine::Time::fixedDeltaTime * speed * factor));
}

void HomingSteer::FaceAlong(engine::Transform& tf, engine::Vec2 v) {
    // AngleOf gives 0 for a zero vector, so without this test a resting object would swing round
    // to 0 degrees.
    if (v.x == 0.0f && v.y == 0.0f) return;
    tf.SetRotation(AngleOf(v));
}

float HomingSteer::AngleOf(engine::Vec2 v) {
    if (v.x == 0.0f && v.y == 0.0f) return 0.0f;
    return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
}

engine::Vec2 HomingSteer::Direction(float degrees) {
    float r = degrees * engine::Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}
