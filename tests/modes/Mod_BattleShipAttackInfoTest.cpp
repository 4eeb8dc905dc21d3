/*
 * Checks the two trap tables of the battleship mode: which one a kind number selects, that both
 * hold equal values in separate storage, and how many seconds each of the ten levels adds up to.
 * The tables are static data, so no game world is started.
 */
#include <gtest/gtest.h>

#include "modes/Mod_BattleShipAttackInfo.hpp"

TEST(Mod_BattleShipAttackInfo, KindTwoChoosesTheSecondTableAndAnyOtherTheFirst) {
    // Addresses are compared, since equal contents couldn't tell the two tables apart.
    for (int kind : {0, 1, 5, -1})
        EXPECT_EQ(&Mod_BattleShipAttackInfo::SetTrapsOfTheStage(kind), &Mod_BattleShipAttackInfo::trapsOfTheStage_01);
    EXPECT_EQ(&Mod_BattleShipAttackInfo::SetTrapsOfTheStage(2), &Mod_BattleShipAttackInfo::trapsOfTheStage_02);
    const auto& a = Mod_BattleShipAttackInfo::trapsOfTheStage_01;
    const auto& b = Mod_BattleShipAttackInfo::trapsOfTheStage_02;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].kind, b[i].kind);
        EXPECT_EQ(a[i].amount, b[i].amount);
        EXPECT_EQ(a[i].delay, b[i].delay);
        EXPECT_NE(a[i].kind.data(), b[i].kind.data()) << "built apart";
    }
}

// Each level: a box drop and 1 s, a quiet 5 s, N random traps D s apart, and 2.2 s before the next.
TEST(Mod_BattleShipAttackInfo, TheTenLevelsAndTheirLengths) {
    struct Level {
        float traps, gap, length;
    };
    const Level levels[10] = {{10, 2.0f, 28.2f},  {11, 1.8f, 28.0f}, {15, 1.6f, 32.2f}, {22, 1.4f, 39.0f},
                              {30, 1.2f, 44.2f},  {40, 1.0f, 48.2f}, {60, 0.8f, 56.2f}, {80, 0.6f, 56.2f},
                              {100, 0.5f, 58.2f}, {130, 0.4f, 60.2f}};
    const auto& t = Mod_BattleShipAttackInfo::trapsOfTheStage_01;
    for (size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The three lists run in parallel: entry p of each describes one phase of the level.
        EXPECT_EQ(t[i].kind, (std::vector<int>{0, 9999, 1000}));
        EXPECT_EQ(t[i].amount, (std::vector<float>{1, 1, levels[i].traps}));
        EXPECT_EQ(t[i].delay, (std::vector<float>{1, 5, levels[i].gap}));
        float length = 0.0f;
        // Level 1 gives 1 x 1 + 1 x 5 + 10 x 2.0 = 26, and the closing 2.2 makes 28.2.
        for (size_t p = 0; p < t[i].kind.size(); ++p) length += t[i].amount[p] * t[i].delay[p];
        EXPECT_NEAR(length + 2.2f, levels[i].length, 1e-3f);
    }
}
