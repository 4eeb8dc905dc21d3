#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"

/// Plays the sound of a hard landing (a solid contact at least relativeVelocity fast) by kind:
/// the mystery box, the heal generator, or the shock stun trap, which also raises a dust puff.
class OnlyColliderTouched final : public engine::Behaviour {
public:
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

    std::string kind;
    /// World units per second.
    float relativeVelocity = 0.0f;
};
