#pragma once
#include <vector>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// Pool kind 91: a warning line or circle shown for a time where an attack is about to land.
class JustShowTheAttackZone final : public engine::Behaviour {
public:
    engine::GameObject* go = nullptr;
    engine::Transform* tf = nullptr;
    /// Turns the line about the start point.
    engine::Transform* TF_Rotator = nullptr;
    engine::Transform* TF_StartPosition = nullptr;
    engine::SpriteRenderer* SR_Line = nullptr;
    engine::SpriteRenderer* SR_Circle = nullptr;
    engine::Coroutine co;

    /// Adds the rotator, the line and the circle to a pool template.
    static void Dress(engine::GameObject& root);
    void Awake() override;

    /// data: [shape (0 line, 1 circle), time in scaled seconds, then the shape's values].
    void Init(std::vector<float> data);
    /// angle in degrees about the start point.
    void SetLine(float width, float height, float startPosition, float angle);
    void SetCircle(float size);

private:
    engine::Routine IE_Timer(float time);
};
