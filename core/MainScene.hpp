#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the game's main scene into scene: managers, pools, canvases.
void BuildMainScene(engine::Scene& scene);

}  // namespace game
