#pragma once
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

/// On a fighter's body root: a falling ragdoll that lands hard cracks the ground.
class CenterBone final : public engine::Behaviour {
public:
    /// Vertical speed of impact above which the ground cracks, world units per second.
    static constexpr float kImpactSpeed = 6.0f;

    /// The body root's body and the rig's animator (set by the template). Not owned.
    engine::Rigidbody2D* rb = nullptr;
    engine::Animator* at = nullptr;
    /// Ground impacts shown so far.
    int impacts = 0;

    void OnCollisionEnter2D(const engine::Collision2D& c) override;
};
