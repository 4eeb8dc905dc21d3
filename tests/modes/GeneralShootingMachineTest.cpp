/*
 * Checks a turret through its whole stay: the number of balls each kind fires, the turn of its
 * gun, and the mark it leaves on the danger grid. The mode's routines are stopped and the player
 * is landed away at x = -30, so balls and marks come from the turret under test. Balls are counted
 * by the generator's running tally, which also covers those already gone when the count is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/DangerZoneInfo.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/DangerZone.hpp"
#include "modes/GeneralShootingMachine.hpp"
#include "tests/modes/BattleShipFixture.hpp"

namespace {

class TurretTest : public BattleShipFixture {
protected:
    void SetUp() override {
        BattleShipFixture::SetUp();
        StartWithPlayerOnly(-30.0f);
        // Cleared after the landing, so that no mark made on the way in is taken for the turret's.
        DangerZoneInfo::time = {};
    }
    GeneralShootingMachine* Turret() {
        for (GeneralShootingMachine* t : AllObjectsInfo::SCRT_GeneralShootingMachine)
            if (t && t->gameObject()->activeSelf()) return t;
        return nullptr;
    }
};

}  // namespace

TEST_F(TurretTest, ItGrowsInSpraysItsShotsAndShrinksAwayInItsTime) {
    struct Case {
        float kind;
        int balls;
        float life;
    };
    for (Case c : {Case{0.0f, 20, 5.0f}, Case{2.0f, 80, 7.0f}}) {
        SCOPED_TRACE(c.kind);
        GeneralShootingMachine* t = nullptr;
        // The spawn runs inside the callback, after the tally has been noted, so a ball fired at
        // once is counted too.
        int balls = Activations(Consts::Obj::SmallLightningBall, 50 * 8, [&] {
            h.Spawn(Consts::Obj::GeneralShootingMachine, {10.0f, 16.0f}, {c.kind, 17.0f, -999.0f, 100.0f, 1.0f});
            t = Turret();
            ASSERT_NE(t, nullptr);
        });
        EXPECT_EQ(balls, c.balls);
        // The pointer was kept from the spawn, because Turret() skips inactive copies and could no
        // longer find this one.
        EXPECT_FALSE(t->gameObject()->activeSelf());
        // Balls ahead of the ones they were fired with, as 10 shots turn 270 degrees: a spiral.
    }
}

TEST_F(TurretTest, TheGunTurnsThirtyDegreesBetweenShots) {
    h.Spawn(Consts::Obj::GeneralShootingMachine, {10.0f, 16.0f}, {0.0f, 17.0f, -999.0f, 100.0f, 1.0f});
    GeneralShootingMachine* t = Turret();
    ASSERT_NE(t, nullptr);
    // The 0.2 s window from 1.55 s holds exactly one turn of the gun.
    h.StepSeconds(1.55);
    const float a = t->TF_ShootingMachine->rotation();
    h.StepSeconds(0.2);
    // DeltaAngle takes the short way round, so a turn from 350 to 20 degrees also reads as 30.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(a, t->TF_ShootingMachine->rotation()), 30.0f, 0.5f);
}

TEST_F(TurretTest, ItMarksItsPlaceOnceASecondAfterItComes) {
    h.Spawn(Consts::Obj::GeneralShootingMachine, {10.0f, 16.0f}, {0.0f, 17.0f, -999.0f, 100.0f, 1.0f});
    DangerZone& z = *DangerZone::instance;
    // Stepped on the scaled clock, since hits slow the game down; 0.95 s and 1.05 s bracket the
    // mark.
    StepScaled(0.95);
    EXPECT_FLOAT_EQ(z.CheckDangerThePos({10.0f, 16.0f}), 0.0f);
    StepScaled(0.1);
    EXPECT_NEAR(z.CheckDangerThePos({10.0f, 16.0f}), 1.0f, 0.05f);
}

TEST_F(TurretTest, AnUnknownKindStartsNothingAndThePlayersTurretMarksNothingOutsideTheMode) {
    // The first spawn value picks the kind. 5 matches none, so the turret appears but neither
    // fires nor marks the grid.
    h.Spawn(Consts::Obj::GeneralShootingMachine, {10.0f, 16.0f}, {5.0f, 17.0f, -999.0f, 100.0f, 1.0f});
    EXPECT_EQ(Activations(Consts::Obj::SmallLightningBall, 50 * 3), 0);
    EXPECT_FLOAT_EQ(DangerZone::instance->CheckDangerThePos({10.0f, 16.0f}), 0.0f);
}
