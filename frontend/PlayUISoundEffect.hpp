#pragma once
#include "engine/scene/Behaviour.hpp"
#include "engine/ui/PointerEvents.hpp"

/// Plays interface sound numberOfSound when a pointer is released over its UI element.
class PlayUISoundEffect final : public engine::Behaviour, public engine::ui::IPointerUpHandler {
public:
    void OnPointerUp(const engine::ui::PointerEventData& e) override;

    int numberOfSound = 0;
};
