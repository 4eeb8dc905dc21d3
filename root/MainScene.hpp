#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the first scene: the title object, which lives on, and the intro, which reports the
/// main scene loaded at its first check.
void BuildIntroScene(engine::Scene& scene);

/// Builds the game's main scene into scene: managers, pools, canvases. Nothing in it wakes
/// before the frame loop runs.
void BuildMainScene(engine::Scene& scene);

/// Registers the template of every pool kind as a prefab (idempotent).
void RegisterPoolPrefabs();

}  // namespace game
