#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

/// The ground every stage stands on: a solid collider tagged "Floor" on the floor layer whose
/// top is y = 0 across the whole play field (the background draws it).
struct StageFloor final {
    /// Half the floor's width; wider than any arena and any view the camera reaches.
    static constexpr float kHalfWidth = 1000.0f;
    static constexpr float kThickness = 10.0f;

    static engine::GameObject* Build(engine::Scene& scene);
};
