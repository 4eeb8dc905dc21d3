#pragma once
#include <cstdint>
#include <map>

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
    /// Real seconds of the run (from its start) at which the player died; below 0 it did not.
    double diedAt = -1.0;
    /// Spawns the pool refused for want of a free copy, by pool kind (kinds with none are left out).
    std::map<int, int> failedSpawns;
    /// WorldHash of the world at the end.
    uint64_t hash = 0;
};

/// runStart: Time::unscaledTime when the stage started.
SimStats CollectSimStats(const engine::Scene& scene, double runStart = 0.0);

}  // namespace game
