#pragma once

class GM;
namespace engine {
class Scene;
class Transform;
}  // namespace engine

/// Builds the in-play HUD canvas (edge arrows, the low-health overlay) and the speech bubble.
struct InPlayOverlays final {
    /// Size of the HUD canvas in its own units (reference pixels).
    static constexpr float kWidth = 1920.0f;
    static constexpr float kHeight = 1080.0f;

    static void Build(engine::Scene& scene, GM& gm);
    /// The HUD canvas the edge arrows are placed on; null before Build. Not owned.
    static engine::Transform* Hud();
    static void ResetStatics();
};
