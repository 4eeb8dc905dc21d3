#pragma once
#include <vector>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

/// A pooled effect that only draws (a hit spark, landing dust, a burst, block sparks, fragments,
/// the charge-ready burst, a healing glow): particle bursts that start over each time the copy
/// comes into play, after which the copy returns to the pool. It moves no transform and draws
/// from the particles' own random sequence, so the game's state is the same with or without it.
class EffectBurst final : public engine::Behaviour {
public:
    /// Dresses a template as the effect of pool kind `kind`; false when the kind has no look here.
    static bool Dress(engine::GameObject& root, int kind);

    /// Scaled seconds from activation to the return to the pool: the longest particle's end.
    float lifeSeconds = 1.0f;
    /// The first burst takes the colour of the stage's floor when it starts (dust).
    bool floorColoured = false;
    /// The bursts, back to front. Not owned.
    std::vector<engine::ParticleSystem*> systems;

    void OnEnable() override;

private:
    engine::Routine IE_Live();
    engine::Coroutine CO_Live;
};
