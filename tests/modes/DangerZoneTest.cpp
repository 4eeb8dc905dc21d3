/*
 * Checks the grid that holds how many seconds each part of the field stays dangerous. Points are
 * turned into clamped cells, SetDangerPos writes a stencil of cells around a point,
 * CheckDangerThePos reads one back, and Hide counts them down. The grid is static and outlives a
 * test, so SetUp calls Init before each one.
 */
#include <gtest/gtest.h>

#include "core/DangerZoneInfo.hpp"
#include "modes/DangerZone.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// The row, from y, comes first here, while points are given as x, y.
float Cell(int row, int column) { return DangerZoneInfo::time[static_cast<size_t>(row)][static_cast<size_t>(column)]; }

class DangerZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.RunUntilStartupDone());
        ASSERT_NE(DangerZone::instance, nullptr);
        zone().Init();
    }
    DangerZone& zone() { return *DangerZone::instance; }
    // Counts cells, not marks: stencil points that fall into the same cell count once.
    int Marked() {
        int n = 0;
        for (auto& row : DangerZoneInfo::time)
            for (float t : row) n += t > 0.0f;
        return n;
    }
    GameHarness h;
};

}  // namespace

TEST_F(DangerZoneTest, PointsFallIntoTruncatedClampedCells) {
    struct Case {
        float x, y;
        int column, row;
    };
    // Cells are 3 units wide, and the column is 30 plus x / 3 cut towards zero. Both 2.9 and -2.9
    // therefore give 30, which makes that column about twice as wide as the others; -40 gives -13
    // and so 17. Columns are held to 0..59 and rows to 0..15.
    const Case cases[] = {
        {2.9f, 0.0f, 30, 0},    {-2.9f, 0.0f, 30, 0},    {3.0f, 0.0f, 31, 0},    {-3.0f, 0.0f, 29, 0},
        {-90.0f, 3.0f, 0, 1},   {-500.0f, 44.9f, 0, 14}, {87.0f, 45.0f, 59, 15}, {1000.0f, 500.0f, 59, 15},
        {-40.0f, -4.0f, 17, 0}, {40.0f, 12.0f, 43, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(DangerZone::Column(c.x), c.column);
        EXPECT_EQ(DangerZone::Row(c.y), c.row);
    }
}

TEST_F(DangerZoneTest, AMarkCoversTheStencilAndNeverShortensALongerOne) {
    // The offsets -3 and 0 both land in column 30: six cells, not nine.
    zone().SetDangerPos({1.0f, 10.0f}, 0.8f, {});
    EXPECT_EQ(Marked(), 6);
    // The y values 7, 10 and 13 give rows 2 to 4; the x values -2, 1 and 4 give columns 30, 30 and
    // 31.
    for (int row : {2, 3, 4}) {
        for (int column : {30, 31}) EXPECT_FLOAT_EQ(Cell(row, column), 0.8f) << row << "," << column;
    }
    // One cell is raised by hand, so the weaker mark of 0.5 meets both 1.2 and 0.8 and must lower
    // neither.
    DangerZoneInfo::time[3][31] = 1.2f;
    zone().SetDangerPos({1.0f, 10.0f}, 0.5f, {});
    EXPECT_FLOAT_EQ(Cell(3, 31), 1.2f);
    EXPECT_FLOAT_EQ(Cell(2, 30), 0.8f);
    EXPECT_FLOAT_EQ(zone().CheckDangerThePos({4.0f, 9.5f}), 1.2f);
    EXPECT_FLOAT_EQ(zone().CheckDangerThePos({20.0f, 9.5f}), 0.0f);
}

TEST_F(DangerZoneTest, OffsetsRepeatingThePointAreSkippedAndBordersTakeTheRest) {
    // A first offset of zero and a second equal to it add nothing; the later ones count.
    zone().SetDangerPos({30.0f, 30.0f}, 1.0f, {engine::Vec2{}, engine::Vec2{}, engine::Vec2{0.0f, 9.0f}});
    // Nine cells around (30, 30) in rows 9 to 11, and nine around (30, 39) in rows 12 to 14, with
    // no overlap.
    EXPECT_EQ(Marked(), 18);
    EXPECT_GT(zone().CheckDangerThePos({30.0f, 39.0f}), 0.0f);
    DangerZoneInfo::time = {};
    zone().SetDangerPos({200.0f, -5.0f}, 1.0f, {});
    EXPECT_GT(zone().CheckDangerThePos({60.0f * 3.0f, -100.0f}), 0.0f) << "below the floor and past the wall";
    EXPECT_EQ(Marked(), 1) << "the whole stencil falls into the clamped corner cell";
}

TEST_F(DangerZoneTest, TheDecayTicksInItsStepAndASecondStartDoesNotSpeedItUp) {
    zone().SetDangerPos({0.0f, 10.0f}, 0.8f, {});
    zone().Hide(0.2f);
    zone().Hide(0.2f);
    // Each tick takes 0.2 off after 0.2 s. Two decays running together would already show 0.4 at
    // the second reading.
    const float expected[] = {0.8f, 0.6f, 0.4f, 0.2f};
    for (float e : expected) {
        EXPECT_NEAR(zone().CheckDangerThePos({0.0f, 10.0f}), e, 1e-4f);
        h.StepSeconds(0.2);
    }
    // The float rest after the fourth tick still counts as danger; the fifth makes it safe.
    EXPECT_GT(zone().CheckDangerThePos({0.0f, 10.0f}), 0.0f);
    EXPECT_LT(zone().CheckDangerThePos({0.0f, 10.0f}), 1e-4f);
    h.StepSeconds(0.2);
    EXPECT_LE(zone().CheckDangerThePos({0.0f, 10.0f}), 0.0f);
}
