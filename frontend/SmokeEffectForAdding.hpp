#pragma once
#include <vector>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

/// Pool kind 104: smoke that rides on another object until the pool takes it back, or until that
/// object is switched off.
class SmokeEffectForAdding final : public engine::Behaviour {
public:
    /// Start size of a puff before the spawn's multiplier (world units).
    static constexpr float kBaseSizeMin = 0.4f;
    static constexpr float kBaseSizeMax = 0.9f;

    /// Adds the behaviour and its particle system (on the child "PS") to a pool template.
    static void Dress(engine::GameObject& root);

    void Awake() override;
    /// Also when what it rides on is switched off: the copy goes back to its pool row.
    void OnDisable() override;
    /// data: {x offset, y offset, start-size multiplier}.
    void Init(engine::Transform* TF_Parent, std::vector<float> data);

    engine::Transform* tf = nullptr;
    engine::Transform* TF_PS = nullptr;
    engine::ParticleSystem* ps = nullptr;

private:
    /// The pool row's parent, where the copy waits between uses.
    engine::Transform* home_ = nullptr;
};
