/*
 * Pins the enemy spawn tables, the lookup that picks one by area and difficulty, and the fixed
 * names and thresholds of areas and modes. The spawn tables are checked at three depths: bounds
 * for every entry, enemy numbers for every level, and exact amounts and delays for chosen levels.
 * kTables links a numeric key to each table, and Named turns a key into a reference to the stored
 * table, so the lookup tests can compare addresses as well as contents. Difficulty and area number
 * are static state shared by the whole process, so tests that change them hold an
 * AreaDifficultyGuard.
 */
#include "core/AllAreasInfo.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/AreasInfo.hpp"
#include "core/ModsInfo.hpp"
#include "core/RealTimeData.hpp"
#include "root/StaticReset.hpp"

namespace {

using Tables = AllAreasInfo::Tables;
using Levels = AllAreasInfo::Levels;

// Pairs a key with a pointer to member, which is applied to the object from GetTables() to reach
// the table itself without copying it.
struct NamedTable {
    int key;
    Levels Tables::*table;
};

// Keys 1 to 11 are the normal tables and 101 to 111 the hard ones. A new table must be added here
// as well as to Tables, or the bounds test never visits it.
constexpr NamedTable kTables[] = {
    {1, &Tables::enemiesOfTheArea_01},    {2, &Tables::enemiesOfTheArea_02},    {3, &Tables::enemiesOfTheArea_03},
    {4, &Tables::enemiesOfTheArea_04},    {5, &Tables::enemiesOfTheArea_05},    {6, &Tables::enemiesOfTheArea_06},
    {7, &Tables::enemiesOfTheArea_07},    {8, &Tables::enemiesOfTheArea_08},    {9, &Tables::enemiesOfTheArea_09},
    {10, &Tables::enemiesOfTheArea_10},   {11, &Tables::enemiesOfTheArea_11},   {101, &Tables::enemiesOfTheArea_101},
    {102, &Tables::enemiesOfTheArea_102}, {103, &Tables::enemiesOfTheArea_103}, {104, &Tables::enemiesOfTheArea_104},
    {105, &Tables::enemiesOfTheArea_105}, {106, &Tables::enemiesOfTheArea_106}, {107, &Tables::enemiesOfTheArea_107},
    {108, &Tables::enemiesOfTheArea_108}, {109, &Tables::enemiesOfTheArea_109}, {110, &Tables::enemiesOfTheArea_110},
    {111, &Tables::enemiesOfTheArea_111},
};

// Returns the stored table, not a copy, because callers compare its address. An unknown key is
// recorded as a failure and answered with the table of area 1, so the returned reference stays
// valid.
const Levels& Named(int key) {
    for (const NamedTable& n : kTables)
        if (n.key == key) return AllAreasInfo::GetTables().*n.table;
    ADD_FAILURE() << "no table " << key;
    return AllAreasInfo::GetTables().enemiesOfTheArea_01;
}

// Per level: the bosses (50 and above) in order of first appearance, then "+" and the regular enemies ascending.
std::string EnemyNumbersByLevel(const Levels& levels) {
    // Condenses a table to one string in which amounts and delays play no part. Level 6 of table
    // 101 spawns 54, 54, 1, 53, 50, 1, 1 and becomes "54 53 50 + 1".
    std::ostringstream out;
    for (size_t L = 0; L < levels.size(); ++L) {
        if (L > 0) out << " | ";
        // The two containers carry the two orders: the vector keeps bosses as they first appear,
        // with a search to drop repeats, while the set sorts the regular enemies and drops repeats
        // by itself.
        std::vector<int> bosses;
        std::set<int> regulars;
        for (int k : levels[L].kind) {
            if (k < 50)
                regulars.insert(k);
            else if (std::find(bosses.begin(), bosses.end(), k) == bosses.end())
                bosses.push_back(k);
        }
        for (int b : bosses) out << b << ' ';
        // The plus sign is written even when one side is empty, so a bare number can always be
        // told to be boss or regular by its side.
        out << '+';
        for (int r : regulars) out << ' ' << r;
    }
    return out.str();
}

// A level written as comma-separated "kind x amount / delay" entries ("0x3/2, 50x1/-1").
EnemySpawnProgress ParseLevel(const std::string& text) {
    EnemySpawnProgress p;
    std::istringstream in(text);
    std::string entry;
    // Splits on commas only; the blank after a comma is skipped by the formatted reads below.
    while (std::getline(in, entry, ',')) {
        int kind = 0;
        float amount = 0, delay = 0;
        char x = 0, slash = 0;
        std::istringstream e(entry);
        // Streams read integers as decimal by default, so in "0x3/2" the kind stops at the x and
        // gives kind 0, amount 3, delay 2, not a hexadecimal 3. Likewise "50x1/-1" gives 50, 1 and
        // -1.
        e >> kind >> x >> amount >> slash >> delay;
        // Catches a mistyped row in the test itself. The values are still stored after a failure,
        // so the three lists keep equal length.
        EXPECT_TRUE(e && x == 'x' && slash == '/') << entry;
        p.kind.push_back(kind);
        p.amount.push_back(amount);
        p.delay.push_back(delay);
    }
    return p;
}

// Resets the statics on entry, so a test does not depend on what ran before it, and again on exit,
// so its difficulty does not leak into later tests. The destructor also runs when an ASSERT leaves
// the test early.
struct AreaDifficultyGuard {
    AreaDifficultyGuard() { game::ResetAllStatics(); }
    ~AreaDifficultyGuard() { game::ResetAllStatics(); }
};

}  // namespace

