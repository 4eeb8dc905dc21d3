#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

/// The two screen health bars on the in-play HUD: the player's top left, the boss's bottom centre.
namespace HealthBars {
void Build(engine::Scene& scene, engine::Transform* hud);
}
