#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Transform;
}

/// A spaceship falling in flames across the sky, again and again; its size and speed vary
/// together with rnd.
class BG_FallingSpaceShip final : public engine::Behaviour {
public:
    void Start() override;
    void Init();

    engine::Transform* tf = nullptr;
    float rnd = 1.0f;
    /// Seconds before the first fall (set with the scene).
    int startTime = 0;
    float angle = 0.0f;
    engine::Vec3 vel;

private:
    void PlaySound();
    engine::Routine IE_Move();
};
