/*
 * Drives the grenade machine through the object generator and through the battleship mode, and
 * checks its hover point, its timed break-up and the attack power its grenades carry. The fixture
 * starts the mode with the player alone and makes a muzzle object whose transform is handed to the
 * direct spawns. Drone() then looks the machine up in the shared AllObjectsInfo list, so one
 * machine must be gone or deactivated before a test spawns the next and looks again. The checks
 * sit between steps of the harness, which move the game time on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "modes/BattleShipController.hpp"
#include "modes/GrenadeMachine.hpp"
#include "tests/modes/BattleShipFixture.hpp"
#include "weapons/Grenade.hpp"

namespace {

class GrenadeMachineTest : public BattleShipFixture {
protected:
    void SetUp() override {
        BattleShipFixture::SetUp();
        StartWithPlayerOnly(-30.0f);
        muzzle = h.scene().CreateGameObject("Muzzle")->transform();
        muzzle->SetPosition({7.0f, 14.0f, 0.0f});
    }
    GrenadeMachine* Drone() {
        // The first active machine in list order wins; empty slots and inactive machines are
        // passed over.
        for (GrenadeMachine* d : AllObjectsInfo::SCRT_GrenadeMachine)
            if (d && d->gameObject()->activeSelf()) return d;
        return nullptr;
    }
    engine::Transform* muzzle = nullptr;
};

float AngleOf(engine::Vec2 v) { return std::atan2(v.y, v.x) * 57.2957795f; }

}  // namespace

TEST_F(GrenadeMachineTest, ItHoversNearTheMuzzleAndStartsHighAboveIt) {
    // The hover point is checked as a range, hence twenty spawns: x lies within 15 of the muzzle's
    // 7, so from -8 to 22, and y from 10 to 15. The x of -20 passed to the spawn therefore can't
    // be the one it hovers at.
    for (int i = 0; i < 20; ++i) {
        h.generator()->SpawnObj(Consts::Obj::GrenadeMachine, {-20.0f, 0.0f}, {300.0f}, muzzle);
        GrenadeMachine* d = Drone();
        ASSERT_NE(d, nullptr);
        EXPECT_FLOAT_EQ(d->spawnedPos.y, 30.0f);
        EXPECT_FLOAT_EQ(d->spawnedPos.x, d->grenadeMachineStandingPos.x);
        EXPECT_LE(std::fabs(d->grenadeMachineStandingPos.x - 7.0f), 15.0f);
        EXPECT_GE(d->grenadeMachineStandingPos.y, 10.0f);
        EXPECT_LE(d->grenadeMachineStandingPos.y, 15.0f);
        // Drone() would otherwise find this same machine again on the next pass.
        d->DeActive();
    }
}

TEST_F(GrenadeMachineTest, ItLosesItsWingsThenBurstsFiveGrenadesInAStarAndGoes) {
    GrenadeMachine* d = nullptr;
    // Forty steps at 50 a second make 0.8 s. The spawn runs inside the call so that the wing
    // pieces are counted from the machine's first step.
    int wings = Activations(Consts::Obj::BrokenEquip, 40, [&] {
        h.generator()->SpawnObj(Consts::Obj::GrenadeMachine, {0.0f, 0.0f}, {300.0f}, muzzle);
        d = Drone();
    });
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(wings, 3) << "by 0.8 s";
    EXPECT_FALSE(d->GO_WingContainer->activeSelf());
    // The flight's last step stops just short of the hover point.
    EXPECT_NEAR(d->tf->position().y, d->grenadeMachineStandingPos.y, 1.0f);
    // Grenades already active are remembered, so that the burst alone is measured below.
    std::set<int> before = ActiveSet(Consts::Obj::Grenade);
    h.StepSeconds(0.6);
    std::vector<float> angles;
    for (int c : ActiveSet(Consts::Obj::Grenade)) {
        if (before.count(c)) continue;
        auto* g = AllObjectsInfo::SCRT_GrenadeList[static_cast<size_t>(c)];
        EXPECT_FLOAT_EQ(g->orgAttackPower, 300.0f);
        angles.push_back(AngleOf(g->rb->velocity()));
    }
    ASSERT_EQ(angles.size(), 5u);
    EXPECT_FALSE(d->GO_GrenadeContainer->activeSelf());
    std::sort(angles.begin(), angles.end());
    // Five directions share 360 degrees, which makes 72 between neighbours. The gap from the last
    // angle round to the first isn't checked.
    for (size_t i = 1; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i] - angles[i - 1], 72.0f, 8.0f) << "gravity bends them a little";
    // The clock now stands at 0.8 + 0.6 + 1.4 = 2.8 s, just before the end; the next step takes it
    // to 3.0 s.
    h.StepSeconds(1.4);
    EXPECT_TRUE(d->gameObject()->activeSelf());
    h.StepSeconds(0.2);
    EXPECT_FALSE(d->gameObject()->activeSelf()) << "gone at about 2.94 s";
}

TEST_F(GrenadeMachineTest, TheModesDroneCarriesItsLevelsPower) {
    struct Case {
        int level;
        float power;
    };
    for (Case c : {Case{1, 300.0f}, Case{10, 1200.0f}}) {
        Mode().level = c.level;
        Mode().SpawnObject(11);
        GrenadeMachine* d = Drone();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->TF_Parent, BattleShipController::instance->TF_Center);
        h.StepSeconds(1.4);
        bool found = false;
        for (Grenade* g : AllObjectsInfo::SCRT_GrenadeList) {
            if (g && g->gameObject()->activeSelf()) {
                EXPECT_FLOAT_EQ(g->orgAttackPower, c.power);
                found = true;
            }
        }
        EXPECT_TRUE(found);
        // 1.4 + 4.0 = 5.4 s outlasts the machine's life of about 2.94 s, so the next level can't
        // pick up the old one.
        h.StepSeconds(4.0);
    }
}
