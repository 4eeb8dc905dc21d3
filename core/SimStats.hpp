#pragma once
#include <cstdint>

namespace engine {
class Scene;
}

namespace game {

/// What the headless runner reports of the run.
struct SimStats {
    int score = 0;
    int kills = 0;
    /// The wave level reached (the area waves' runner; 1 where none ran).
    int level = 1;
    /// WorldHash of the world at the end.
    uint64_t hash = 0;
};

SimStats CollectSimStats(const engine::Scene& scene);

}  // namespace game
