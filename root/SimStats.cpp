/*
 * Takes a snapshot of a run's outcome from the game's static counters and singletons, so it has to
 * be called while that world still exists.
 */
#include "root/SimStats.hpp"

#include "characters/Player.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/LevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/WorldHash.hpp"
#include "modes/Mod_BattleShipAttack.hpp"

namespace game {

SimStats CollectSimStats(const engine::Scene& scene, double runStart) {
    SimStats s;
    s.score = RealTimeData::score;
    s.kills = RealTimeData::enemiesKilledCountInThisGame;
    s.level = LevelController::Get().level;
    // The battleship mode counts its own trap levels.
    if (RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack) s.level = Mod_BattleShipAttack::Get().level;
    // Turns an absolute time into run time: a start at 12.0 and a death at 15.5 give 3.5, while a
    // death stamped before the start leaves -1.0.
    if (Player::Get().diedAtRealtime >= runStart) s.diedAt = Player::Get().diedAtRealtime - runStart;
    for (auto [kind, n] : Generator::Get().failedCount) {
        if (n > 0) s.failedSpawns[kind] = n;
    }
    s.hash = WorldHash(scene);
    return s;
}

}  // namespace game
