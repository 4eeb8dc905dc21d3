#pragma once

#include <span>

#include "core/EnemySpawnProgress.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

/// Runs the waves of a normal area (singleton: the first to wake): the area's 13 levels entry by
/// entry, each enemy just outside a random side of the screen; the last level repeats until the
/// player dies. Under the autopilot the same runner feeds the title demo.
/// Declared here for every folder; defined in root/, as it drives the other folders.
class LevelController final : public engine::Behaviour, public engine::Current<LevelController> {
public:
    static constexpr int kLevels = 13;

    ~LevelController() override {}
    void Awake() override { ClaimCurrent(); }

    /// 1 to kLevels.
    int level = 1;
    /// The table of the area being played (the stored table itself); empty before the first Init.
    std::span<const EnemySpawnProgress> enemySpawnProgress;
    /// x of the spawn being prepared.
    float genPosX = 0.0f;
    engine::Coroutine co;
    /// The last pick of SelectRandomEnemy.
    int temp = 0;

    /// Level 1 of AllAreasInfo::areaNumber's table; restarts the wave routine.
    void Init();
    void StopCo();
    /// RealTimeData::enemySpeedTimeByLevel from level and the difficulty.
    void SetEnemySpeedByLevel();
    /// The enemy an entry's number becomes: bosses stay, the others may turn into a lighter or a
    /// rarer enemy by the area.
    int RandomChangeToBomber(int spawnEnemyNumber);
    /// A regular enemy number by rarity, at most max.
    int SelectRandomEnemy(int max);

private:
    engine::Routine IE_SpawnEnemies();
};
