#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Transform;
}

/// A rocket rising from behind the horizon, again after a short pause.
class BG_Roket final : public engine::Behaviour {
public:
    void Start() override;
    void Init();

    engine::Transform* tf = nullptr;
    float rnd = 1.0f;
    int startTime = 0;

private:
    engine::Routine IE_Move();
};