TEST(AllAreasInfo, EveryTableKeepsTheBounds) {
    // The enemy numbers a table may use. A new kind of enemy has to be added here before a table
    // can spawn it.
    const std::set<int> known = {0,  1,  2,  3,  4,  5,  6,  20, 22, 50, 51, 52,  53,  54,
                                 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 101, 102, 103};
    for (const NamedTable& n : kTables) {
        const Levels& levels = AllAreasInfo::GetTables().*n.table;
        // Every table needs the full number of levels; the test ends at the first one that does
        // not have it.
        ASSERT_EQ(levels.size(), static_cast<size_t>(AllAreasInfo::kLevelCount)) << n.key;
        for (size_t L = 0; L < levels.size(); ++L) {
            SCOPED_TRACE(testing::Message() << "table " << n.key << " level " << L + 1);
            const EnemySpawnProgress& p = levels[L];
            // Kind, amount and delay are parallel lists in which index e describes one spawn
            // entry. Both sizes are asserted because the loop runs over kind and indexes the other
            // two, and a shorter list would be read past its end.
            ASSERT_EQ(p.amount.size(), p.kind.size());
            ASSERT_EQ(p.delay.size(), p.kind.size());
            EXPECT_GE(p.kind.size(), 4u);
            EXPECT_LE(p.kind.size(), 12u);
            for (size_t e = 0; e < p.kind.size(); ++e) {
                EXPECT_TRUE(known.count(p.kind[e])) << p.kind[e];
                // Amounts are stored as floats but count enemies, so 2.5 would fail here even
                // though it lies between the limits.
                EXPECT_EQ(p.amount[e], std::floor(p.amount[e]));
                EXPECT_GE(p.amount[e], 1.0f);
                EXPECT_LE(p.amount[e], 13.0f);
                const float d = p.delay[e];
                // A delay is either the marker for waiting until the field is empty, written -1 in
                // the rows further down, or a time from 0.3 to 8. The small margin lets a value
                // pass that rounding puts just under 0.3.
                EXPECT_TRUE(d == EnemySpawnProgress::kUntilFieldEmpty || (d >= 0.3f - 1e-6f && d <= 8.0f)) << d;
            }
            // The repeated last level must flow on; every other level waits for the field to clear.
            if (L + 1 < levels.size())
                EXPECT_EQ(p.delay.back(), EnemySpawnProgress::kUntilFieldEmpty);
            else
                EXPECT_GT(p.delay.back(), 0.0f);
        }
    }
}

