#pragma once
#include "engine/core/Color.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

/// Pool kind 5: the crack a heavy impact leaves on the ground. Activating a copy does
/// everything: one of four pictures, mirrored one time in two, shown 3 s and faded in 0.5 s.
class GroundCrack final : public engine::Behaviour {
public:
    static constexpr float kShows = 3.0f;
    static constexpr int kPictures = 4;

    /// Adds the crack's sprite renderer and behaviour to a pool template.
    static void Dress(engine::GameObject& root);

    void OnEnable() override;

    engine::SpriteRenderer* sr = nullptr;
    /// The picture's colour as found at activation.
    engine::Color c = engine::Color::white();

private:
    engine::Routine IE_Show();
};
