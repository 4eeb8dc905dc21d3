#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

/// The player's charge gauge on the in-play HUD, under the player's bar, with its three states.
namespace ChargeGauge {
void Build(engine::Scene& scene, engine::Transform* hud);
}