TEST(AllAreasInfo, EnemyNumbersOfEveryLevel) {
    struct Case {
        int key;
        const char* numbers;
    };
    // Each string describes 13 levels separated by " | ", and neighbouring literals join into one,
    // so a line that breaks between levels must end with the separator. Level 4 of table 1 spawns
    // 0 several times, then 53, more 0, then 54 and 0 again, which reads "53 54 + 0". Swapping two
    // bosses changes the string; changing an amount or delay does not, which is left to the exact
    // rows.
    const Case cases[] = {
        {1,
         "50 + 0 | 51 + 0 | 54 + 0 | 53 54 + 0 | 51 52 + 0 1 | 53 54 + 1 | 50 51 + 0 1 | 52 54 + 0 2 | "
         "51 55 + 2 | 50 51 54 + 2 | 52 54 53 + 2 | 53 55 52 + 2 | 50 54 53 55 + 2"},
        {2,
         "52 + 0 1 | 54 + 0 | 51 + 0 1 | 53 54 + 0 1 | 51 55 + 0 1 | 53 50 + 1 2 | 55 54 + 1 2 | "
         "54 50 + 0 2 | 51 55 + 2 | 50 53 54 + 2 | 52 55 51 + 2 | 53 55 103 + 2 | 50 102 103 + 2"},
        {3,
         "51 + 0 3 | 56 + 0 1 | 54 + 0 1 | 53 55 + 1 3 | 52 56 + 0 1 | 53 54 + 0 1 | 55 51 + 1 2 | "
         "54 56 + 1 2 | 51 55 + 2 | 50 51 54 + 2 | 56 103 53 + 2 | 54 102 55 + 2 | 56 102 103 55 + 2"},
        {4,
         "56 + 1 | 57 + 0 1 | 52 55 + 1 | 56 54 + 1 3 4 | 57 53 + 1 2 | 55 + 1 2 | 56 54 + 1 2 3 | "
         "57 53 + 2 3 | 51 55 + 2 3 | 56 54 53 + 2 3 | 57 103 54 + 2 | 55 102 + 2 3 | 57 102 103 54 + 2 3"},
        {5,
         "54 + 1 3 | 58 + 1 | 56 55 + 1 3 4 | 57 54 + 1 2 3 | 58 53 + 1 2 3 4 | 56 54 + 2 3 | 57 58 + 2 3 4 | "
         "55 53 + 2 3 4 | 58 65 + 2 3 20 | 56 57 53 + 2 3 4 20 | 58 102 55 + 2 4 | 56 103 55 + 2 3 4 20 | "
         "58 101 102 55 + 2 3 4 20"},
        {6,
         "53 + 4 | 59 + 1 | 50 54 + 1 4 | 56 55 + 1 3 4 5 | 59 53 + 1 2 4 | 57 52 + 2 3 5 | 58 56 + 2 4 | "
         "59 55 + 2 3 4 5 | 57 53 + 2 3 5 | 56 54 + 2 3 4 5 | 59 103 55 + 2 4 5 22 | 57 102 56 + 2 3 4 5 22 | "
         "59 101 103 55 + 3 4 5 20"},
        {7,
         "57 + 3 4 | 60 + 1 | 56 59 + 1 4 | 58 54 + 1 2 3 4 20 | 60 55 + 1 4 5 | 57 54 + 2 5 20 | "
         "59 56 + 2 3 4 | 60 54 + 3 4 5 20 | 58 55 + 3 6 20 | 57 65 53 + 2 3 4 5 22 | 60 102 54 + 2 4 5 20 | "
         "58 103 55 + 2 3 4 5 22 | 59 101 103 55 + 3 4 5 20"},
        {8,
         "59 + 1 | 61 + 3 | 57 55 + 1 2 3 4 5 | 65 61 + 3 4 6 20 | 60 58 + 3 4 5 20 | 59 55 + 2 5 6 20 | "
         "60 56 + 2 3 4 | 58 61 + 2 3 4 5 20 | 57 59 + 3 5 6 20 | 56 55 58 + 2 3 4 5 22 | "
         "55 103 61 + 2 4 5 6 | 58 102 59 + 3 4 5 20 22 | 61 102 101 60 + 3 4 5 6"},
        {9,
         "61 + 3 | 62 + 1 2 4 | 57 55 + 1 4 | 58 60 + 1 3 4 5 6 | 59 57 + 1 2 4 5 | 62 61 + 2 5 6 20 | "
         "60 65 + 2 4 20 | 59 58 + 2 3 4 5 | 62 57 55 + 3 4 5 6 | 60 61 58 + 2 3 4 5 22 | "
         "59 102 62 + 2 4 5 6 20 | 58 103 59 + 2 3 4 5 22 | 62 102 101 60 + 3 4 5 6"},
        {10,
         "57 + 0 3 | 63 + 2 3 4 | 58 62 + 1 2 4 22 | 59 63 + 1 4 5 6 20 | 60 + 1 3 4 5 | 57 62 + 2 3 4 6 | "
         "65 63 + 2 4 22 | 60 61 + 3 4 5 20 | 62 57 59 + 3 4 5 20 | 60 58 63 + 2 5 6 20 | "
         "61 57 62 + 2 4 5 6 22 | 58 102 59 + 3 4 5 20 22 | 62 103 101 63 + 3 4 5 6"},
        {11,
         "58 + 0 3 4 | 64 + 1 2 3 4 | 62 61 + 1 3 4 | 57 60 + 1 2 5 6 22 | 59 64 + 1 4 5 20 | "
         "58 62 + 2 3 4 6 | 57 63 + 2 4 22 | 59 64 + 2 3 4 5 20 | 62 61 59 + 3 4 6 22 | "
         "60 63 64 + 2 3 4 5 6 | 62 61 58 + 2 3 4 5 6 | 59 103 60 + 2 3 4 5 20 | 63 102 101 61 + 4 5 6 22"},
        {101,
         "50 53 + 0 | 51 50 + 0 | 54 53 + 0 | 51 50 54 52 + 0 | 51 55 52 50 + 0 1 | 54 53 50 + 1 | "
         "50 52 51 + 0 1 | 52 54 + 0 2 | 51 55 + 2 | 50 51 54 + 2 | 52 54 53 + 2 | 53 55 52 + 2 | "
         "50 54 53 55 + 2"},
        {102,
         "52 51 + 0 1 | 54 53 + 0 | 50 51 + 0 1 | 53 52 + 0 1 | 50 53 54 + 0 1 | 53 51 52 + 1 2 | "
         "55 54 53 + 1 2 | 54 50 55 + 0 2 | 51 55 53 + 2 | 50 52 53 54 51 + 2 | 52 53 55 51 50 + 2 | "
         "53 52 54 50 103 + 2 | 50 53 102 103 + 2"},
        {103,
         "51 53 + 0 3 | 56 51 + 0 1 | 54 52 + 0 1 | 53 51 55 + 1 3 | 52 54 + 0 1 | 53 51 54 + 0 1 | "
         "55 51 52 + 1 2 | 54 56 51 + 1 2 | 51 55 53 + 2 | 50 52 51 54 + 2 | 56 55 103 53 + 2 | "
         "54 52 102 55 + 2 | 56 53 102 103 55 + 2"},
        {104,
         "56 53 + 1 | 57 54 + 0 1 | 52 55 56 + 1 | 56 51 54 + 1 3 4 | 57 52 53 + 1 2 | 55 56 + 1 2 | "
         "56 54 50 + 1 2 3 | 57 53 52 + 2 3 | 51 55 + 2 3 | 56 54 53 + 2 3 | 57 103 54 + 2 | 55 102 + 2 3 | "
         "57 102 103 54 + 2 3"},
        {105,
         "54 53 + 1 3 | 58 57 + 1 | 56 50 55 + 1 4 20 | 57 53 54 + 1 2 3 | 58 65 57 + 1 2 3 4 | "
         "56 52 54 + 2 20 | 57 58 55 + 2 3 4 | 55 53 54 + 2 3 4 20 | 58 65 + 2 3 20 | 56 57 53 + 2 3 4 20 | "
         "58 102 55 + 2 4 | 56 103 55 + 2 3 4 20 | 58 101 102 55 + 2 3 4 20"},
        {106,
         "53 52 + 4 | 59 58 + 1 | 50 51 + 1 4 | 56 53 55 + 1 3 4 5 | 59 57 53 + 1 2 4 | 57 55 65 + 2 5 20 | "
         "58 54 56 + 2 4 22 | 58 54 52 + 2 3 4 5 | 57 53 51 + 3 5 20 | 56 54 + 2 3 4 5 | "
         "59 103 55 + 2 4 5 22 | 57 102 56 + 2 3 4 5 22 | 59 101 103 55 + 3 4 5 20"},
        {107,
         "57 56 + 3 4 | 60 59 + 1 | 56 55 + 1 4 | 58 57 54 + 1 3 4 20 22 | 60 59 55 + 1 4 5 | "
         "57 56 54 + 2 5 22 | 65 60 56 + 2 3 4 | 60 54 + 3 4 5 20 | 58 55 59 + 3 6 20 | "
         "65 57 53 + 2 3 4 5 22 | 60 102 54 + 2 4 5 20 | 58 103 55 + 2 3 4 5 22 | 59 101 103 55 + 3 4 5 20"},
        {108,
         "59 57 + 1 | 61 60 + 3 | 57 59 55 + 1 2 3 4 5 | 65 62 61 + 3 4 6 20 | 60 57 58 + 4 5 20 22 | "
         "59 57 55 + 2 5 6 20 | 60 58 56 + 2 3 4 | 57 61 + 3 4 5 22 | 58 59 60 + 3 5 6 20 | "
         "56 55 58 + 2 3 4 5 22 | 55 103 61 + 2 4 5 6 | 58 102 59 + 3 4 5 20 22 | 61 102 101 60 + 3 4 5 6"},
        {109,
         "60 61 + 3 | 62 + 1 2 4 | 57 59 55 + 1 4 | 58 63 60 + 1 3 4 5 6 | 59 61 57 + 1 4 5 22 | "
         "62 63 + 2 5 6 20 | 59 65 + 2 4 20 | 57 60 58 + 2 3 4 5 22 | 62 57 55 + 3 4 5 6 22 | "
         "60 61 58 + 2 3 4 5 22 | 59 62 63 + 2 4 5 6 20 | 58 103 59 + 2 3 4 5 22 | 62 102 101 60 + 3 4 5 6"},
        {110,
         "57 60 + 0 3 | 63 61 + 2 3 4 | 58 59 62 + 1 4 20 22 | 57 63 + 1 4 5 6 20 | 60 59 + 1 4 5 22 | "
         "57 61 62 + 2 3 4 6 | 65 63 + 2 4 22 | 60 61 + 3 4 5 20 | 62 57 59 + 3 4 5 20 | "
         "60 58 63 + 2 5 6 20 | 61 57 62 + 2 4 5 6 22 | 58 102 59 + 3 4 5 20 22 | 62 103 101 63 + 3 4 5 6"},
        {111,
         "58 59 + 0 3 4 | 64 60 + 1 2 3 4 | 62 63 61 + 1 3 4 | 57 59 60 + 1 2 5 6 22 | 59 64 + 1 4 5 20 | "
         "58 60 62 + 2 3 4 6 | 57 63 + 2 4 22 | 59 64 + 2 3 4 5 20 | 62 61 59 + 3 4 6 22 | "
         "60 63 64 + 2 3 4 5 6 | 62 61 58 59 + 2 3 4 5 6 | 59 103 60 + 2 3 4 5 20 | 63 102 101 61 + 4 5 6 22"},
    };
    // Keeps this list and kTables the same length, so a table added to one cannot be forgotten in
    // the other.
    ASSERT_EQ(std::size(cases), std::size(kTables));
    for (const Case& c : cases) EXPECT_EQ(EnemyNumbersByLevel(Named(c.key)), c.numbers) << "table " << c.key;
}

