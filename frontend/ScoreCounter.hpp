#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

/// The run's score, the combo text and the record banner at the top centre of the in-play HUD,
/// handed to the score counter (ComboText) and the screen hub.
namespace ScoreCounter {
void Build(engine::Scene& scene, engine::Transform* hud);
}
