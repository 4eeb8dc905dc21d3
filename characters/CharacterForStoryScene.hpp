#pragma once
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class SpriteRenderer;
}

/// A figure of the story scenes: its colour and the body-part sprites it tints.
class CharacterForStoryScene final : public engine::Behaviour {
public:
    engine::Color characterColor = engine::Color::white();
    /// Not owned.
    std::vector<engine::SpriteRenderer*> SR_BodyPartForColorList;
};
