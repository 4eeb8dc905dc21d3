#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine::ui {
class Image;
}

/// The low-health overlay: while shown it pulses and the low-health loop plays; it hides itself
/// once a check finds the player at 30 % of its hit points or more.
class BloodScreen final : public engine::Behaviour {
public:
    static constexpr float kLowHealth = 0.3f;

    void OnEnable() override;
    void OnDisable() override;

    engine::ui::Image* img = nullptr;

private:
    engine::Routine Show();
};
