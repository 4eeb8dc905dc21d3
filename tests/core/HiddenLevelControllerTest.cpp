#include <gtest/gtest.h>

#include <string>

#include "characters/EnemySelecter.hpp"
#include "characters/HPcontrollerForEnemy.hpp"
#include "characters/HPcontrollerForPlayer.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/LevelController.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "modes/Background.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/SmallArmourTable.hpp"

namespace {
using File = Consts::File;

// A hidden stage with a three-helm armour table. The stage's boss is a stand-in: its death does
// what the hidden-stage bosses' deaths will do, raise hiddenBossDie and, on the gem-boss
// scenery, pay the gem boss's reward.
class HiddenStage {
public:
    HiddenStage() {
        EXPECT_TRUE(h.RunUntilStartupDone());
        UseSmallArmourTable(h.scene());
        FileManager::SetInt(File::FirstPlay, 3);
    }
    void Start(int request) {
        if (request == 1000)
            GM::instance->TutorialStart(Consts::Popup::Combo, "");
        else
            GM::instance->GoToTheHiddenBossStage(request);
        Player::instance->hp = 100.0f;
    }
    // The live boss's dispatcher, or null.
    EnemySelecter* Boss() const {
        for (EnemySelecter* e : AllObjectsInfo::SCRT_EnemyList)
            if (e) return e;
        return nullptr;
    }
    void KillTheBoss() {
        EnemySelecter* boss = Boss();
        ASSERT_TRUE(boss);
        AllObjectsInfo::enemy[static_cast<size_t>(boss->GetArrayNumForAllObjectsInfo())].hp = 0.0f;
        HiddenLevelController::hiddenBossDie = true;
        if (Background::instance->TF_CrystalMountain->activeSelf()) {
            FileManager::SetInt(File::CurrentGemCountForGemBoss, FileManager::GetInt(File::PlayerGem) + 5);
            ShowGotRewardItems::instance->Show("GetRewardGemsForGemBoss");
        }
    }
    // Closes whatever the win left on screen and lets the stage hand back to the title demo.
    void CloseTheWin() {
        h.StepSeconds(3.5);
        GM::instance->GO_PopupNewItemContainer->SetActive(false);
        ShowGotRewardItems::instance->GO_Container->SetActive(false);
        h.StepSeconds(0.2);
    }
    GameHarness h;
};
}  // namespace

TEST(HiddenLevelController, ARequestBecomesItsStageAndSpawnsItsBossOnce) {
    struct Case {
        int request;
        int storedGemBossCount;
        bool everyHelmUnlocked;
        int stage;
        const char* boss;
    };
    const Case cases[] = {
        {200, 0, false, 104, "Enemy104(Clone)"},
        {200, 6, false, 110, "Enemy110(Clone)"},
        // A damaged count starts the cycle over instead of a stage without a boss.
        {200, 7, false, 104, "Enemy104(Clone)"},
        {200, -3, false, 104, "Enemy104(Clone)"},
        {200, 3, true, 103, "Enemy103(Clone)"},
        {101, 2, false, 101, "Enemy101(Clone)"},
        {1000, 0, false, 2, "Enemy1(Clone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        SCOPED_TRACE(c.storedGemBossCount);
        HiddenStage s;
        FileManager::SetInt(File::CurrentClearedGemBoss, c.storedGemBossCount);
        FileManager::SetInt(File::CurrentUnlockedHelmNumber, c.everyHelmUnlocked ? 2 : 0);
        s.Start(c.request);
        EXPECT_EQ(HiddenLevelController::kindOfHiddenStage, c.stage);
        s.h.StepSeconds(0.9);
        EXPECT_EQ(s.Boss(), nullptr);
        // Frame by frame to 0.2 s more: where the boss came into play, before a plain enemy's
        // own entry moved it.
        EnemySelecter* boss = nullptr;
        float cameInAt = 0.0f;
        for (int f = 0; f < 10; ++f) {
            s.h.StepFrames(1);
            if (!boss && (boss = s.Boss())) cameInAt = boss->transform()->position().x;
        }
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->gameObject()->name(), c.boss);
        // The entrances of the gorilla, the helm boss, the first gem bosses and the rider have
        // already put them beside the player.
        const bool beside = c.stage == 101 || (c.stage >= 103 && c.stage <= 105) || c.stage == 110;
        if (beside) {
            EXPECT_NEAR(boss->transform()->position().x, Player::instance->transform()->position().x + 12.0f, 0.5f);
        } else {
            EXPECT_NEAR(cameInAt, Cam::instance->tf->position().x + 35.0f, 0.5f);
        }
        // A revive restarts the watch without a second boss.
        HiddenLevelController::instance->SpawnEnemies(false);
        s.h.StepSeconds(3.0);
        int live = 0;
        for (EnemySelecter* e : AllObjectsInfo::SCRT_EnemyList) live += e != nullptr;
        // The rider's spider is the one other.
        EXPECT_EQ(live, c.stage == 110 ? 2 : 1);
    }
}

