#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 4: a grenade's fireball. It swells and fades, then ends itself.
class ExplosionEffect2 final : public engine::Behaviour {
public:
    /// Scaled seconds of the burst.
    static constexpr float kLife = 0.5f;

    /// Adds the fireball's sprite renderer and behaviour to a pool template.
    static void Dress(engine::GameObject& root);

    void OnEnable() override;

    engine::SpriteRenderer* sr = nullptr;

private:
    engine::Routine IE_Show();
};
