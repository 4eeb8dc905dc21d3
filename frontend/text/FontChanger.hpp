#pragma once
#include <optional>
#include <string>

#include "engine/scene/Behaviour.hpp"

/// Gives the UI text on its object the Korean or Japanese font when the device speaks one.
class FontChanger final : public engine::Behaviour {
public:
    /// The font taken for the language; none for the other languages.
    std::optional<std::string> font;

    void Start() override;
};