TEST(HiddenLevelController, HiddenLevelFollowsTheCapesAndSetsTheEnemySpeed) {
    struct Case {
        int capes, hiddenLevel;
        float speed;
    };
    const Case cases[] = {{0, 0, -0.2f}, {1, 1, -0.1f}, {2, 2, 0.02f}, {14, 14, 0.14f}, {20, 14, 0.14f}};
    for (const Case& c : cases) {
        HiddenStage s;
        FileManager::SetInt(File::CurrentUnlockedCloakNumber, c.capes);
        s.Start(100);
        EXPECT_EQ(HiddenLevelController::hiddenLevel, c.hiddenLevel) << c.capes;
        EXPECT_NEAR(RealTimeData::enemySpeedTimeByLevel, c.speed, 1e-6f) << c.capes;
    }
}

TEST(HiddenLevelController, AWinPaysItsStageAndReturnsToTheTitleDemo) {
    struct Case {
        int request;
        int storedGemBossCount;
        bool everyHelmUnlocked;
        const char* unlockKey;  // the equipment the win opens, or null
        int storedAfter;
        int gemsPaid;
    };
    const Case cases[] = {
        {100, 4, false, File::CurrentUnlockedCloakNumber, 4, 0},
        {101, 4, false, File::CurrentUnlockedBracersNumber, 4, 0},
        {102, 4, false, File::CurrentUnlockedBootsNumber, 4, 0},
        {103, 4, false, File::CurrentUnlockedHelmNumber, 4, 0},
        {200, 2, false, nullptr, 3, 5},
        {200, 6, false, nullptr, 0, 5},
        {200, 9, false, nullptr, 1, 5},
        // The helm boss stands in for the gem boss: it pays the gems and the cycle waits.
        {200, 4, true, nullptr, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        SCOPED_TRACE(c.storedGemBossCount);
        HiddenStage s;
        FileManager::SetInt(File::CurrentClearedGemBoss, c.storedGemBossCount);
        FileManager::SetInt(File::CurrentUnlockedHelmNumber, c.everyHelmUnlocked ? 2 : 0);
        FileManager::SetInt(File::PlayerGem, 50);
        s.Start(c.request);
        s.h.StepSeconds(2.5);
        const int helmsBefore = FileManager::GetInt(File::CurrentUnlockedHelmNumber);
        const int before = c.unlockKey ? FileManager::GetInt(c.unlockKey) : 0;
        HPcontrollerForEnemy::instance->ShowHP(100.0f, 40.0f, 100.0f);
        s.KillTheBoss();
        s.h.StepSeconds(1.0);
        // The win holds the stage in slow motion for 3.1 s of real time before it pays.
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.02f);
        EXPECT_EQ(Player::instance->defenseType, DefenseType::justNoDamage);
        EXPECT_FALSE(GM::instance->GO_BTN_Pause->activeSelf());
        EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::HiddenBoss);
        s.h.StepSeconds(3.0);
        // Still on the stage while the unlock's popup is open; the gem boss's reveal closes
        // itself once it has paid, and the stage hands back.
        if (c.unlockKey) {
            EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::HiddenBoss);
        }
        EXPECT_FLOAT_EQ(HPcontrollerForEnemy::instance->IMG_HP->fillAmount(), 0.0f)
            << "the boss bar is emptied on paying";
        if (c.unlockKey) {
            EXPECT_EQ(FileManager::GetInt(c.unlockKey), before + 1);
        } else {
            EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedHelmNumber), helmsBefore);
        }
        EXPECT_EQ(FileManager::GetInt(File::CurrentClearedGemBoss), c.storedAfter);
        EXPECT_EQ(FileManager::GetInt(File::PlayerGem), 50 + c.gemsPaid);
        s.CloseTheWin();
        EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::Area);
        EXPECT_EQ(HiddenLevelController::kindOfHiddenStage, 0);
    }
}

