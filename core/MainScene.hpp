#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the game's main scene into scene: managers, pools, canvases. Nothing in it wakes
/// before the frame loop runs.
void BuildMainScene(engine::Scene& scene);

/// Registers the template of every pool kind as a prefab (idempotent).
void RegisterPoolPrefabs();

}  // namespace game
