/*
 * Pins down rounding and angle helpers at the inputs where they are easiest to get wrong: ties,
 * half turns and results next to a limit.
 */
#include "engine/core/Mathf.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

namespace Mathf = engine::Mathf;

struct RoundCase {
    float in;
    float out;
};

std::ostream& operator<<(std::ostream& os, const RoundCase& c) { return os << "Round(" << c.in << ")"; }

class MathfRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(MathfRound, HalvesGoToTheEvenNeighbour) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
}

// 0.49999997 is the largest float below one half; adding 0.5 and taking the floor would give 1.
INSTANTIATE_TEST_SUITE_P(Table, MathfRound,
                         ::testing::Values(RoundCase{0.5f, 0.0f}, RoundCase{1.5f, 2.0f}, RoundCase{2.5f, 2.0f},
                                           RoundCase{3.5f, 4.0f}, RoundCase{-0.5f, 0.0f}, RoundCase{-1.5f, -2.0f},
                                           RoundCase{-2.5f, -2.0f}, RoundCase{0.49999997f, 0.0f},
                                           RoundCase{2.5000002f, 3.0f}, RoundCase{-2.4f, -2.0f},
                                           RoundCase{1e7f + 1.0f, 1e7f + 1.0f}));

// From 10 to 350 is 340 forward or 20 back, so -20. A half turn counts as +180 in either
// direction.
TEST(Mathf, DeltaAngleTakesTheShortWay) {
    struct Case {
        float from, to, delta;
    } cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180}, {720, 30, 30}, {-90, 90, 180}};
    for (const Case& c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.from, c.to), c.delta, 1e-4f) << c.from << "->" << c.to;
}

// In float, -1e-6 + 360 rounds to exactly 360, so a plain wrap would return the excluded bound.
TEST(Mathf, NormalizeAngleNeverReturns360) {
    for (float deg : {-1e-6f, -360.0f, 360.0f, 720.0f, -0.0f, 359.99997f}) {
        float n = Mathf::NormalizeAngle(deg);
        EXPECT_GE(n, 0.0f) << deg;
        EXPECT_LT(n, 360.0f) << deg;
    }
}

}  // namespace
