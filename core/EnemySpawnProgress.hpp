#pragma once

#include <vector>

/// One level of a wave table: entry p spawns amount[p] enemies of number kind[p], each followed by a wait of
/// delay[p] scaled seconds. The three arrays always have the same length.
struct EnemySpawnProgress final {
    /// Waits until no enemy is left on the field instead of for a time.
    static constexpr float kUntilFieldEmpty = -1.0f;

    std::vector<int> kind;
    /// Whole numbers, 1 to 13.
    std::vector<float> amount;
    /// Seconds; kUntilFieldEmpty or 0.3 to 8.
    std::vector<float> delay;
};
