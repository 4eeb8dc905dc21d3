#pragma once
#include <cstdint>

namespace engine {
class Scene;
}

namespace game {

/// A 64-bit digest of the world as it stands: every object's name and activity, the pose of
/// every active one, the clock, the score and where the random sequence stands. Two runs that
/// end with the same value ended in the same world.
uint64_t WorldHash(const engine::Scene& scene);
/// The objects' part of WorldHash alone: names, activity and poses.
uint64_t ObjectsHash(const engine::Scene& scene);

}  // namespace game
