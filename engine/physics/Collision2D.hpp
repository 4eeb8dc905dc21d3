#pragma once
#include "engine/core/Vec2.hpp"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// One point of a solid contact, in world units.
struct ContactPoint2D {
    Vec2 point;
    /// Unit normal pointing from the other collider towards the receiving one.
    Vec2 normal;
    /// Negative while the shapes overlap.
    float separation = 0.0f;
};

/// A solid contact as one side sees it. Built for one call of a collision hook and valid only
/// during it: copy what you need, keep no pointer to it.
struct Collision2D {
    static constexpr int kMaxContacts = 2;

    /// The other collider and its body (null for a collider without a body).
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    /// The receiving collider and its body.
    Collider2D* ownCollider = nullptr;
    Rigidbody2D* ownRigidbody = nullptr;
    /// Other body's velocity minus the own body's, world units per second. On enter it is the
    /// velocity of impact, taken before the solver resolved it (a body landing at 12 on a floor
    /// sees y = +12); on stay and exit it is taken after the step.
    Vec2 relativeVelocity;
    /// Unit normal from the other collider towards the receiving one (resting on a floor: (0, 1)).
    Vec2 normal;
    /// 0 on exit.
    int contactCount = 0;
    ContactPoint2D contacts[kMaxContacts];

    /// The other collider's object and transform.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
