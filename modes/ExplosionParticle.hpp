#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

/// Pool kind 6: the dust an explosion raises on the ground, tinted like the floor; it ends
/// itself after 5 scaled seconds.
class ExplosionParticle final : public engine::Behaviour {
public:
    /// Adds the dust's particle system and behaviour to a pool template.
    static void Dress(engine::GameObject& root);

    void OnEnable() override;

    engine::ParticleSystem* ps = nullptr;

private:
    engine::Routine IE_End();
};
