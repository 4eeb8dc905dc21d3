/*
 * Compares the constant tables in VariousInfo with values typed in by hand, so a slip in a table
 * shows up as a failed row. The bead upgrade table is looked at in three ways: chosen rows in
 * full, the ends of its runs of equal steps, and the rule that needs rise while powers and chances
 * never drop. The other tests pick entries from the remaining lists and from the arrow fan rows.
 */
#include "core/VariousInfo.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One expected row. A single pow is enough because the eight kinds share the same power within a
// row, while the chance needs two values.
struct Checkpoint {
    int level, need, pow, basicChance, advancedChance;
};

// The telling rows of the upgrade table.
constexpr Checkpoint kCheckpoints[] = {
    {0, 0, 0, 0, 0},           {1, 3, 2, 0, 0},        {6, 60, 12, 5, 0},       {10, 140, 16, 9, 3},
    {12, 200, 18, 10, 5},      {38, 2240, 54, 18, 13}, {41, 3100, 58, 19, 14},  {43, 3880, 60, 20, 15},
    {44, 4360, 62, 20, 15},    {47, 5800, 65, 21, 16}, {99, 30760, 99, 39, 34}, {100, 31240, 100, 40, 35},
    {101, 31241, 100, 40, 35},
};

}  // namespace

TEST(VariousInfo, BeadTableMatchesEveryCheckpointRow) {
    for (const Checkpoint& c : kCheckpoints) {
        SCOPED_TRACE(c.level);
        const BeadInfoForPlay& row = VariousInfo::allBeadInfoForPlay[static_cast<size_t>(c.level)];
        EXPECT_EQ(row.needAmount, c.need);
        for (size_t k = 0; k < 8; ++k) {
            EXPECT_EQ(row.pow[k], c.pow);
            // Kinds 0 to 3 take the basic chance and 4 to 7 the advanced one: row 10 expects 9 for
            // the first four and 3 for the rest.
            EXPECT_EQ(row.specialSkillper[k], k < 4 ? c.basicChance : c.advancedChance);
        }
    }
}

// Row 5 needs 40 and row 10 needs 140, so that run has five steps of 20; the next goes from 140 to
// 350 in seven steps of 30. A wrong step inside a run moves the need at its end.
TEST(VariousInfo, BeadTableRunsBetweenItsStepBoundaries) {
    // The last row of each run of equal steps, with its need.
    constexpr int kRunEnds[][2] = {{5, 40},    {10, 140},  {17, 350},  {23, 590},  {28, 890}, {32, 1250},
                                   {35, 1640}, {37, 2000}, {39, 2480}, {41, 3100}, {43, 3880}};
    for (const auto& e : kRunEnds)
        EXPECT_EQ(VariousInfo::allBeadInfoForPlay[static_cast<size_t>(e[0])].needAmount, e[1]) << e[0];
}

TEST(VariousInfo, BeadNeedsRiseAndChancesNeverDrop) {
    const auto& t = VariousInfo::allBeadInfoForPlay;
    ASSERT_EQ(t.size(), 102u);
    for (size_t L = 1; L < t.size(); ++L) {
        SCOPED_TRACE(L);
        // The rise must be strict: two rows with equal needs would leave a level whose range is
        // empty, so no amount could land on it.
        EXPECT_GT(t[L].needAmount, t[L - 1].needAmount);
        for (size_t k = 0; k < 8; ++k) {
            EXPECT_GE(t[L].pow[k], t[L - 1].pow[k]);
            EXPECT_GE(t[L].specialSkillper[k], t[L - 1].specialSkillper[k]);
        }
    }
    // The cap is the need of the second-to-last row; the last row only closes the search.
    EXPECT_EQ(t[t.size() - 2].needAmount, 31240);
    EXPECT_EQ(t.back().needAmount, 31241);
    // The basic chance holds for three rows at a time here. The check above would still pass if a
    // change came one row early or late, so the exact rows are pinned.
    for (int L : {36, 37, 38}) EXPECT_EQ(t[static_cast<size_t>(L)].specialSkillper[0], 18);
    for (int L : {39, 40, 41}) EXPECT_EQ(t[static_cast<size_t>(L)].specialSkillper[0], 19);
    for (int L : {42, 43, 44}) EXPECT_EQ(t[static_cast<size_t>(L)].specialSkillper[0], 20);
}

TEST(VariousInfo, ListsHoldTheirStatedEntries) {
    // Entries 13 and 14 carry the same text. They are compared by content, since equal literals
    // need not share an address.
    EXPECT_STREQ(VariousInfo::cloakBossSpeechList[13], VariousInfo::cloakBossSpeechList[14]);
    EXPECT_STREQ(VariousInfo::cloakInfo[14].Name.c_str(), "Cape of the Demon");
    EXPECT_EQ(VariousInfo::cloakInfo[11].C, (Color32{174, 0, 255, 255}));
    EXPECT_EQ(VariousInfo::productPlayerColorInfo[0].C, (Color32{53, 255, 79, 255}));
    EXPECT_STREQ(VariousInfo::allBeadNameList[7], "homing magic ball II");
    EXPECT_FLOAT_EQ(VariousInfo::comboLv1Multiply[2][4], 3.0f);
    EXPECT_FLOAT_EQ(VariousInfo::enemyComboMultiply[2][0], 0.2f);
    EXPECT_EQ(VariousInfo::enemyLoopDelayList[14], 0.1f);
    EXPECT_EQ(VariousInfo::energyBlastShootAmountList[3], 3);
}

TEST(VariousInfo, ArrowFanRows) {
    const auto& a = VariousInfo::arrowAngleList;
    // Rows 0 to 10: one pair, speed 1.0 to 2.0, step angles cycling 40, 20, 30.
    for (size_t r = 0; r <= 10; ++r) {
        // Row 4 expects a speed of 1.0 + 0.1 * 4 = 1.4 and, as 4 % 3 is 1, an angle of 20. The
        // speed has a tolerance because 0.1 has no exact float form.
        SCOPED_TRACE(r);
        EXPECT_NEAR(a[r].speedFactor, 1.0f + 0.1f * static_cast<float>(r), 1e-6f);
        EXPECT_EQ(a[r].stepAngle, (std::array<float, 3>{40, 20, 30}[r % 3]));
        EXPECT_EQ(a[r].pairs, 1);
    }
    EXPECT_EQ(a[10].stepAngle, 20.0f);
    // The speed drops back to 1.5 after the 2.0 of row 10, so it does not rise through the whole
    // table.
    EXPECT_EQ(a[11].speedFactor, 1.5f);
    EXPECT_EQ(a[21].speedFactor, 2.0f);
    EXPECT_EQ(a[32].speedFactor, 2.6f);
    EXPECT_EQ(a[32].stepAngle, 20.0f);
    EXPECT_EQ(a[32].pairs, 2);
}
