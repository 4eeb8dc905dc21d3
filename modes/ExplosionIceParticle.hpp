#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

/// Pool kind 42: the burst of rubble a broken rock throws, in the sprites and sizes of the
/// current area; it ends itself after 5 scaled seconds.
class ExplosionIceParticle final : public engine::Behaviour {
public:
    /// Sprite slots of the burst's texture sheet; every rubble list holds at least this many.
    static constexpr int kSheetSlots = 3;

    /// Adds the burst's particle system and behaviour to a pool template.
    static void Dress(engine::GameObject& root);

    void OnEnable() override;

    engine::ParticleSystem* ps = nullptr;

private:
    engine::Routine IE_End();
};
