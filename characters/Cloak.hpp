#pragma once
#include <vector>

#include "core/VariousInfo.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class SpriteRenderer;
}

/// A fighter's cape: the sprites it is drawn with.
class Cloak final : public engine::Behaviour {
public:
    /// Not owned.
    std::vector<engine::SpriteRenderer*> srList;

    void ChangeColor(Color32 c);
};
