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

/// The first-play hint on a how-to panel: a caption and a finger over a world point. Pressing
/// the finger performs the move there, as a real tap would, and closes the panel; a tap beside
/// it only closes the panel. Whoever opened the panel watches it close.
class HowToControl final : public engine::Behaviour {
public:
    engine::ui::Text* TXT_HowToControl = nullptr;
    engine::ui::RectTransform* TF_FingerPositionController = nullptr;
    /// World units.
    engine::Vec2 targetPosition{};

    /// Builds the hint's caption and finger button onto a panel that fills its canvas.
    static HowToControl* Build(engine::Scene& scene, engine::ui::RectTransform& panel);

    /// x, y: the enemy's centre.
    void ShowHowToAttack(float x, float y);
    void ShowHowToAvoid();
    /// pos: the world point of the weapon to take.
    void ShowHowToGetWeapon(engine::Vec2 pos);
    /// The finger's button.
    void PushedFingerImage();
    /// 0.75 of the screen's width from the camera, away from the player, at height 10.
    void SetAvoidPosition();

    const std::string& text() const;
    engine::Vec2 fingerPosition() const;

private:
    void Point(const char* caption, engine::Vec2 target);
};
