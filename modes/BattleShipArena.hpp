#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

/// Builds the battleship mode's scene objects (the arena walls with their guns and beam lines,
/// the battleship) under the modes' object and wires them into their controllers.
struct BattleShipArena final {
    static void Build(engine::Scene& scene, engine::GameObject& modes);
};
