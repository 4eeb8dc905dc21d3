#pragma once
#include "engine/scene/Behaviour.hpp"

namespace engine::ui {
class Text;
}

/// Translates the scene text of the UI text on its object once, when it starts.
class OnlyTextChangeForLanguage final : public engine::Behaviour {
public:
    /// The text it translated; not owned.
    engine::ui::Text* tm = nullptr;

    void Start() override;
};
