#pragma once
#include <array>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Animator;
class Scene;
class Transform;
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace engine

/// The demonstrations' virtual finger: it shows a tap or a swipe on the canvas and hands the
/// same touch to the player's input, so the fighter does what the finger shows. Its routines
/// step on physics steps; it lives on the demonstration's overlay and stops when that hides.
class FingerControllerForTutorial final : public engine::Behaviour {
public:
    /// Canvas units the swipe toward a target spans (its release point lies this far out).
    static constexpr float kSwipeLength = 300.0f;
    /// World height above the player's feet a swipe toward a target starts from.
    static constexpr float kSwipeFromAbove = 2.0f;

    /// Scene references (built by Build); not owned, may be null.
    engine::ui::RectTransform* Rect_FingerForTutorial = nullptr;
    /// [0] the swipe's start, [1] its moving end.
    std::array<engine::ui::RectTransform*, 2> Rect_CircleList{};
    engine::ui::RectTransform* Rect_Rectangle = nullptr;
    engine::ui::RectTransform* Rect_FingerTapEffectForTutorial = nullptr;
    engine::Animator* AT_FingerTapEffectForTutorial = nullptr;

    /// [0] touch-down, [1] release; world units and canvas units (centred on the screen).
    std::array<engine::Vec2, 2> touchWorldPos{};
    std::array<engine::Vec2, 2> touchCanvasPos{};

    engine::Coroutine CO_FingerControl;
    engine::Coroutine CO_ShowDragEffect;
    /// The trail bar's length (canvas units) and angle (degrees).
    float dist = 0.0f;
    float angle = 0.0f;

    /// The finger, its circles, bar and ripple under parent (the overlay, which carries the finger).
    static FingerControllerForTutorial* Build(engine::Scene& scene, engine::ui::RectTransform& parent);

    void OnEnable() override;

    /// canvasToWorld: the points are canvas points and the world points are derived; else the reverse.
    void SetTouchPos(bool canvasToWorld, engine::Vec2 touchDownPos, engine::Vec2 touchUpPos);
    void Tap();
    void Swipe();
    void TapTheClosestEnemy();
    void SwipeToTheClosestEnemy();
    void SwipeToTheThrowingBlade();
    void SwipeToTheTarget(engine::Vec2 targetPos);
    void StopCO();

    bool fingerShown() const;

private:
    /// A swipe from above the player toward a world point (canvas points -v/2 to v).
    void AdjustVectors(engine::Vec2 targetPos);
    engine::Routine IE_Tap();
    engine::Routine IE_Swipe();
    engine::Routine IE_ShowDragEffect();
    void HideTrail();
};
