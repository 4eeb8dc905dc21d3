#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

/// A ship crossing the sky from left to right, a new ship of random kind and size each time.
class BG_FlyingSpaceShip final : public engine::Behaviour {
public:
    void Start() override;
    void Init();

    engine::Transform* tf = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    float rnd = 1.0f;
    int startTime = 0;
    float angle = 0.0f;
    engine::Vec3 vel;

private:
    engine::Routine IE_Move();
};
