#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Transform;
}

/// Spins TF_Rotator by rotationSpeed degrees every 0.02 real seconds while shown, pause or not.
class OnlyObjectRotator final : public engine::Behaviour {
public:
    void OnEnable() override;

    engine::Transform* TF_Rotator = nullptr;
    /// Degrees per step.
    float rotationSpeed = 0.0f;
    engine::Coroutine co;

private:
    engine::Routine IE_Rotate();
};