TEST(AllAreasInfo, ExactRowsOfTheFirstAndLastAreas) {
    struct Case {
        int key, level;
        const char* entries;
    };
    // Rows are in spawn order, each entry being kind, amount and delay. A -1 in the middle of a
    // row, as in level 4 of table 1, makes the level wait for an empty field before it goes on;
    // the level 13 rows end in a positive delay instead.
    const Case cases[] = {
        {1, 1, "0x3/2, 0x3/1.5, 0x2/-1, 50x1/-1"},
        {1, 4, "0x3/0.8, 0x3/1.2, 0x5/1, 0x1/-1, 53x1/6, 0x3/1.2, 0x1/-1, 0x9/1.2, 54x1/5, 0x3/1.2, 0x1/-1"},
        {1, 13, "50x1/3, 2x5/0.3, 54x1/5, 2x5/0.3, 53x1/3, 2x5/0.3, 55x1/5, 2x5/0.5"},
        {101, 1, "0x2/2, 0x2/1.5, 0x2/-1, 50x1/3, 53x1/-1"},
        {101, 4, "0x3/0.8, 0x3/1.2, 0x5/0.9, 0x1/1, 51x1/3, 50x1/6, 0x1/-1, 0x5/0.8, 0x1/1.2, 0x1/1, 54x1/3, 52x1/-1"},
        {101, 6, "54x1/1, 54x1/0.3, 1x5/1.2, 53x1/1, 50x1/0.5, 1x7/1.2, 1x1/-1"},
        {101, 13, "50x1/2, 2x5/0.3, 54x1/5, 2x5/0.3, 53x1/3, 2x5/0.3, 55x1/5, 2x5/0.5"},
        {11, 1, "0x3/1, 0x2/1, 58x1/3, 4x4/0.8, 3x1/-1"},
        {11, 5, "20x4/0.3, 59x1/2, 4x9/1.2, 64x1/4, 20x7/1, 5x5/1, 4x7/0.8, 1x1/-1"},
        {11, 12, "59x1/2, 20x5/0.3, 103x1/2, 4x5/0.3, 60x1/1, 2x5/0.5, 5x5/0.5, 3x1/-1"},
        {11, 13, "63x1/5, 6x5/0.3, 102x1/5, 4x5/0.3, 101x1/5, 22x5/0.3, 61x1/5, 5x5/0.5"},
        {111, 1, "0x3/1, 0x2/0.7, 58x1/3, 59x1/4, 4x4/1.2, 3x1/-1"},
        {111, 11, "62x1/1, 3x5/0.8, 61x1/3, 4x5/0.8, 58x1/1, 59x1/3, 6x8/1.2, 5x7/0.8, 2x1/-1"},
        {111, 13, "63x1/5, 6x5/0.3, 102x1/5, 4x5/0.3, 101x1/5, 22x5/0.3, 61x1/5, 5x5/0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "table " << c.key << " level " << c.level);
        const EnemySpawnProgress want = ParseLevel(c.entries);
        // Levels are written from 1 in the cases but stored from 0, so level 13 is index 12.
        const EnemySpawnProgress& got = Named(c.key)[static_cast<size_t>(c.level - 1)];
        // The lists are compared exactly, order and length included. Delays get no tolerance: a
        // stored 0.3 must be the very float that the text "0.3" parses to.
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.amount, want.amount);
        EXPECT_EQ(got.delay, want.delay);
    }
}

