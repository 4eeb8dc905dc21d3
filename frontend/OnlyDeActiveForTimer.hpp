#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
}

/// timer scaled seconds after each showing, hides go, or its own object when go is not set.
class OnlyDeActiveForTimer final : public engine::Behaviour {
public:
    void OnEnable() override;

    float timer = 0.0f;
    engine::GameObject* go = nullptr;

private:
    engine::Routine IE_Timer();
};
