/*
 * Checks the stage names that start a run straight in a chosen stage: Parse turns a text such as
 * area:9:hard into a stage or gives nothing, and Start launches it. Start refuses until the
 * start-up is done, so a harness has to reach that point first. The tests then step for some
 * seconds and read the outcome from the game's static fields, such as the stage kind, the area
 * number and the enemy list.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/EnemySelecter.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "root/SimStage.hpp"
#include "tests/support/GameHarness.hpp"

TEST(SimStage, RefusedBeforeTheStartUpReachesTheTitleDemo) {
    GameHarness h;
    std::string error;
    auto area = game::SimStage::Parse("area:2", error);
    ASSERT_TRUE(area);
    // A refusal doesn't use the stage up: the same object starts below, once the title demo is
    // reached.
    EXPECT_FALSE(area->Start());
    ASSERT_TRUE(h.RunUntilStartupDone());
    EXPECT_TRUE(area->Start());
}

TEST(SimStage, EachStageStartsThroughTheGameManager) {
    struct Case {
        const char* name;
        int kindOfStage;
        int areaNumber;  // -1: whatever the start chose
        int difficulty;
        int hiddenKind;  // -1: not checked
    };
    const Case cases[] = {
        {"title", 0, -1, 0, 0},
        {"area:4", Consts::Stage::Area, 4, 0, -1},
        {"area:9:hard", Consts::Stage::Area, 9, 1, -1},
        {"hidden:102", Consts::Stage::HiddenBoss, 1, 0, 102},
        {"hidden:110", Consts::Stage::HiddenBoss, 1, 0, 110},
        {"battleship", Consts::Stage::BattleShipAttack, 0, 0, -1},
        {"tutorial", Consts::Stage::Tutorial, -1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A world of its own for each name, so that a stage is started from a finished start-up
        // and not from the stage before it.
        GameHarness h;
        ASSERT_TRUE(h.RunUntilStartupDone());
        std::string error;
        auto stage = game::SimStage::Parse(c.name, error);
        ASSERT_TRUE(stage) << error;
        ASSERT_TRUE(stage->Start());
        h.StepSeconds(2.0);
        EXPECT_EQ(RealTimeData::kindOfStage, c.kindOfStage);
        if (c.areaNumber >= 0) {
            EXPECT_EQ(AllAreasInfo::areaNumber, c.areaNumber);
        }
        // The difficulty has to reach both the live value and the stored key. Only area:9:hard
        // sets it to 1; the other cases expect 0, so a value carried over would show.
        EXPECT_EQ(RealTimeData::difficultOfArea, c.difficulty);
        EXPECT_EQ(FileManager::GetInt("difficultOfArea"), c.difficulty);
        if (c.hiddenKind >= 0) {
            EXPECT_EQ(HiddenLevelController::kindOfHiddenStage, c.hiddenKind);
        }
        // Time goes on: no panel holds the run at a time scale of 0.
        EXPECT_GT(engine::Time::timeScale, 0.0f);
    }
}

TEST(SimStage, TheBossStageFieldsOneAreaBossAndNoWaves) {
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    std::string error;
    // 49 and 100 are both refused, while 57 here and 61 in the next test are accepted.
    EXPECT_FALSE(game::SimStage::Parse("boss:49", error));
    EXPECT_FALSE(game::SimStage::Parse("boss:100", error));
    auto stage = game::SimStage::Parse("boss:57", error);
    ASSERT_TRUE(stage) << error;
    ASSERT_TRUE(stage->Start());
    h.StepSeconds(8.0);
    std::vector<std::string> names;
    for (EnemySelecter* e : AllObjectsInfo::SCRT_EnemyList)
        if (e) names.push_back(e->gameObject()->name());
    // The whole list is compared, so a single enemy from a wave would fail the test as surely as a
    // missing boss.
    EXPECT_EQ(names, std::vector<std::string>{"Enemy57(Clone)"});
    EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::Area);
    // Without a third part in the name the boss stands in area 1.
    EXPECT_EQ(AllAreasInfo::areaNumber, 1);
}

TEST(SimStage, TheBossStageTakesTheAreaItStandsIn) {
    std::string error;
    // Areas 0 and 12 are refused where 8 is taken below. An empty area, an empty boss number and a
    // surplus fourth part are refused as well, rather than replaced by a default. No world is
    // needed for this, as Parse runs before the harness exists.
    for (const char* bad : {"boss:57:0", "boss:57:12", "boss:57:", "boss::3", "boss:57:3:1"})
        EXPECT_FALSE(game::SimStage::Parse(bad, error)) << bad;
    GameHarness h;
    ASSERT_TRUE(h.RunUntilStartupDone());
    auto stage = game::SimStage::Parse("boss:61:8", error);
    ASSERT_TRUE(stage) << error;
    EXPECT_EQ(stage->number, 61);
    ASSERT_TRUE(stage->Start());
    h.StepSeconds(8.0);
    EXPECT_EQ(AllAreasInfo::areaNumber, 8);
    // Only the boss's own name is counted, so other enemies in the list wouldn't matter here,
    // unlike in the test before.
    int bosses = 0;
    for (EnemySelecter* e : AllObjectsInfo::SCRT_EnemyList)
        if (e) bosses += e->gameObject()->name() == "Enemy61(Clone)" ? 1 : 0;
    EXPECT_EQ(bosses, 1);
}
