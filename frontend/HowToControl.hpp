#pragma once
#include <string>

#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class Scene;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

/// The first-play hint on a how-to panel: a short text and a finger marker over the point to
/// touch. A tap anywhere on the panel closes it; whoever opened it watches it close.
class HowToControl final : public engine::Behaviour {
public:
    engine::ui::Text* TXT_HowTo = nullptr;
    engine::ui::RectTransform* TF_Finger = nullptr;

    /// Builds the hint's text, marker and closing tap onto a panel that fills its canvas.
    static HowToControl* Build(engine::Scene& scene, engine::ui::RectTransform& panel);

    /// x, y: the world point to touch.
    void ShowHowToAttack(float x, float y);
    /// pos: the world point of the weapon to take.
    void ShowHowToGetWeapon(engine::Vec2 pos);

    const std::string& text() const;
    engine::Vec2 fingerPosition() const;
};
