#pragma once
#include <array>
#include <string>

#include "engine/core/Vec2.hpp"

class EnemySelecter;

/// One live-character row of the registry.
struct Enemy {
    std::string objName;
    /// Body position, world units.
    engine::Vec2 pos;
    /// Above 0 means alive.
    float hp = 0.0f;
    float hitSize = 0.0f;
    int basicAttackRangeWidth = 0;
    int basicAttackRangeHeight = 0;
};

/// Static registry of the live characters by character number (0 to 49).
struct AllObjectsInfo final {
    static constexpr int ArrayLength = 50;

    static inline std::array<Enemy, ArrayLength> enemy{};
    /// The dispatcher of the character in each slot; null marks a free character number. Not owned.
    static inline std::array<EnemySelecter*, ArrayLength> SCRT_EnemyList{};

    static void ResetStatics() {
        enemy = {};
        SCRT_EnemyList = {};
    }
};
