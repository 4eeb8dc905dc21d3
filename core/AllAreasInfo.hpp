#pragma once

#include <initializer_list>
#include <vector>

#include "core/EnemySpawnProgress.hpp"

/// The current area and the wave tables of the 11 areas, each in a normal and a hard form.
class AllAreasInfo final {
public:
    /// 13 levels; the last repeats until the run ends.
    using Levels = std::vector<EnemySpawnProgress>;

    static constexpr int kAreaCount = 11;
    static constexpr int kLevelCount = 13;
    /// Added to an area number to name its hard table.
    static constexpr int kHardKeyOffset = 100;

    struct Tables final {
        Levels enemiesOfTheArea_01, enemiesOfTheArea_02, enemiesOfTheArea_03, enemiesOfTheArea_04, enemiesOfTheArea_05,
            enemiesOfTheArea_06, enemiesOfTheArea_07, enemiesOfTheArea_08, enemiesOfTheArea_09, enemiesOfTheArea_10,
            enemiesOfTheArea_11;
        Levels enemiesOfTheArea_101, enemiesOfTheArea_102, enemiesOfTheArea_103, enemiesOfTheArea_104,
            enemiesOfTheArea_105, enemiesOfTheArea_106, enemiesOfTheArea_107, enemiesOfTheArea_108,
            enemiesOfTheArea_109, enemiesOfTheArea_110, enemiesOfTheArea_111;
    };

    /// 1 to 11 for the areas; 0 in the modes and at a first start.
    static inline int areaNumber = 0;

    /// Built on first use and never changed afterwards.
    static const Tables& GetTables();

    /// The table of area `kind` in the current difficulty (RealTimeData::difficultOfArea 1 = hard).
    /// Unknown areas get the normal table of area 1. The reference stays valid for the whole program.
    static const Levels& SetEnemiesOfTheArea(int kind);
    /// The table stored under `key` (area number, plus kHardKeyOffset for hard); unknown keys give area 1 normal.
    static const Levels& TableByKey(int key);

    /// Only the area number is run state; the tables are constants.
    static void ResetStatics() { areaNumber = 0; }

private:
    struct Entry final {
        int kind = 0;
        float amount = 0;
        float delay = 0;
    };
    static Levels Build(std::initializer_list<std::initializer_list<Entry>> levels);
    static void BuildNormalTables(Tables& t);
    static void BuildHardTables(Tables& t);
};
