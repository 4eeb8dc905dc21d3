#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

/// Pool kind 26: an arrow at the screen edge announcing an arrival: red at the left or right
/// edge before an area boss walks in, small at the top in the cape colour of a fighter dropping
/// from the sky. Its arrow lives on the HUD canvas and is shown while the copy runs.
class HUD_OutOfScreenTheTarget final : public engine::Behaviour {
public:
    /// Where a finished arrow is parked on the canvas.
    static constexpr engine::Vec2 kParked{0.0f, -9999.0f};

    /// Adds the behaviour to a pool template and its arrow to the HUD canvas.
    static void Dress(engine::GameObject& root);

    void Awake() override;
    void OnDisable() override;
    /// isSpawnFromTheSky 0: side arrow; 1: top arrow; any other value starts nothing.
    void Init(float posX, int isSpawnFromTheSky, float time, int cloakNumber);

    engine::ui::RectTransform* tf = nullptr;
    engine::ui::Image* IMG_Arrow = nullptr;
    engine::Vec2 newPos;
    engine::Vec2 canvasSizeDelta;

private:
    engine::Routine IE_ShowOnlyLeftOrRight(float posX, float time);
    engine::Routine IE_ShowXposOnTheUpScreenEdge(float posX, float time, int cloakNumber);
    void End();
    void Place(engine::Vec2 pos, engine::Vec2 scale, float rotation);
};
