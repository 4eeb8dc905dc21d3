#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class ParticleSystem;
class Scene;
class Transform;
}  // namespace engine

/// A test object of the ground impacts: once its scene runs it steps 3 units to the right along
/// the ground every 0.1 s and bursts its rock dust there, for ever. No code of the game creates
/// it and no pool holds it; the runner's developer stage puts one on the field.
class GroundCracks final : public engine::Behaviour {
public:
    /// A new one on the ground at x, its dust ready; it starts stepping with its first frame.
    static GroundCracks* Create(engine::Scene& scene, float x);

    void Start() override;

    engine::Transform* tf = nullptr;
    engine::ParticleSystem* ps = nullptr;

private:
    engine::Routine IE_Test();
};
