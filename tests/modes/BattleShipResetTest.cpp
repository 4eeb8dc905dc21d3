#include <gtest/gtest.h>

#include "core/Consts.hpp"
#include "core/DangerZoneInfo.hpp"
#include "tests/modes/BattleShipFixture.hpp"

namespace {

using Obj = Consts::Obj;

class BattleShipResetTest : public BattleShipFixture {
protected:
    /// Copies of kind put into play over the next seconds.
    int SpawnsOver(int kind, double seconds) {
        std::map<int, int>& spawned = h.generator()->spawnedCount;
        const int before = spawned[kind];
        h.StepSeconds(seconds);
        return spawned[kind] - before;
    }
};

}  // namespace

// The player leaves the result screen while traps still fall on the fighters: what the traps
// had under way must not follow into the title demo.
TEST_F(BattleShipResetTest, NothingTheTrapsHadUnderWayFollowsIntoTheTitle) {
    struct Case {
        const char* what;
        int kind;
        int trap;
    };
    for (Case c : {Case{"a box drop", Obj::UnknownBox, 0},
                   Case{"a lightning volley taken over by a newer one", Obj::SmallLightningBall, 10},
                   Case{"a homing volley taken over by a newer one", Obj::HommingMagic1, 14}}) {
        SCOPED_TRACE(c.what);
        Standing(10);
        Mode().survivorCount = 8;
        Mode().SpawnObject(c.trap);
        h.StepSeconds(0.1);
        Mode().SpawnObject(c.trap);
        h.StepSeconds(0.1);
        GM::instance->Init();
        EXPECT_EQ(SpawnsOver(c.kind, 3.0), 0);
    }
}