TEST(AllAreasInfo, LookupByAreaNumberAndDifficulty) {
    struct Case {
        int difficulty, kind, key;
    };
    std::vector<Case> cases;
    // Each area is looked up under both difficulties. Area 4 must give table 4 at difficulty 0 and
    // table 104 at difficulty 1.
    for (int a = 1; a <= AllAreasInfo::kAreaCount; ++a) {
        cases.push_back({0, a, a});
        cases.push_back({1, a, a + AllAreasInfo::kHardKeyOffset});
    }
    // Unknown areas fall back to the normal table of area 1, in either difficulty.
    for (int kind : {0, 12, -1, 99, INT_MIN}) cases.push_back({0, kind, 1});
    // An area number that already includes the offset must not reach a hard table directly, so 11
    // plus the offset falls back to table 1. INT_MAX covers the far end, where adding the offset
    // would overflow an int.
    for (int kind : {0, 12, -1, 11 + AllAreasInfo::kHardKeyOffset, INT_MAX}) cases.push_back({1, kind, 1});
    // Only difficulty 1 is hard.
    cases.push_back({2, 5, 5});
    // A negative difficulty counts as normal too: area 7 gives table 7.
    cases.push_back({-1, 7, 7});
    // Must be in place before the loop, which overwrites the static difficulty for each case.
    AreaDifficultyGuard guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " area " << c.kind);
        // The lookup takes only the area as its argument and reads the difficulty from this
        // static, so it has to be set before the call.
        RealTimeData::difficultOfArea = c.difficulty;
        const Levels& got = AllAreasInfo::SetEnemiesOfTheArea(c.kind);
        // Comparing addresses tells tables apart even where their rows agree, and it also fails if
        // the lookup hands out a copy.
        EXPECT_EQ(&got, &Named(c.key));
        EXPECT_EQ(&AllAreasInfo::SetEnemiesOfTheArea(c.kind), &got) << "not the stored table";
    }
}

