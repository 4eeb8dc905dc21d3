#pragma once
#include "engine/core/Vec2.hpp"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

/// Shared state of one enemy returning blade (one per pooled copy).
struct ThrowingBladeForEnemiesData {
    bool ON = false;
    bool Returning = false;
    bool ReadyForBounceKick = false;
    bool ThrowingBladeBounceKickMotion = false;
    /// Unit vector.
    engine::Vec2 ThrowingBladeBounceVel;
    /// The blade's transform and body. Not owned.
    engine::Transform* TF = nullptr;
    engine::Rigidbody2D* RB = nullptr;
};
