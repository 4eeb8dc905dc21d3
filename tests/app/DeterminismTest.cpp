#include <gtest/gtest.h>

#include <cstdint>

#include "core/WorldHash.hpp"
#include "root/SimStage.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

struct Hashes {
    uint64_t world = 0;
    uint64_t objects = 0;
};

Hashes RunStage(uint64_t seed, const char* stage) {
    GameHarness h(seed);
    EXPECT_TRUE(h.RunUntilStartupDone());
    std::string error;
    auto s = game::SimStage::Parse(stage, error);
    EXPECT_TRUE(s && s->Start()) << error;
    h.StepSeconds(15.0);
    return {game::WorldHash(h.scene()), game::ObjectsHash(h.scene())};
}

}  // namespace

TEST(Determinism, TheSameSeedGivesTheSameWorldAfterAStage) {
    for (const char* stage : {"area:1", "area:11:hard", "battleship"}) {
        EXPECT_EQ(RunStage(7, stage).world, RunStage(7, stage).world) << stage;
    }
}

// The waves draw their sides, heights and substitutions from the seed, so the objects
// themselves come out different, not only the random sequence.
TEST(Determinism, TwoSeedsGiveDifferentWorldsOnceTheWavesPlay) {
    for (const char* stage : {"area:1", "area:11:hard"}) {
        Hashes one = RunStage(1, stage), two = RunStage(2, stage);
        EXPECT_NE(one.objects, two.objects) << stage;
        EXPECT_NE(one.world, two.world) << stage;
    }
}
