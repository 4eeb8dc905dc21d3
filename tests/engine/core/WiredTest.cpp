/*
 * Wired returns the very pointer it gets; a null one ends the process, naming object and file.
 */
#include "engine/core/Wired.hpp"

#include <gtest/gtest.h>

TEST(Wired, GivesTheObjectAndStopsAtAMissingOneNamingIt) {
    int value = 7;
    EXPECT_EQ(&engine::Wired(&value, "value"), &value);
    int* missing = nullptr;
    EXPECT_DEATH(engine::Wired(missing, "QuestManager"), "wiring fault: no QuestManager at .*WiredTest.cpp");
}
