/*
 * Exercises the static per-run state of RealTimeData: what Init resets and what it leaves alone,
 * the masked gem counter, boss appearance counts, bead levels worked out from stored amounts,
 * analytics dispatch, and the account id and online check. Because the state is static, a test
 * builds its GameHarness before it writes or reads the fields. Analytics calls end in a sink that
 * turns them into lines of text, so one vector comparison covers their content and their order.
 */
#include "core/RealTimeData.hpp"
#include "engine/scene/Scene.hpp"
#include "root/GameWorld.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/AnalyticsSink.hpp"
#include "core/Crt.hpp"
#include "core/FileManager.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/VariousInfo.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/GameObject.hpp"
#include "services/GPGS.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// The overrides write different prefixes, so a call routed to the wrong method shows up even when
// its title and values are right. The spans are read during the call and just the built strings
// are kept, so callers may pass short-lived arrays.
class RecordingSink final : public AnalyticsSink {
public:
    std::vector<std::string> log;
    void SendEvent(const std::string& title) override { log.push_back("event " + title); }
    void SendDictEvent(const std::string& title, std::span<const std::string> names,
                       std::span<const int> data) override {
        std::string s = "dict " + title;
        // The loop runs over data and reads names at the same index, so names must be at least as
        // long as data. CloakLevel and DeathLevel with 3 and 12 become " CloakLevel=3
        // DeathLevel=12".
        for (size_t i = 0; i < data.size(); ++i) s += " " + names[i] + "=" + std::to_string(data[i]);
        log.push_back(s);
    }
    void SendDictStringEvent(const std::string& title, std::span<const std::string> names,
                             std::span<const std::string> data) override {
        std::string s = "strings " + title;
        for (size_t i = 0; i < data.size(); ++i) s += " " + names[i] + "=" + data[i];
        log.push_back(s);
    }
    void SendEventForPlayedTheArea(int areaNumber) override { log.push_back("area " + std::to_string(areaNumber)); }
};

}  // namespace

TEST(RealTimeData, InitClearsExactlyItsListAndMasksTheGemCounter) {
    GameHarness h{1, GameHarness::SceneKind::Empty};
    auto* poolGo = h.scene().CreateGameObject("pool");
    auto* pool = poolGo->AddComponent<Pool>();
    poolGo->AddComponent<Generator>()->pool = pool;
    pool->Prefabs.resize(123);
    // Prefabs must be resized past 107 before this write. The amount of 4 is also the size
    // expected of throwingBladeForEnemies after Init.
    pool->Prefabs[107].amount = 4;

    // The values set from here to mechOrbWorking differ from those expected after Init, so a field
    // that Init skips fails its check below.
    RealTimeData::score = 50;
    RealTimeData::isReachTheBestScore = true;
    RealTimeData::Dict_AppearedCountOfboss["Enemy57"] = 3;
    RealTimeData::AddGotBeadNameToList("bead01");
    RealTimeData::currentSlowMotionDuration = 0.4f;
    RealTimeData::playerResurrectionCount = 1;
    RealTimeData::enemiesKilledCountInThisGame = 9;
    RealTimeData::SetGemAmountInThisGame(12);
    RealTimeData::mechOrbWorking = 2;
    // Outside the list: these must survive.
    RealTimeData::kindOfStage = 2;
    RealTimeData::difficultOfArea = 1;
    RealTimeData::enemySpeedTimeByLevel = 0.7f;
    RealTimeData::playerIsActive = true;
    RealTimeData::etc[4] = 8;
    RealTimeData::popupScreen[0] = "Combo";
    RealTimeData::allBeadInfo[3].amount = 77;
    RealTimeData::kindOfCharacterForAnalytics = 5;

    RealTimeData::Init();

    EXPECT_EQ(RealTimeData::score, 0);
    EXPECT_FALSE(RealTimeData::isReachTheBestScore);
    EXPECT_TRUE(RealTimeData::Dict_AppearedCountOfboss.empty());
    EXPECT_TRUE(RealTimeData::gotBeadIdInThisGame.empty());
    EXPECT_EQ(RealTimeData::currentSlowMotionDuration, 0.0f);
    EXPECT_EQ(RealTimeData::playerResurrectionCount, 0);
    EXPECT_EQ(RealTimeData::enemiesKilledCountInThisGame, 0);
    EXPECT_EQ(RealTimeData::GemAmountInThisGame(), 0);
    // A count of 0 is held as the salt key, so a reset that wrote a raw 0 into the field would
    // fail here.
    EXPECT_EQ(RealTimeData::gemAmountInThisGame, RealTimeData::saltKey);
    // The reset value is -1, not 0, so clearing this field along with the plain counters would be
    // wrong.
    EXPECT_EQ(RealTimeData::mechOrbWorking, -1);
    // Init also has to leave these lists at their working length; emptying them is not enough.
    EXPECT_EQ(RealTimeData::shockStunTrap.ON.size(), 2u);
    EXPECT_EQ(RealTimeData::shockStunTrap.JumpingForce.size(), 2u);
    EXPECT_EQ(RealTimeData::throwingBladeForEnemies.size(), 4u);

    // None of the values below is zero, false or empty, so a reset that reached too far would show
    // up here.
    EXPECT_EQ(RealTimeData::kindOfStage, 2);
    EXPECT_EQ(RealTimeData::difficultOfArea, 1);
    EXPECT_EQ(RealTimeData::enemySpeedTimeByLevel, 0.7f);
    EXPECT_TRUE(RealTimeData::playerIsActive);
    EXPECT_EQ(RealTimeData::etc[4], 8);
    EXPECT_EQ(RealTimeData::popupScreen[0], "Combo");
    EXPECT_EQ(RealTimeData::allBeadInfo[3].amount, 77);
    EXPECT_EQ(RealTimeData::kindOfCharacterForAnalytics, 5);
}

