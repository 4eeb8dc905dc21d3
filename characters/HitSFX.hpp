#pragma once
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

/// Plays its sound when the object that carries it lands hard in view.
class HitSFX final : public engine::Behaviour {
public:
    /// Impact speed above which it sounds, world units per second.
    static constexpr float kImpactSpeed = 5.0f;

    /// Set by the template. Not owned.
    engine::Transform* tf = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    int sfxNumber = 0;
    int played = 0;

    void OnCollisionEnter2D(const engine::Collision2D& c) override;
};
