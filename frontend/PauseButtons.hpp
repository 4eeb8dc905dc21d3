#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine
class GM;

namespace PauseButtons {
// The in-play pause button (top right) and the resume and return-to-title buttons of a paused
// stage, all hidden until the game manager shows them.
void Build(engine::Scene& scene, engine::Transform* canvas, GM& gm);
}  // namespace PauseButtons
