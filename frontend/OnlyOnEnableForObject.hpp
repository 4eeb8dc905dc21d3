#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

/// Hides its own object deActiveTimer scaled seconds after each showing (1 s when it is 0).
class OnlyOnEnableForObject final : public engine::Behaviour {
public:
    void OnEnable() override;

    float deActiveTimer = 0.0f;

private:
    engine::Routine IE_Timer();
};