TEST(HiddenLevelController, AWinHidesTheTapToStartPropBeforeTheTitle) {
    // The menu panel keeps the title props as they are: what the win itself did shows.
    HiddenStage s;
    s.Start(101);
    s.h.StepSeconds(2.5);
    CanvasList* c = CanvasList::instance;
    engine::GameObject* tap = c->GO_PropsForTitle[static_cast<size_t>(Consts::PropsForTitle::TapToStart)];
    ASSERT_TRUE(tap);
    tap->SetActive(true);
    c->GO_Panel_Menu->SetActive(true);
    s.KillTheBoss();
    s.CloseTheWin();
    ASSERT_EQ(RealTimeData::kindOfStage, Consts::Stage::Area);
    EXPECT_FALSE(tap->activeSelf());
}

TEST(HiddenLevelController, TheTutorialStartEmptiesThePlayersBar) {
    HiddenStage s;
    HPcontrollerForPlayer::instance->ShowHP(100.0f, 40.0f, 100.0f);
    ASSERT_GT(HPcontrollerForPlayer::instance->IMG_HP->fillAmount(), 0.0f);
    s.Start(1000);
    EXPECT_FLOAT_EQ(HPcontrollerForPlayer::instance->IMG_HP->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(HPcontrollerForPlayer::instance->IMG_HP_BG->fillAmount(), 0.0f);
}

TEST(HiddenLevelController, ThePlayersDeathEndsTheWatchWithoutAReward) {
    HiddenStage s;
    FileManager::SetInt(File::CurrentClearedGemBoss, 2);
    s.Start(102);
    s.h.StepSeconds(2.5);
    const int boots = FileManager::GetInt(File::CurrentUnlockedBootsNumber);
    Player::instance->hp = 0.0f;
    s.h.StepSeconds(0.1);
    EXPECT_FALSE(HiddenLevelController::instance->co.IsRunning());
    s.KillTheBoss();
    s.h.StepSeconds(5.0);
    EXPECT_EQ(FileManager::GetInt(File::CurrentUnlockedBootsNumber), boots);
    EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::HiddenBoss);
}

TEST(HiddenLevelController, AHiddenStageStopsTheAreaWaves) {
    HiddenStage s;
    Player::instance->hp = 100.0f;
    LevelController::instance->Init();
    ASSERT_TRUE(LevelController::instance->co.IsRunning());
    s.Start(100);
    EXPECT_FALSE(LevelController::instance->co.IsRunning());
}

TEST(HiddenLevelController, AReturnToTheTitleEndsTheStageAndItsBossStaysAway) {
    // Left before the boss came, and after; the player then starts an area at once.
    for (double at : {0.3, 2.5}) {
        SCOPED_TRACE(at);
        HiddenStage s;
        s.Start(104);
        s.h.StepSeconds(at);
        GM::instance->ReturnToTheTitle();
        GM::instance->AreaStart();
        s.h.StepSeconds(3.0);
        EXPECT_FALSE(HiddenLevelController::instance->co.IsRunning());
        for (EnemySelecter* e : AllObjectsInfo::SCRT_EnemyList) {
            if (!e) continue;
            EXPECT_NE(e->gameObject()->name(), "Enemy104(Clone)");
        }
    }
}