TEST(AllAreasInfo, ResetClearsTheAreaNumberAndKeepsTheTables) {
    // The guard's first reset matters to the result: both lookups of area 4 then run under the
    // same reset difficulty. With a hard difficulty left over from elsewhere, the first would give
    // table 104 and the one after the reset could give another address.
    AreaDifficultyGuard guard;
    const Levels* before = &AllAreasInfo::SetEnemiesOfTheArea(4);
    // Taken as a string before the reset, because the pointer refers to the live table and would
    // show any change made to it.
    const std::string numbers = EnemyNumbersByLevel(*before);
    // Given a value other than 0 first, so that the 0 found afterwards proves the reset cleared
    // it.
    AllAreasInfo::areaNumber = 9;
    game::ResetAllStatics();
    EXPECT_EQ(AllAreasInfo::areaNumber, 0);
    EXPECT_EQ(&AllAreasInfo::SetEnemiesOfTheArea(4), before);
    // The same address alone would not reveal a table that was emptied or refilled in place, so
    // the enemy numbers are compared as well.
    EXPECT_EQ(EnemyNumbersByLevel(*before), numbers);
}

TEST(AreasInfo, NamesAndScoreThresholds) {
    const AreasInfo info;
    EXPECT_EQ(info.name.front(), "The plateau");
    EXPECT_EQ(info.name[5], "Ice dragon tomb");
    EXPECT_EQ(info.name.back(), "Sealed stone");
    // Thresholds follow a formula for each index from 0 to 15. Normal gives 0, 12000, 30000 for
    // the first three, and hard gives 0, 15000, 38000.
    for (int n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(info.highscore[static_cast<size_t>(n)], 3000 * n * (n + 3));
        // Index 13 has its own value in the hard list: the formula would give 676000 + 143000 =
        // 819000, while the list holds 829000. Regenerating the list from the formula alone would
        // fail here.
        const int hard = n == 13 ? 829000 : 4000 * n * n + 11000 * n;
        EXPECT_EQ(info.highscore_Hard[static_cast<size_t>(n)], hard);
    }
}

TEST(ModsInfo, EntriesAndThresholds) {
    const ModsInfo info;
    const std::array<const char*, ModsInfo::kCount> titles = {"AREA",        "BATTLESHIP ATTACK", "Developing2",
                                                              "Developing3", "Developing4",       "Developing5"};
    for (size_t i = 0; i < ModsInfo::kCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(info.title[i], titles[i]);
        // The first mode has no subtitle, the second has its own, and the rest repeat their title.
        EXPECT_EQ(info.subtitle[i], i == 0 ? "" : i == 1 ? "Trap" : titles[i]);
        EXPECT_EQ(info.highscore[i], 0);
        // The gem number grows by 500 per mode, from 0 for the first to 2500 for the sixth.
        EXPECT_EQ(info.gem[i], static_cast<int>(i) * 500);
    }
}
