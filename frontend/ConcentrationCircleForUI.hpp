#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine::ui {
class Image;
}

/// The attention ring over a title button: one pulse per Show, after any open new-item popup.
class ConcentrationCircleForUI final : public engine::Behaviour {
public:
    /// The ring; its alpha is 1 once it played and 0 while its object is off. Not owned.
    engine::ui::Image* IMG_ConcentrationCircleForUI = nullptr;
    /// Real seconds of one pulse.
    static constexpr float kPulseSeconds = 0.9f;
    int plays = 0;

    void Show();
    void OnDisable() override;

private:
    engine::Routine IE_Show();
    engine::Routine IE_Pulse();
    engine::Coroutine CO_Pulse;
};
