#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

/// The ground every stage stands on: a solid collider tagged "Floor" on the floor layer whose
/// top is y = 0. It rides on the background's floor strip, which wraps with the camera, so the
/// ground is endless like the strip that draws it: no fighter reaches its end.
struct StageFloor final {
    /// Half the floor's width, around the strip: far wider than the view and the strip's wrap.
    static constexpr float kHalfWidth = 1000.0f;
    static constexpr float kThickness = 10.0f;

    static engine::GameObject* Build(engine::Scene& scene, engine::Transform* strip);
};
