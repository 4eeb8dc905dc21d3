/*
 * Checks the seeded generator on its own and then the global instance behind the static calls.
 * Seeds are fixed, so even the statistical checks give the same answer on each run. Tests of the
 * global instance compare it with a second generator in the same state, which must be asked for
 * the same kinds of values in the same order to stay in step.
 */
#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

namespace {

using engine::Random;

TEST(Random, SameSeedSameSequence) {
    engine::Random a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU32(), b.NextU32());
}

TEST(Random, DifferentSeedsDiffer) {
    Random a(7), b(8);
    int same = 0;
    // Adds 1 for each equal pair. Unrelated sequences may still agree now and then, so up to two
    // matches are allowed.
    for (int i = 0; i < 100; ++i) same += a.NextU32() == b.NextU32();
    EXPECT_LT(same, 3);
}

TEST(Random, ReseedingRestartsTheSequence) {
    Random a(99);
    std::vector<uint32_t> first;
    for (int i = 0; i < 20; ++i) first.push_back(a.NextU32());
    a.Seed(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.NextU32(), first[static_cast<size_t>(i)]);
}

struct IntCase {
    int a;
    int b;
    int lo;  // inclusive bounds of what may come back
    int hi;
    bool everyValueSeen;
};

std::ostream& operator<<(std::ostream& os, const IntCase& c) { return os << "Range(" << c.a << ", " << c.b << ")"; }

class RandomIntRange : public ::testing::TestWithParam<IntCase> {};

TEST_P(RandomIntRange, StaysInsideAndNeverReturnsTheSecondArgument) {
    const IntCase& c = GetParam();
    Random r(12345);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        int v = r.Range(c.a, c.b);
        ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
        ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
        // With equal arguments the result is that very value, so the exclusion can't hold there.
        if (c.a != c.b) {
            ASSERT_NE(v, c.b) << c.a << ".." << c.b;
        }
        seen.insert(v);
    }
    // The ranges marked for this hold at most 10 values, so 20000 draws are ample to meet each
    // one.
    if (c.everyValueSeen) {
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1));
    }
}

// The second argument is excluded in both directions: Range(0, 10) gives 0 to 9 and Range(10, 0)
// gives 1 to 10. The last two rows cover 2^32 - 1 values, so hi - lo would overflow an int; their
// false flag skips that sum.
INSTANTIATE_TEST_SUITE_P(Table, RandomIntRange,
                         ::testing::Values(IntCase{0, 10, 0, 9, true},     // upper bound excluded
                                           IntCase{-5, 5, -5, 4, true},    //
                                           IntCase{0, 1, 0, 0, true},      // one value only
                                           IntCase{7, 7, 7, 7, true},      // empty range: the lower bound
                                           IntCase{-3, -3, -3, -3, true},  //
                                           IntCase{10, 0, 1, 10, true},    // reversed: (max, min]
                                           IntCase{3, -3, -2, 3, true},    //
                                           IntCase{1, 0, 1, 1, true},      //
                                           IntCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1, false},
                                           IntCase{INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX, false}));

// Each of the six values is expected 10000 times with a standard deviation of about 91, so the
// margin of 600 is more than six deviations.
TEST(Random, IntRangeIsRoughlyUniform) {
    Random r(3);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) ++counts[r.Range(0, 6)];
    for (int c : counts) {
        EXPECT_GT(c, 9400);
        EXPECT_LT(c, 10600);
    }
}

// The state just before a draw of value() that gives exactly `target`.
std::optional<Random> StateBefore(float target) {
    Random r(1);
    // The limit makes a target that never turns up end in nullopt and a failed assertion, not an
    // endless loop.
    for (int i = 0; i < 200'000'000; ++i) {
        // Copied before the draw, so the copy's next value() is the target.
        Random before = r;
        if (r.value() == target) return before;
    }
    return std::nullopt;
}

struct FloatCase {
    float a;
    float b;
};

std::ostream& operator<<(std::ostream& os, const FloatCase& c) { return os << "Range(" << c.a << "f, " << c.b << "f)"; }

class RandomFloatRange : public ::testing::TestWithParam<FloatCase> {};

TEST_P(RandomFloatRange, StaysInside) {
    const FloatCase& c = GetParam();
    float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    Random r(77);
    for (int i = 0; i < 20000; ++i) {
        float v = r.Range(c.a, c.b);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
    }
}

const FloatCase kFloatCases[] = {{0.0f, 1.0f}, {2.0f, 5.0f},   {-3.3f, 7.1f}, {-0.7f, -0.1f},
                                 {5.0f, 2.0f}, {100.3f, 0.7f}, {4.25f, 4.25f}};

INSTANTIATE_TEST_SUITE_P(Table, RandomFloatRange, ::testing::ValuesIn(kFloatCases));

// One test for the whole table: finding the draws that give exactly 0 and 1 takes a while.
TEST(Random, FloatRangeIncludesBothEnds) {
    const std::optional<Random> atZero = StateBefore(0.0f);
    const std::optional<Random> atOne = StateBefore(1.0f);
    ASSERT_TRUE(atZero && atOne);
    for (const FloatCase& c : kFloatCases) {
        Random r0 = *atZero, r1 = *atOne;
        // Float Range must take its fraction from the next value() and hit the ends exactly.
        // Computing a + (b - a) * 1 can miss b by a rounding step, which EXPECT_EQ would catch.
        // Reversed rows keep their order: Range(5, 2) gives 5 at fraction 0 and 2 at 1.
        EXPECT_EQ(r0.Range(c.a, c.b), c.a) << c;
        EXPECT_EQ(r1.Range(c.a, c.b), c.b) << c;
    }
}

class RandomInstance : public ::testing::Test {
protected:
    // The tests install a generator that lives on their own stack, so the global pointer must be
    // reset before a later test uses it.
    void TearDown() override { Random::SetInstance(nullptr); }
};

TEST_F(RandomInstance, SetInstanceSwapsTheGamesSource) {
    Random mine(42), twin(42);
    Random::SetInstance(&mine);
    EXPECT_EQ(&Random::Instance(), &mine);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Random::RangeInt(0, 1000), twin.Range(0, 1000));
        EXPECT_EQ(Random::RangeFloat(-1.0f, 1.0f), twin.Range(-1.0f, 1.0f));
    }
}

TEST_F(RandomInstance, RestoringLeavesTheBuiltInSequenceUntouched) {
    Random& builtIn = Random::Instance();
    // A copy, not a reference: it freezes the state the built-in generator must still have after
    // the swap.
    Random expected = builtIn;
    Random mine(5);
    Random::SetInstance(&mine);
    // If these draws also moved the built-in generator, it would be ten ahead of the copy in the
    // last loop.
    for (int i = 0; i < 10; ++i) (void)Random::RangeInt(0, 100);
    Random::SetInstance(nullptr);
    EXPECT_EQ(&Random::Instance(), &builtIn);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::RangeInt(0, 100), expected.Range(0, 100));
}

}  // namespace
