/*
 * Hits the player with attacks of set power and checks what they cost in health and armour, how
 * long the player is protected afterwards, and how a fatal hit ends the run. Most tests start a
 * stage, overwrite the player's fields by hand, call Damaged and then step simulated time, because
 * protection, screens and the return to the title demo take time to play out. The overrides have
 * to follow the start, since the start and the second stepped after it write some of the same
 * fields. The run-ending tests also read the stored gems, deaths and scores, to show which stages
 * save a run and that gems are added once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/HPcontrollerForPlayer.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Crt.hpp"
#include "core/FileManager.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/LevelController.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ResultScreen.hpp"
#include "tests/support/PlayerFixture.hpp"

namespace {

// The mark left by a piece that has just been broken. It differs from durability 0, at which a
// piece can still be worn.
constexpr float kBroken = -99999.0f;

class PlayerDamageTest : public PlayerFixture {
public:
    /// A normal area run with the player standing, no beginner hint, at area 1 and wave level 1.
    void StartPlainArea() {
        StartArea();
        // Past the area start's half second, which sets the beginner's hint.
        h().StepSeconds(1.0);
        // With this flag at 1 the first strong hit only opens a hint and costs no health, so each
        // expected health value would be off by one hit.
        P().showAvoidHintForBegginner = 0;
        // Area and level both feed the damage scale. At 1 and 1 the factor is 1.3, which gives the
        // 130 that recurs in the tests below.
        AllAreasInfo::areaNumber = 1;
        LevelController::instance->level = 1;
    }
    /// spentWorn: a piece at durability 0 is still worn (its id is on the list).
    void Wear(float helm, float bracers, float boots, float reduction, bool spentWorn = false) {
        // Only durability decides whether a piece counts as worn, unless spentWorn forces it:
        // Wear(5, 0, 0, 20) gives the ids {1, 0, 0, 0}.
        auto id = [&](float d) { return spentWorn || d != 0.0f ? 1 : 0; };
        P().usingEquipIDList = {id(helm), id(bracers), id(boots), 0};
        // The reduction is given to each piece separately, so 10 on three worn pieces adds up to
        // 30 %.
        P().helmStats = {0, helm, reduction};
        P().bracersStats = {0, bracers, reduction};
        P().bootsStats = {0, boots, reduction};
    }
    // A normal area has the same stage kind as the demo, so the kind alone proves nothing; the
    // autopilot is what tells them apart.
    bool BackOnTheTitleDemo() { return TouchEvent::IsAutopilot() && RealTimeData::kindOfStage == Consts::Stage::Area; }
    static int StoredGems() { return Crt::Get(Consts::File::PlayerGem); }
};

// Area 1 at wave level 1 scales a hit by 1.3: power 100 arrives as 130 before armour.
TEST_F(PlayerDamageTest, HitsThroughTheArmourSplit) {
    // The reduction is a percentage per piece, and hpAfter is the health left after a single hit.
    struct Case {
        const char* name;
        int area, level;
        float startHP;
        float helm, bracers, boots, reduction;
        bool spentWorn;
        int power;
        float hpAfter;
        bool helmBreaks;
    };
    // Three pieces: 100 becomes 130, 30 % off leaves 91, and 1000 - 91 = 909. Area 3 at wave 5:
    // 100 becomes 210, leaving 790. In the last row 1000 becomes 1300, far more than 50 health
    // even after the reduction, yet the remaining armour holds the player at 1. With no armour
    // left, 100 - 130 goes through as -30.
    const Case cases[] = {
        {"no armour", 1, 1, 1000, 0, 0, 0, 0, false, 100, 870, false},
        {"area 3 wave 5 scales by 2.1", 3, 5, 1000, 0, 0, 0, 0, false, 100, 790, false},
        {"three pieces take 30 %", 1, 1, 1000, 500, 500, 500, 10, false, 100, 909, false},
        {"pieces worn at durability 0 take nothing off", 1, 1, 1000, 0, 0, 0, 10, true, 100, 870, false},
        {"all armour gone lets a hit kill", 1, 1, 100, 0, 0, 0, 10, false, 100, -30, false},
        {"a hit on armour never kills", 1, 1, 50, 5, 0, 0, 20, false, 1000, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh player: the hit before it leaves brokenArmor behind, which would
        // make the next hit count for nothing.
        Boot();
        StartPlainArea();
        // This replaces the 1 and 1 set by StartPlainArea, so it has to come after that call.
        AllAreasInfo::areaNumber = c.area;
        LevelController::instance->level = c.level;
        Wear(c.helm, c.bracers, c.boots, c.reduction, c.spentWorn);
        P().hp = c.startHP;
        // Fragments are counted relative to this number, so copies that are already active do not
        // disturb the check.
        const int fragmentsBefore = h().ActiveCopies(Consts::Obj::BrokenEquip);
        P().Damaged(Hit(c.power));
        EXPECT_NEAR(P().hp, c.hpAfter, 0.01f);
        // Comparing the two truth values checks both directions: the mark must appear when the
        // helm breaks and must be absent in the other rows.
        EXPECT_EQ(P().attPowAndDefenceHpList[2] == kBroken, c.helmBreaks);
        if (c.helmBreaks) {
            EXPECT_EQ(P().usingEquipIDList[0], 0);
            EXPECT_EQ(P().SR_Helm->sprite, nullptr);
            EXPECT_EQ(h().ActiveCopies(Consts::Obj::BrokenEquip), fragmentsBefore + 1);
        }
        // Picks the one row with three full pieces. The player loses 91, but the armour loses the
        // whole 130, so 1370 of the 1500 durability is left.
        if (c.helm == 500.0f) {
            const float left = P().helmStats.durability + P().bracersStats.durability + P().bootsStats.durability;
            EXPECT_NEAR(left, 1500.0f - 130.0f, 0.01f) << "the armour takes the scaled power";
        }
    }
}

TEST_F(PlayerDamageTest, BracersBreakIntoTwoPiecesAndTheNextHitMeetsTheRest) {
    StartPlainArea();
    // Boots with id 2 are worn at durability 0, so once the bracers break there is still a piece
    // on the list, but none with durability.
    P().usingEquipIDList = {0, 3, 2, 0};
    P().helmStats = {0, 0.0f, 0.0f};
    // Durability 5 against a scaled hit of 130 is certain to break.
    P().bracersStats = {0, 5.0f, 10.0f};
    P().bootsStats = {0, 0.0f, 10.0f};
    const int before = h().ActiveCopies(Consts::Obj::BrokenEquip);
    P().Damaged(Hit(100));
    EXPECT_EQ(P().bracersStats.durability, kBroken);
    EXPECT_EQ(P().usingEquipIDList[1], 0);
    // The bracers are drawn by two renderers, one per arm piece, so both must lose their sprite
    // and two fragments appear, where the helm gives one.
    EXPECT_EQ(P().SR_Bracers[0]->sprite, nullptr);
    EXPECT_EQ(P().SR_Bracers[1]->sprite, nullptr);
    EXPECT_EQ(h().ActiveCopies(Consts::Obj::BrokenEquip), before + 2);
    // Armour was on: the player stays alive at 1 at worst; now nothing is left to meet the hit.
    h().StepSeconds(0.5);
    // The half second outlasts the 0.2 s in which a second hit is ignored. Health is read after
    // it, so the difference below belongs to the second hit alone.
    const float hp = P().hp;
    P().Damaged(Hit(100));
    EXPECT_EQ(P().attPowAndDefenceHpList[1], 0.0f);
    // The full 130 arrives although the boots still carry a reduction of 10: a worn piece with no
    // durability takes nothing off.
    EXPECT_NEAR(P().hp, hp - 130.0f, 0.01f);
}

TEST_F(PlayerDamageTest, ProtectionAfterAHitAndTheFilters) {
    StartPlainArea();
    Wear(0, 0, 0, 0);
    P().Damaged(Hit(100));
    // The hit itself starts the protection, even with no armour on.
    EXPECT_EQ(P().defenseType, DefenseType::brokenArmor);
    P().Damaged(Hit(100));
    EXPECT_NEAR(P().hp, 870.0f, 0.01f) << "a second hit within 0.2 s is ignored";
    // Ten steps of 0.1 s make one second, well past the protection time, so the state has to be
    // normal again by the end.
    for (int i = 0; i < 10; ++i) {
        h().StepSeconds(0.1);
    }
    EXPECT_EQ(P().defenseType, DefenseType::normal);
    P().Damaged(Hit(100));
    // The second counted hit takes another 130: 870 - 130 = 740.
    EXPECT_NEAR(P().hp, 740.0f, 0.01f);

    // The lightning shield only breaks; the broken shield then ignores hits.
    h().StepSeconds(1.0);
    // The state is set directly, so no shield has to be picked up. The hit is used up by changing
    // it to brokenShield, and health stays at 740.
    P().defenseType = DefenseType::lightningShield;
    P().Damaged(Hit(100));
    EXPECT_EQ(P().defenseType, DefenseType::brokenShield);
    P().Damaged(Hit(100));
    EXPECT_NEAR(P().hp, 740.0f, 0.01f);

    // Above 1000 is cut before the hit.
    P().defenseType = DefenseType::normal;
    // The state was put back to normal first, or the broken shield would swallow this hit too.
    // Then 5000 is cut to 1000, and 1000 - 130 = 870.
    P().hp = 5000.0f;
    P().Damaged(Hit(100));
    EXPECT_NEAR(P().hp, 870.0f, 0.01f);
}

TEST_F(PlayerDamageTest, TheVictoryKeepsThePlayerUnhurtableToItsEnd) {
    StartPlainArea();
    Wear(0, 0, 0, 0);
    // Unlike brokenArmor, this state must not run out: five hits of 2000, half a second apart,
    // each strong enough to kill from 1000 health, leave it and the health unchanged.
    P().defenseType = DefenseType::justNoDamage;
    for (int i = 0; i < 5; ++i) {
        P().Damaged(Hit(2000));
        h().StepSeconds(0.5);
    }
    EXPECT_EQ(P().defenseType, DefenseType::justNoDamage);
    EXPECT_NEAR(P().hp, 1000.0f, 0.01f);
}

TEST_F(PlayerDamageTest, AStrongFirstHitOfABeginnerOnlyShowsTheHowToAvoidPanel) {
    StartPlainArea();
    P().showAvoidHintForBegginner = 1;
    P().Damaged(Hit(100));
    // The hit clears the flag, which is why the hint can stand in for one hit only.
    EXPECT_EQ(P().showAvoidHintForBegginner, 0);
    EXPECT_NEAR(P().hp, 1000.0f, 0.01f);
    EXPECT_EQ(P().freezingTime, 0.0f);
    // No time passes before this hit, and it still lands: the hit spent on the hint started no
    // protection.
    P().Damaged(Hit(100));
    EXPECT_NEAR(P().hp, 870.0f, 0.01f);
}

// Death and the end of the run per stage kind, with what the store holds afterwards.
TEST_F(PlayerDamageTest, DeathEndsTheRunPerStageKind) {
    // deathsAfter is both the expected count and a switch: at 1 the run's kills and score are
    // saved too, at 0 the stored values stay as they were.
    struct Case {
        const char* name;
        std::function<void()> start;
        bool result;
        int deathsAfter;
    };
    // Showing the result screen and saving the run are separate matters: the battleship stage does
    // the first without the second, and the last two rows do neither.
    const Case cases[] = {
        {"normal area", [] { GM::instance->AreaStart(); }, true, 1},
        {"battleship", [] { GM::instance->Mod_BattleShipAttackStart(); }, true, 0},
        {"hidden stage, boss beaten", [] { GM::instance->GoToTheHiddenBossStage(100); }, false, 0},
        {"tutorial", [] { GM::instance->TutorialStart(Consts::Popup::Combo, ""); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        // 300 lies below the run's score of 500, so a saved run raises it to 500 and an unsaved
        // one leaves 300.
        FileManager::SetInt(Consts::File::HighestScore, 300);
        // The 40 stored gems and the 25 earned in the run make the 65 expected in all four rows.
        Crt::Put(Consts::File::PlayerGem, 40, false, false);
        AllAreasInfo::areaNumber = 2;  // the area list's choice: pane 1
        c.start();
        h().StepSeconds(3.0);
        // With the boss still alive, a death here would open the revive screen and the run would
        // wait there.
        if (std::string(c.name).find("hidden") != std::string::npos) HiddenLevelController::hiddenBossDie = true;
        // A death under the autopilot saves nothing, so the checks below need a real run.
        ASSERT_FALSE(TouchEvent::IsAutopilot());
        P().showAvoidHintForBegginner = 0;
        P().defenseType = DefenseType::normal;
        RealTimeData::score = 500;
        RealTimeData::enemiesKilledCountInThisGame = 7;
        RealTimeData::SetGemAmountInThisGame(25);
        // Armour with durability left would hold the player at 1 health and the run would not end.
        P().usingEquipIDList = {0, 0, 0, 0};
        P().helmStats = P().bracersStats = P().bootsStats = {};
        P().hp = 10.0f;
        P().Damaged(Hit(100));
        ASSERT_LE(P().hp, 0.0f);

        engine::GameObject* result = CanvasList::instance->GO_ResultScreen;
        if (c.result) {
            ASSERT_TRUE(StepUntil([&] { return result->activeSelf(); }, 600)) << "no result screen";
            EXPECT_FALSE(RealTimeData::playerIsActive);
            // Banked while the screen is still open: leaving it some other way keeps them.
            EXPECT_EQ(StoredGems(), 65);
            h().StepSeconds(2.0);
            EXPECT_FALSE(BackOnTheTitleDemo()) << "the routine waits for the screen";
            // Leaving the screen is what lets the waiting end of the run go on.
            ResultScreen::instance->BTN_Exit();
        }
        // The gems may pay for a weapon: its popup holds the return until the player closes it.
        engine::GameObject* popup = GM::instance->GO_PopupNewItemContainer;
        ASSERT_TRUE(StepUntil(
            [&] {
                // The popup can open at some point during the wait, so it is looked for and closed
                // at every poll.
                if (popup && popup->activeSelf()) popup->SetActive(false);
                return BackOnTheTitleDemo();
            },
            1500))
            << "never back on the title demo";
        EXPECT_FALSE(result->activeSelf());
        // The same 65 is read again after the return; a second payment would show as 90.
        EXPECT_EQ(StoredGems(), 65) << "banked exactly once";
        EXPECT_EQ(FileManager::GetInt(Consts::File::Deaths), c.deathsAfter);
        // Gives 7 for the saved run and 0 for the others.
        EXPECT_EQ(FileManager::GetInt(Consts::File::EnemiesKilled), 7 * c.deathsAfter);
        EXPECT_EQ(FileManager::GetInt(Consts::File::HighestScore), c.deathsAfter ? 500 : 300);
        if (c.deathsAfter) {
            EXPECT_EQ(Calc::GetTheAreaScore(0, 1), 500) << "under the key the area list reads for pane 1";
        }
        EXPECT_GT(P().hp, 0.0f) << "the title demo's fighter is a fresh one";
    }
}

TEST_F(PlayerDamageTest, ADeathInTheTitleDemoWritesNothingAndShowsNothing) {
    // No stage is started here, so the autopilot is still in control when the player is hit.
    ASSERT_TRUE(TouchEvent::IsAutopilot());
    P().hp = 10.0f;
    P().defenseType = DefenseType::normal;
    P().usingEquipIDList = {0, 0, 0, 0};
    P().Damaged(Hit(100));
    ASSERT_LE(P().hp, 0.0f);
    h().StepSeconds(3.0);
    EXPECT_FALSE(CanvasList::instance->GO_ResultScreen->activeSelf());
    // The demo brings in a living player by itself, with no screen to close.
    ASSERT_TRUE(StepUntil([&] { return P().hp > 0.0f; }, 1500));
    EXPECT_EQ(FileManager::GetInt(Consts::File::Deaths), 0);
    EXPECT_LT(P().diedAtRealtime, 0.0);
}

TEST_F(PlayerDamageTest, AHiddenStageDeathWithTheBossAliveOffersTheReviveAndBanksAfterIt) {
    Crt::Put(Consts::File::PlayerGem, 10, false, false);
    GM::instance->GoToTheHiddenBossStage(100);
    h().StepSeconds(3.0);
    P().showAvoidHintForBegginner = 0;
    P().usingEquipIDList = {0, 0, 0, 0};
    P().helmStats = P().bracersStats = P().bootsStats = {};
    RealTimeData::SetGemAmountInThisGame(5);
    // The boss-dead flag is not set in this test, and that leads the death to the revive screen.
    P().hp = 10.0f;
    P().Damaged(Hit(100));
    engine::GameObject* revive = CanvasList::instance->GO_DeadScreenForHiddenBoss;
    ASSERT_NE(revive, nullptr);
    ASSERT_TRUE(StepUntil([&] { return revive->activeSelf(); }, 600)) << "no revive screen";
    EXPECT_FALSE(CanvasList::instance->GO_ResultScreen->activeSelf());
    // A revive stops the end of the run where it waits: nothing is banked for the revived life.
    P().StopIE_DeActive();
    revive->SetActive(false);
    // Long enough for an end of run that was still going to show itself: it would leave the stage
    // and raise the gems from 10 to 15.
    h().StepSeconds(8.0);
    EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::HiddenBoss);
    EXPECT_EQ(StoredGems(), 10);
}

}  // namespace

namespace {

// A hit cuts health above 1000 to 1000, so a template above it would lose health at every hit.
TEST_F(PlayerDamageTest, ThePlayerTemplateKeepsItsMaximumHealthWithinTheHitCap) {
    EXPECT_GT(P().maxHP, 0.0f);
    // With a maximum of 1200, a hit of 130 would leave 870 rather than 1070.
    EXPECT_LE(P().maxHP, 1000.0f);
}

}  // namespace

// What a player meets first after dying: the next run starts on an empty field, at level 1 and
// normal time, whatever the last run left standing when it ended.
TEST_F(PlayerDamageTest, TheRunAfterADeathStartsClean) {
    // A player past the first-play cards.
    FileManager::SetInt(Consts::File::FirstPlay, 4);
    StartPlainArea();
    // Health is refilled before each of the 750 frames, so the enemies of the first waves cannot
    // end the run early.
    for (int i = 0; i < 15 * 50; ++i) {
        P().hp = P().maxHP;
        h().StepFrames(1);
    }
    int live = 0;
    // Free places in the list are null, so only the others count as enemies.
    for (const EnemySelecter* s : AllObjectsInfo::SCRT_EnemyList) live += s != nullptr;
    ASSERT_GT(live, 0) << "the first waves are on the field";
    P().showAvoidHintForBegginner = 0;
    // An enemy may have hit the player just before, and protection left from that would swallow
    // the fatal hit.
    P().defenseType = DefenseType::normal;
    P().hp = 10.0f;
    P().Damaged(Hit(100));
    ASSERT_LE(P().hp, 0.0f) << P().defenseType;
    ASSERT_TRUE(StepUntil([] { return CanvasList::instance->GO_ResultScreen->activeSelf(); }, 600));
    ResultScreen::instance->BTN_Exit();
    engine::GameObject* popup = GM::instance->GO_PopupNewItemContainer;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (popup && popup->activeSelf()) popup->SetActive(false);
            return BackOnTheTitleDemo();
        },
        1500));
    // The demo gets time to put its own enemies on the field, so the next start has those to clear
    // as well.
    h().StepSeconds(5.0);

    GM::instance->AreaStart();
    // Just past the half second that the area start takes, and early enough that no wave has come
    // in yet.
    h().StepSeconds(0.6);
    for (const EnemySelecter* s : AllObjectsInfo::SCRT_EnemyList) EXPECT_EQ(s, nullptr);
    EXPECT_EQ(RealTimeData::score, 0);
    EXPECT_EQ(LevelController::instance->level, 1);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(TouchEvent::IsAutopilot());
    EXPECT_GT(P().hp, 0.0f);
    EXPECT_FALSE(GM::instance->GO_BloodScreen->activeSelf());
    EXPECT_FALSE(CanvasList::instance->GO_ResultScreen->activeSelf());
    // The waves come again.
    ASSERT_TRUE(StepUntil(
        [] {
            // The empty field seen above would also fit a stage whose waves had stopped for good,
            // so one enemy has to turn up.
            for (const EnemySelecter* s : AllObjectsInfo::SCRT_EnemyList)
                if (s) return true;
            return false;
        },
        300));
}
