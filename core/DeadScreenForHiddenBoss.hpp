#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

/// The death screen of the hidden stages: a revive offer while the run has one left and a
/// video is ready, else the end of the battle. Lives on the screen object.
/// Declared here for every folder; defined in root/, as it drives the other folders.
class DeadScreenForHiddenBoss final : public engine::Behaviour {
public:
    /// Runs the backdrop fade and chooses the message; activates the screen object.
    void Show();
    /// Closes the screen.
    void BTN_Exit();

    // Scene references, not owned.
    engine::ui::Text* TXT_DoYouWantToContinue = nullptr;
    engine::ui::RectTransform* TF_TXT_DoYouWantToContinue = nullptr;
    engine::ui::Image* IMG_Background = nullptr;

private:
    engine::Routine IE_Background();
    engine::Coroutine CO_Background;
};
