#pragma once

namespace engine {

/// Surface of a solid collider (triggers ignore it). Box2D mixes two surfaces per contact:
/// friction by geometric mean, bounciness by the larger of the two.
struct PhysicsMaterial2D {
    /// Coulomb friction coefficient, usually 0..1.
    float friction = 0.4f;
    /// Restitution: 0 stops dead, 1 bounces back at the impact speed.
    float bounciness = 0.0f;

    bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace engine