TEST(RealTimeData, GemCounterIsNeverHeldPlain) {
    GameHarness h;
    // A count of 0 is stored as the salt, so a salt of 0 would leave that count in plain sight.
    EXPECT_NE(RealTimeData::saltKey, 0);
    EXPECT_EQ(RealTimeData::GemAmountInThisGame(), 0);
    RealTimeData::SetGemAmountInThisGame(37);
    EXPECT_EQ(RealTimeData::GemAmountInThisGame(), 37);
    EXPECT_NE(RealTimeData::gemAmountInThisGame, 37);
}

TEST(RealTimeData, BossAppearancesCountPerRun) {
    GameHarness h;
    // The call both records an appearance and returns the new total, so a caller must make it once
    // per appearance. Names are counted apart: Enemy57 starts at 1 between the second and third
    // Enemy50.
    EXPECT_EQ(RealTimeData::CountOfAppearedBoss("Enemy50"), 1);
    EXPECT_EQ(RealTimeData::CountOfAppearedBoss("Enemy50"), 2);
    EXPECT_EQ(RealTimeData::CountOfAppearedBoss("Enemy57"), 1);
    EXPECT_EQ(RealTimeData::CountOfAppearedBoss("Enemy50"), 3);
    // Init empties the counts, so Enemy50 goes from 3 back to 1 within the same harness.
    RealTimeData::Init();
    EXPECT_EQ(RealTimeData::CountOfAppearedBoss("Enemy50"), 1);
}

