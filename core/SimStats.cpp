/*
 * Gathers the run's shared counters and a hash of the scene into one snapshot.
 */
#include "core/SimStats.hpp"

#include "core/LevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/WorldHash.hpp"

namespace game {

SimStats CollectSimStats(const engine::Scene& scene) {
    SimStats s;
    s.score = RealTimeData::score;
    s.kills = RealTimeData::enemiesKilledCountInThisGame;
    // With no LevelController the level stays at its default of 1.
    if (LevelController::instance) s.level = LevelController::instance->level;
    s.hash = WorldHash(scene);
    return s;
}

}  // namespace game
