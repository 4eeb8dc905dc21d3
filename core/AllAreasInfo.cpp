/*
 * Finds the enemy waves for an area in the current difficulty. The area number, raised by the hard
 * offset when needed, becomes a key; TableByKey maps it to one member of the tables that GetTables
 * builds on the first call. SetEnemiesOfTheArea returns a reference and stores nothing.
 */
#include "core/AllAreasInfo.hpp"

#include <climits>

#include "core/RealTimeData.hpp"

// Turns rows into three parallel lists, so index i in kind, amount and delay is one entry. A level
// {5, 2, 1}, {6, 3, 2} becomes kind {5, 6}, amount {2, 3}, delay {1, 2}.
AllAreasInfo::Levels AllAreasInfo::Build(std::initializer_list<std::initializer_list<Entry>> levels) {
    Levels out;
    out.reserve(levels.size());
    for (const auto& level : levels) {
        EnemySpawnProgress& p = out.emplace_back();
        for (const Entry& e : level) {
            p.kind.push_back(e.kind);
            p.amount.push_back(e.amount);
            p.delay.push_back(e.delay);
        }
    }
    return out;
}

const AllAreasInfo::Tables& AllAreasInfo::GetTables() {
    // A local static is initialised once, even if first calls overlap.
    static const Tables tables = [] {
        Tables t;
        BuildNormalTables(t);
        BuildHardTables(t);
        return t;
    }();
    return tables;
}

const AllAreasInfo::Levels& AllAreasInfo::TableByKey(int key) {
    const Tables& t = GetTables();
    switch (key) {
        case 2: return t.enemiesOfTheArea_02;
        case 3: return t.enemiesOfTheArea_03;
        case 4: return t.enemiesOfTheArea_04;
        case 5: return t.enemiesOfTheArea_05;
        case 6: return t.enemiesOfTheArea_06;
        case 7: return t.enemiesOfTheArea_07;
        case 8: return t.enemiesOfTheArea_08;
        case 9: return t.enemiesOfTheArea_09;
        case 10: return t.enemiesOfTheArea_10;
        case 11: return t.enemiesOfTheArea_11;
        case 101: return t.enemiesOfTheArea_101;
        case 102: return t.enemiesOfTheArea_102;
        case 103: return t.enemiesOfTheArea_103;
        case 104: return t.enemiesOfTheArea_104;
        case 105: return t.enemiesOfTheArea_105;
        case 106: return t.enemiesOfTheArea_106;
        case 107: return t.enemiesOfTheArea_107;
        case 108: return t.enemiesOfTheArea_108;
        case 109: return t.enemiesOfTheArea_109;
        case 110: return t.enemiesOfTheArea_110;
        case 111: return t.enemiesOfTheArea_111;
        default: return t.enemiesOfTheArea_01;
    }
}

const AllAreasInfo::Levels& AllAreasInfo::SetEnemiesOfTheArea(int kind) {
    // Any difficulty but 1 counts as normal. In hard, area 3 gives key 103, while 12 gives 112,
    // which has no case and ends at area 1's normal table.
    if (RealTimeData::difficultOfArea != 1) return TableByKey(kind);
    // Past the top no hard table can match; this only keeps the addition from overflowing.
    return TableByKey(kind <= INT_MAX - kHardKeyOffset ? kind + kHardKeyOffset : kHardKeyOffset);
}