TEST(RealTimeData, PowerBallLevelsFromStoredCounts) {
    struct Case {
        int stored, amount, level, rangeMin, rangeMax;
        bool maxed;
    };
    // The level is the highest table row whose need the amount reaches; range_Min is that need and
    // range_Max the need of the next row. 139 lies between 120 and 140, so it is level 9, and 140
    // itself moves up to level 10. 99999 is cut down to 31240, which is level 100 and sets the
    // maxed flag.
    const Case cases[] = {
        {0, 0, 0, 0, 3, false},
        {2, 2, 0, 0, 3, false},
        {3, 3, 1, 3, 8, false},
        {139, 139, 9, 120, 140, false},
        {140, 140, 10, 140, 170, false},
        {31239, 31239, 99, 30760, 31240, false},
        {31240, 31240, 100, 31240, 31241, true},
        {99999, 31240, 100, 31240, 31241, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameHarness h;
        Crt::Put("bead02", c.stored, false, false);
        Crt::Put("advBead01", c.stored, false, false);
        // Turns the stored amounts into allBeadInfo, so both Put calls have to come first. bead02
        // lands in entry 2 and advBead01 in entry 5.
        RealTimeData::PutInfoOfAllBeadItems();
        const BeadInfo& b = RealTimeData::allBeadInfo[2];
        EXPECT_EQ(b.id, 2);
        EXPECT_EQ(b.beadID, "bead02");
        EXPECT_EQ(b.name, "bomb");
        EXPECT_EQ(b.amount, c.amount);
        EXPECT_EQ(b.range_Min, c.rangeMin);
        EXPECT_EQ(b.range_Max, c.rangeMax);
        EXPECT_EQ(b.reachedMaxLv, c.maxed);
        // The level is checked through the table: a stored 139 must give the power in row 9,
        // column 2, the column being the bead's own number.
        EXPECT_EQ(b.powerPercentage, VariousInfo::allBeadInfoForPlay[static_cast<size_t>(c.level)].pow[2]);
        const BeadInfo& adv = RealTimeData::allBeadInfo[5];
        EXPECT_EQ(adv.beadID, "advBead01");
        EXPECT_EQ(adv.specialSkillPercentage,
                  VariousInfo::allBeadInfoForPlay[static_cast<size_t>(c.level)].specialSkillper[5]);
        // Kinds never stored read as level 0, and their reads write valid zero copies.
        EXPECT_EQ(RealTimeData::allBeadInfo[0].amount, 0);
        EXPECT_TRUE(FileManager::HasKey("bead00A"));
    }
}

TEST(RealTimeData, AnalyticsDispatchAndSuppression) {
    GameHarness h;
    RecordingSink sink;
    const std::string names[] = {"CloakLevel", "DeathLevel"};
    const int values[] = {3, 12};
    // The first string picks the sink method, and arguments that method has no use for are passed
    // empty or as 0. Five calls are made but four lines are expected, because the unknown kind
    // must be dropped without a trace.
    auto sendAll = [&] {
        RealTimeData::SendAnalyticsData("SendEvent", "resurrection", 0, {}, {}, {});
        RealTimeData::SendAnalyticsData("SendDictEvent", "MOD_BattleShipAttack", 0, names, values, {});
        const std::string strNames[] = {"AppVersion"}, strValues[] = {"1.0"};
        RealTimeData::SendAnalyticsData("SendDictStringEvent", "AppStarting", 0, strNames, {}, strValues);
        RealTimeData::SendAnalyticsData("SendEventForPlayedTheArea", "", 104, {}, {}, {});
        RealTimeData::SendAnalyticsData("Unknown", "x", 1, {}, {}, {});
    };
    sendAll();  // no sink: dropped
    RealTimeData::analyticsManager = &sink;
    sendAll();
    EXPECT_EQ(sink.log,
              (std::vector<std::string>{"event resurrection", "dict MOD_BattleShipAttack CloakLevel=3 DeathLevel=12",
                                        "strings AppStarting AppVersion=1.0", "area 104"}));
    // The sink stays attached, so an empty log below can come just from the flag set next.
    sink.log.clear();
    RealTimeData::etc[0] = 1;  // test device
    sendAll();
    EXPECT_TRUE(sink.log.empty());
}

TEST(RealTimeData, GamesServiceIdAndReachability) {
    GameHarness h{1, GameHarness::SceneKind::Empty};
    EXPECT_FALSE(RealTimeData::GetGID().has_value());
    auto* gpgs = h.scene().CreateGameObject("GPGS")->AddComponent<GPGS>();
    // A GPGS component alone gives no id; an account has to be signed in as well.
    EXPECT_FALSE(RealTimeData::GetGID().has_value());
    (void)gpgs;
    h.world().platform().script().SetAccount("player-1", "Player One");
    // The account is scripted before this call, and time is stepped before the id is read, so a
    // sign-in that completes some frames later still counts.
    h.world().platform().games().Authenticate([](bool) {});
    h.StepSeconds(1.0);
    EXPECT_EQ(RealTimeData::GetGID(), "player-1");

    auto platform = engine::Platform::CreateHeadless();
    platform->device().SetReachabilityOverride(engine::Reachability::NotReachable);
    // IsOnline takes no argument, yet it must follow the override on the platform created just
    // above. Carrier and local network both count as online.
    EXPECT_FALSE(RealTimeData::IsOnline());
    platform->device().SetReachabilityOverride(engine::Reachability::ViaCarrier);
    EXPECT_TRUE(RealTimeData::IsOnline());
    platform->device().SetReachabilityOverride(engine::Reachability::ViaLocalNetwork);
    EXPECT_TRUE(RealTimeData::IsOnline());
}
