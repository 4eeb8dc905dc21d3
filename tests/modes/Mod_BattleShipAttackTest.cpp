/*
 * Plays the battleship mode in a running game world and checks its course: the arrival of the
 * fighters, the growth of the traps with the level, several single attacks, and how the mode ends.
 * Tests of the opening or the end call StartMode, while those of one attack begin from a prepared
 * level and call SpawnObject with the trap's number. Progress is read from the mode's level,
 * survivor count and coroutine handles, and spawned objects are counted while the harness steps.
 * Random results are checked by their range or over many draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/AllAreasInfo.hpp"
#include "core/Consts.hpp"
#include "core/DangerZoneInfo.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/TimeCount.hpp"
#include "modes/BattleShipController.hpp"
#include "modes/DangerZone.hpp"
#include "root/GameWorld.hpp"
#include "tests/modes/BattleShipFixture.hpp"

namespace {

// Object numbers, in the same numbering as Consts::Obj, for Activations to count.
constexpr int kMarker = 26;
constexpr int kAIFighter = 81;

class ModeTest : public BattleShipFixture {
protected:
    BattleShipController& Ship() { return *BattleShipController::instance; }
};

}  // namespace

TEST_F(ModeTest, TheFightersArriveBehindTheirMarkersAndTheCountdownFollows) {
    StartMode();
    EXPECT_EQ(Mode().level, 1);
    EXPECT_EQ(Mode().survivorCount, 1) << "the player, as its armour is set up";
    EXPECT_FALSE(Mode().gameStart);
    int markers = 0;
    // Stepping one at a time counts the markers and still stops on the very step where gameStart
    // turns true. The 400 steps, 8 s, are a ceiling that keeps a failed start from looping on.
    for (int i = 0; i < 400 && !Mode().gameStart; ++i) markers += Activations(kMarker, 1);
    ASSERT_TRUE(Mode().gameStart);
    EXPECT_GE(Mode().rnd, 5);
    EXPECT_LE(Mode().rnd, 9);
    EXPECT_EQ(markers, Mode().rnd + 1) << "one per fighter and the player's";
    const float x = Mode().playerStartPosX;
    // The player's x is therefore one of ten places: 5, 10, 15, 20 or 25 to either side, and not
    // the centre.
    EXPECT_TRUE(x != 0.0f && std::fabs(x) <= 25.0f && std::fmod(std::fabs(x), 5.0f) == 0.0f) << x;
    // A multiset keeps equal positions apart, so a second slot at 0 would show as a count of 2. No
    // slot may keep the player's x, or another fighter would land on the player.
    std::multiset<float> slots(Mode().spawnCharacterPosXList.begin(), Mode().spawnCharacterPosXList.end());
    EXPECT_EQ(slots.count(0.0f), 1u) << "the player's slot drops at the centre";
    EXPECT_EQ(slots.count(x), 0u);
    EXPECT_EQ(Activations(kAIFighter, 50 * 3), Mode().rnd);
    ASSERT_TRUE(StepUntil([] { return TimeCount::instance->gameObject()->activeSelf(); }, 100));
}

TEST_F(ModeTest, TheAILevelsComeFromTheirFourBands) {
    std::set<int> seen;
    int low = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        int l = Mod_BattleShipAttack::SetCloakLevel();
        ASSERT_GE(l, 1);
        ASSERT_LE(l, 11);
        seen.insert(l);
        // The expected share is 0.4 x 2 / 3, about 0.267, or some 1067 of the 4000 draws. The
        // allowance of 0.04 is 160 draws, far more than chance would normally shift it.
        low += l <= 2;
    }
    EXPECT_EQ(seen.size(), 11u);
    // 1 and 2 come only from the 40 % band of 1 to 3.
    EXPECT_NEAR(static_cast<double>(low) / n, 0.4 * 2.0 / 3.0, 0.04);
}

TEST_F(ModeTest, TheRandomTrapGrowsWithTheLevelAndNeverDrawsTheEnergyBlast) {
    struct Case {
        int level, highest;
    };
    // The highest number is 10 + level up to level 6 and stays at 16 from there. As the lowest is
    // 10, level 3 has 13 - 9 = 4 different traps and level 10 has 7.
    for (Case c : {Case{1, 11}, Case{2, 12}, Case{3, 13}, Case{5, 15}, Case{6, 16}, Case{10, 16}}) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(Mod_BattleShipAttack::RandomTrapNumber(c.level));
        EXPECT_EQ(*seen.begin(), 10) << c.level;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.level;
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.highest - 9)) << c.level;
    }
}

TEST_F(ModeTest, ABoxDropCountsTheSurvivorsBetweenTwoAndEight) {
    Standing(2);
    struct Case {
        int survivors, boxes;
    };
    for (Case c : {Case{1, 2}, Case{0, 2}, Case{5, 5}, Case{10, 8}}) {
        Mode().survivorCount = c.survivors;
        EXPECT_EQ(Activations(Consts::Obj::UnknownBox, 50, [&] { Mode().SpawnObject(0); }), c.boxes) << c.survivors;
        // A box left alone lasts 30 s, so this clears the field before the next case is counted.
        h.StepSeconds(31.0);
    }
}

TEST_F(ModeTest, AMissileStrikeAtLevelThreeHasThreeMissilesAndANewOneCancelsTheRest) {
    Standing(3);
    auto strike = [&] { Mode().SpawnObject(13); };
    EXPECT_EQ(Activations(Consts::Obj::Missile1, 50 * 7, strike), 3);
    // 50 * 5 / 2 is 125 steps, or 2.5 s: time for two of the three missiles. The third is still
    // due when the next strike begins, and without the cancelling the last count would be 4.
    EXPECT_EQ(Activations(Consts::Obj::Missile1, 50 * 5 / 2, strike), 2);
    EXPECT_EQ(Activations(Consts::Obj::Missile1, 50 * 7, strike), 3) << "the first strike's third missile never comes";
}

TEST_F(ModeTest, ALightningVolleyWarnsAlongItsAimAndFiresFiveBallsFromTheMuzzle) {
    Standing(1);
    const engine::Vec2 m = Ship().TF_Center->position().xy();
    EXPECT_EQ(Activations(Consts::Obj::SmallLightningBall, 50 * 2,
                          [&] {
                              Mode().SpawnObject(10);
                              // Read right after the spawn call, so the warning has to be up
                              // before the first ball flies.
                              EXPECT_FLOAT_EQ(DangerZone::instance->CheckDangerThePos(m), 0.8f);
                              EXPECT_NEAR(Mode().power, 75.0f, 1e-4f);
                          }),
              5);
}

TEST_F(ModeTest, WithNobodyAliveTheVolleyAimsBelowTheMuzzle) {
    Standing(1);
    P().hp = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Mode().SpawnObject(10);
        // 3 below the muzzle (5, raised by 2) and up to 10 to either side: downward.
        EXPECT_GT(Mode().anchorAngle, 180) << i;
        EXPECT_LT(Mode().anchorAngle, 360) << i;
        h.StepSeconds(1.6);
    }
}

TEST_F(ModeTest, AHomingVolleyFiresSixMagicsAfterItsCircle) {
    Standing(4);
    EXPECT_EQ(Activations(Consts::Obj::HommingMagic1, 30,
                          [&] {
                              Mode().SpawnObject(14);
                              EXPECT_TRUE(Ship().IMG_DangerCircle->enabled());
                          }),
              6);
}

TEST_F(ModeTest, WithNobodyLeftTheShipTakesOffAndTheModeStops) {
    StartMode();
    StepScaled(2.0);
    Mode().survivorCount = 0;
    // 2.0 + 7.5 = 9.5 s, so a count of 0 must still be without effect.
    StepScaled(7.5);
    EXPECT_TRUE(Mode().co[1].IsRunning()) << "no check in the first 10 s";
    // Nobody dies before the traps begin, after the countdown.
    Mode().survivorCount = 1;
    ASSERT_TRUE(StepUntil([&] { return Mode().co[3].IsRunning(); }, 50 * 10));
    P().hp = 0.0f;
    // Writing hp doesn't lower the survivor count by itself, so the death is reported by hand. The
    // 1.1 s that follow give the running check time to see it.
    Mode().AddSurvivorCount(-1);
    h.StepSeconds(1.1);
    for (const auto& c : Mode().co) EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(Ship().co[1].IsRunning()) << "taking off";
}

TEST_F(ModeTest, AnOfflineDeviceEndsTheModeAtTheSecondCheck) {
    h.world().platform().device().SetReachabilityOverride(engine::Reachability::NotReachable);
    // The stored id is one less than the area number: 4 comes back as area 5 below.
    FileManager::SetInt(Consts::File::SelectedAreaID, 4);
    StartMode();
    // At 1.9 s the mode still runs and by 2.1 s it has gone, which puts the second check near 2 s;
    // a single failed check isn't enough to end it.
    h.StepSeconds(1.9);
    EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::BattleShipAttack);
    h.StepSeconds(0.2);
    EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::Area);
    EXPECT_EQ(AllAreasInfo::areaNumber, 5);
    EXPECT_FALSE(Ship().GO_IMG_BattleShip->activeSelf());
    for (const auto& c : Mode().co) EXPECT_FALSE(c.IsRunning());
}

TEST_F(ModeTest, TheTrapLevelsShowTheLevelAndClimbToTen) {
    StartWithPlayerOnly(0.0f);
    Mode().SpawnTraps();
    EXPECT_EQ(CanvasList::instance->TXT_Score->text, "LEVEL 1");
    // 0.2 s, then the box drop and 1 s, 5 s, 10 traps 2 s apart: level 2 from 26.2 s, shown
    // 2 s later.
    StepScaled(26.0);
    EXPECT_EQ(Mode().level, 1);
    // 26.4 s is past the change at 26.2 s, but the label waits until 28.2 s. The last step, to
    // 28.4 s, is the first to see the new text.
    StepScaled(0.4);
    EXPECT_EQ(Mode().level, 2);
    EXPECT_EQ(CanvasList::instance->TXT_Score->text, "LEVEL 1");
    StepScaled(2.0);
    EXPECT_EQ(CanvasList::instance->TXT_Score->text, "LEVEL 2");
}
