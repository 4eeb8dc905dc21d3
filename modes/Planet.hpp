#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Transform;
}

/// The planet in the sky, drifting slowly to and fro between x -15 and 10.
class Planet final : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    engine::Transform* tf = nullptr;
    engine::Vec3 orgPos;
    /// World units per 0.1 s.
    float speed = 0.01f;
    engine::Coroutine co;

private:
    engine::Routine IE_Drift();
};
