#pragma once

class GM;
namespace engine {
class Scene;
}

/// Builds the scenery of the main scene: the background with its floor, fog, sky layers and
/// weather, the rock grower, the props of the hidden stages and the sky props.
struct Scenery final {
    /// Tiles per floor and fog strip: a strip that keeps within one tile of the camera covers
    /// views up to three tiles wide (a window far wider than 16:9).
    static constexpr int kTiles = 5;
    static void Build(engine::Scene& scene, GM& gm);
};
