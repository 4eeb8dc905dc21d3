#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

/// A panel whose button becomes tappable timer real seconds after the panel is shown (and shows
/// GO_afterDoneTimer then); the button's DeActive hides the panel. The button starts untappable.
class OnlyDeActiveForButton final : public engine::Behaviour {
public:
    void OnEnable() override;
    /// The button's action.
    void DeActive();

    engine::ui::Button* btn = nullptr;
    int timer = 0;
    engine::GameObject* GO_afterDoneTimer = nullptr;

private:
    engine::Routine IE_Timer();
};
