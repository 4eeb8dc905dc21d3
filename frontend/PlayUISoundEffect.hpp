#pragma once
#include <string_view>

#include "engine/scene/Behaviour.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace engine {
class Scene;
}

/// Plays interface sound numberOfSound when a pointer is released over its UI element.
class PlayUISoundEffect final : public engine::Behaviour, public engine::ui::IPointerUpHandler {
public:
    void OnPointerUp(const engine::ui::PointerEventData& e) override;

    int numberOfSound = 0;

    /// Whether a button of that name closes something or goes back ("BTN_Close", "BTN_Exit",
    /// "BTN_ReturnToTheTitle", "BTN_NoThanks", ...): it gets the back sound, the others the click.
    static bool IsBackButton(std::string_view name);
    /// Gives every button of the scene, shown or not, its tap sound unless it has one.
    static void AttachToEveryButton(engine::Scene& scene);
};
