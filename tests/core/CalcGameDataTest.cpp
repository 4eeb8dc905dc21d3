/*
 * Checks the game-data helpers of Calc: weapon kinds, armour damage, bead ids, stored scores and
 * re-pivoted sprites. Most tests are tables of inputs and expected outputs. The armour test also
 * installs a chosen random generator, because the first piece hit is drawn, and the storage test
 * builds a harness and writes keys before reading them through Calc.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/Calc.hpp"
#include "core/Crt.hpp"
#include "core/FileManager.hpp"
#include "engine/core/Random.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// A generator whose first roll in [0, 3) is the given start piece.
engine::Random RandomStartingAt(int start) {
    // Tries seeds from 1 upwards until one rolls the wanted piece, so start must be 0, 1 or 2 or
    // the loop never ends. The probe has used up its first roll, hence a new generator with the
    // same seed is returned.
    for (uint64_t seed = 1;; ++seed) {
        engine::Random probe(seed);
        if (probe.Range(0, 3) == start) return engine::Random(seed);
    }
}

// The five expected values are the power that gets through, a flag that is 0 when no piece had
// durability left, and the durability of helm, bracers and boots. -99999 marks a piece broken by
// this very hit; one broken earlier comes back as 0.
struct ArmourCase {
    const char* what;
    std::array<float, 3> durability;
    std::array<float, 3> reduction;
    std::array<int, 3> worn;
    float power;
    int start;
    std::array<float, 5> expected;
};

}  // namespace

TEST(CalcGameData, KindOfWeapon) {
    // Values up to 7 stay as they are, negatives included. Above 7 they wrap into 1 to 7, so 14
    // gives 7 and 15 gives 1.
    const int cases[][2] = {{7, 7}, {8, 1}, {14, 7}, {0, 0}, {-3, -3}, {15, 1}, {21, 7}, {22, 1}, {3, 3}, {28, 7}};
    for (const auto& c : cases) EXPECT_EQ(Calc::KindOfWeapon(c[0]), c[1]) << c[0];
}

TEST(CalcGameData, ArmourSplit) {
    // Wear and reduction are separate. In the clamp case 40 + 40 + 40 is cut to 90, so 50 becomes
    // 5, yet the helm still loses the full 50. In the wrap case the boots take 10 of 15, the empty
    // helm takes nothing and the bracers drop from 10 to 5. A piece that is not worn adds no
    // reduction but can still lose durability.
    const ArmourCase cases[] = {
        {"no durability left: full power, zeros, never broken",
         {0, 0, 0},
         {10, 10, 10},
         {1, 1, 1},
         50,
         1,
         {50, 0, 0, 0, 0}},
        {"helm breaks and its reduction applies", {30, 0, 0}, {20, 0, 0}, {1, 0, 0}, 50, 0, {40, 1, -99999, 0, 0}},
        {"reductions above 90 are clamped", {100, 100, 100}, {40, 40, 40}, {1, 1, 1}, 50, 0, {5, 1, 50, 100, 100}},
        {"pieces not worn reduce nothing", {100, 100, 100}, {40, 40, 40}, {1, 0, 0}, 50, 2, {30, 1, 100, 100, 50}},
        {"power runs on to the next piece and wraps", {0, 10, 10}, {0, 0, 0}, {1, 1, 1}, 15, 2, {15, 1, 0, 5, -99999}},
        {"three passes at most", {5, 5, 5}, {0, 0, 0}, {1, 1, 1}, 100, 1, {100, 1, -99999, -99999, -99999}},
        {"a piece broken earlier takes and passes nothing",
         {-99999, 40, 40},
         {10, 10, 10},
         {0, 1, 1},
         30,
         0,
         {24, 1, 0, 10, 40}},
        {"a broken piece between two live ones", {50, -99999, 50}, {0, 0, 0}, {1, 0, 1}, 60, 0, {60, 1, -99999, 0, 40}},
    };
    for (const ArmourCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Random r = RandomStartingAt(c.start);
        engine::Random::SetInstance(&r);
        ArmorStats helm{0, c.durability[0], c.reduction[0]};
        ArmorStats bracers{1, c.durability[1], c.reduction[1]};
        ArmorStats boots{2, c.durability[2], c.reduction[2]};
        auto out = Calc::DemageWithTheCharacter(helm, bracers, boots, c.power, c.worn);
        // The generator is a local of this loop pass, so the global pointer must be cleared before
        // it goes out of scope.
        engine::Random::SetInstance(nullptr);
        for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(out[i], c.expected[i]) << "entry " << i;
    }
}

TEST(CalcGameData, BeadIds) {
    const char* ids[] = {"bead00", "bead01", "bead02", "bead03", "advBead00", "advBead01", "advBead02", "advBead03"};
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(Calc::GetBeadID(n), ids[n]);
        EXPECT_EQ(Calc::GetBeadNum(ids[n]), n);
        EXPECT_EQ(Calc::GetBeadGrade(n), n < 4 ? 0 : 1);
    }
    // Matching is exact: a different case, a missing number or a trailing space gives -999.
    for (const char* other : {"", "bead04", "Bead00", "advBead", "bead00 "}) EXPECT_EQ(Calc::GetBeadNum(other), -999);
    EXPECT_EQ(Calc::GetBeadID(8), "");
    EXPECT_EQ(Calc::GetBeadID(-1), "");
}

TEST(CalcGameData, StoredScoresAndBeads) {
    GameHarness h;
    EXPECT_FALSE(Calc::DoIHaveAnyBeadItem());
    Crt::Put("advBead02", 0, false, false);
    EXPECT_FALSE(Calc::DoIHaveAnyBeadItem());
    FileManager::SetInt("advBead03", 1);  // the plain count is what this reads
    EXPECT_TRUE(Calc::DoIHaveAnyBeadItem());

    // Difficulty 0 reads the plain key and difficulty 1 the protected one. Difficulty 2 yields 0.
    FileManager::SetInt("area3_highestScore", 1200);
    FileManager::SetInt("hardArea3_highestScore", 999);  // plain value of a protected key: ignored
    EXPECT_EQ(Calc::GetTheAreaScore(0, 3), 1200);
    EXPECT_EQ(Calc::GetTheAreaScore(1, 3), 0);
    Crt::Put("hardArea3_highestScore", 4400, false, false);
    EXPECT_EQ(Calc::GetTheAreaScore(1, 3), 4400);
    EXPECT_EQ(Calc::GetTheAreaScore(2, 3), 0);
}

TEST(CalcGameData, SpriteWithAnotherPivotKeepsPictureAndCell) {
    engine::Sprite base;
    base.name = "spark_sheet_2";
    base.path = "/content/sprites/spark_sheet.svg";
    base.fileId = 4;
    base.size = {0.5f, 0.5f};
    base.uv = {0.5f, 0.0f, 0.25f, 1.0f};
    engine::Sprite s = Calc::CreateSpriteWithPivot(base, {0.0f, 1.0f});
    EXPECT_EQ(s.fileId, 4);
    EXPECT_EQ(s.uv, base.uv);
    EXPECT_EQ(s.size, base.size);
    // Pivot (0, 1) is the top left corner, so the half-unit sprite spans x from 0 to 0.5 and y
    // from -0.5 to 0.
    EXPECT_EQ(s.bounds(), (engine::Rect{0.0f, -0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(base.pivot, (engine::Vec2{0.5f, 0.5f}));
}
