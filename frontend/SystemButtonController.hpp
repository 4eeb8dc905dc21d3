#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

/// The back key: quits on a second press on the title within a second of real time, closes the
/// panels, pauses a running stage and leaves the end screens. The game manager switches it on at
/// the end of its start-up.
class SystemButtonController final : public engine::Behaviour {
public:
    /// Real seconds within which a second press on the title quits.
    static constexpr float kQuitWindowSeconds = 1.0f;

    /// Presses on the title within the current window.
    int countOfTouchedBackButton = 0;

    void Update() override;
    /// The back key's action for the screen that is open.
    void Pushed();

private:
    engine::Routine IE_TouchedBackButtonCount();
};
