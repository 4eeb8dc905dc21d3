#include "engine/core/Assert.hpp"

#include <gtest/gtest.h>

// The default build defines NDEBUG: this test runs there too, so the assertion must stay on.
TEST(Assert, PassesAHoldingConditionAndStopsAtABrokenOneNamingItAndWhere) {
    int calls = 0;
    FIGGAN_ASSERT(++calls == 1, "evaluated once");
    EXPECT_EQ(calls, 1);
    const int* missing = nullptr;
    EXPECT_DEATH(FIGGAN_ASSERT(missing != nullptr, "the scene wires it"),
                 "assertion failed: missing != nullptr \\(the scene wires it\\) at .*AssertTest.cpp");
}
