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
    if (LevelController::instance) s.level = LevelController::instance->level;
    // The battleship mode counts its own trap levels.
    if (RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack && Mod_BattleShipAttack::instance)
        s.level = Mod_BattleShipAttack::instance->level;
    if (Player::instance && Player::instance->diedAtRealtime >= runStart)
        s.diedAt = Player::instance->diedAtRealtime - runStart;
    if (Generator::instance) {
        for (auto [kind, n] : Generator::instance->failedCount) {
            if (n > 0) s.failedSpawns[kind] = n;
        }
    }
    s.hash = WorldHash(scene);
    return s;
}

}  // namespace game
