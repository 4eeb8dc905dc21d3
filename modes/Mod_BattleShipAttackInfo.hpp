#pragma once
#include <array>
#include <vector>

/// One trap level of the battleship mode: entry p fires trap number kind[p] amount[p] times,
/// each firing followed by delay[p] scaled seconds. The three arrays have the same length.
struct TrapSpawnProgress final {
    std::vector<int> kind;
    std::vector<float> amount;
    std::vector<float> delay;
};

/// The battleship mode's level script: ten trap levels, the last repeating.
struct Mod_BattleShipAttackInfo final {
    using Table = std::array<TrapSpawnProgress, 10>;

    static inline int areaNumber = 0;
    static Table trapsOfTheStage_01;
    /// The same rows, built apart from the first table.
    static Table trapsOfTheStage_02;

    /// The second table for kind 2, the first for any other kind.
    static Table& SetTrapsOfTheStage(int kind);
};
