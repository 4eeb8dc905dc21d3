#include "core/HiddenLevelController.hpp"

#include <algorithm>

#include "characters/HPcontrollerForEnemy.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/LevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "modes/Background.hpp"

namespace {
constexpr int kGemBossRequest = 200;
constexpr int kTutorialRequest = 1000;
constexpr int kFirstGemBoss = 104;
constexpr int kHelmBoss = 103;

bool PlayerDown() { return Player::Get().hp <= 0.0f; }
bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
bool EmptyTutorialField() { return RealTimeData::kindOfStage == Consts::Stage::Tutorial && Calc::IsEmptyField(); }
}  // namespace

void HiddenLevelController::Init(int kind) {
    currentClearedGemBoss = FileManager::GetInt(Consts::File::CurrentClearedGemBoss);
    if (kind == kGemBossRequest) {
        // A count outside the cycle (a damaged store) would start a stage without a boss and
        // never end: it starts the cycle over instead.
        if (currentClearedGemBoss < 0 || currentClearedGemBoss >= kGemBossCount) currentClearedGemBoss = 0;
        kind = kFirstGemBoss + currentClearedGemBoss;
        // With every helm unlocked the helm boss stands in for the gem boss.
        if (GM::Get().UnlockTheHelm(1) == -1) kind = kHelmBoss;
    }
    kindOfHiddenStage = kind == kTutorialRequest ? 2 : kind;
    hiddenLevel = std::min(FileManager::GetInt(Consts::File::CurrentUnlockedCloakNumber), 14);
    SetEnemySpeedByLevel();
    LevelController::Get().StopCo();
    SpawnEnemies(true);
    hiddenBossDie = false;
}

void HiddenLevelController::SpawnEnemies(bool spawnEnemySwt) {
    StopCoroutine(co);
    co = StartCoroutine(IE_SpawnEnemies(spawnEnemySwt));
}

void HiddenLevelController::SetEnemySpeedByLevel() {
    float speed = static_cast<float>(hiddenLevel) * 0.01f;
    if (hiddenLevel == 0)
        speed = -0.2f;
    else if (hiddenLevel == 1)
        speed = -0.1f;
    RealTimeData::enemySpeedTimeByLevel = speed;
}

engine::Routine HiddenLevelController::IE_SpawnEnemies(bool spawnEnemySwt) {
    // The pause menu's return to the title resets the stage under this routine: it ends with
    // the stage rather than bring its boss into the title demo.
    const int stage = RealTimeData::kindOfStage;
    auto left = [stage] { return RealTimeData::kindOfStage != stage; };
    if (spawnEnemySwt) {
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        if (left()) co_return;
        SpawnTheStagesEnemy();
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
    }
    for (;;) {
        while (!hiddenBossDie && !PlayerDown() && !left() && !EmptyTutorialField())
            co_await YieldInstructionCache::WaitForFixedUpdate;
        if (hiddenBossDie || PlayerDown() || left()) break;
        // The demonstrations loop for ever on one enemy to practise on: once one has beaten it, the
        // next comes the same way.
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
        if (left()) co_return;
        SpawnTheStagesEnemy();
        co_await YieldInstructionCache::WaitForSeconds(1.0f);
    }
    // The player's death flow takes over.
    if (PlayerDown() || left()) co_return;

    GM& gm = GM::Get();
    TouchEvent::Get().StopCo();
    Player::Get().defenseType = DefenseType::justNoDamage;
    if (gm.GO_BTN_Pause) gm.GO_BTN_Pause->SetActive(false);
    Audio::Get().MusicControl(false, 0);
    gm.SlowMotion(0.02f, 3.0f, true);
    co_await engine::WaitForSecondsRealtime(3.1f);

    Cam::Get().Shake(0.2f, 0.4f);
    HPcontrollerForEnemy::Get().ResetGage();
    PayTheWin();
    co_await engine::WaitForSecondsRealtime(0.1f);
    while (Shown(gm.GO_PopupNewItemContainer)) co_await engine::NextFrame{};
    while (Shown(ShowGotRewardItems::Get().GO_Container)) co_await engine::NextFrame{};

    CanvasList& c = CanvasList::Get();
    const auto tap = static_cast<size_t>(Consts::PropsForTitle::TapToStart);
    if (tap < c.GO_PropsForTitle.size() && c.GO_PropsForTitle[tap]) c.GO_PropsForTitle[tap]->SetActive(false);
    c.GO_PropsForTitle_Toggle(true);
    gm.Init();
}

void HiddenLevelController::SpawnTheStagesEnemy() {
    genPosX = (Cam::Get().tf ? Cam::Get().tf->position().x : 0.0f) + 35.0f;
    Generator::Get().SpawnEnemy(kindOfHiddenStage, genPosX);
}

void HiddenLevelController::PayTheWin() {
    GM& gm = GM::Get();
    // The equipment bosses pay only on their own stage, where the golem stands.
    const bool golem = Shown(Background::Get().TF_Golem);
    switch (kindOfHiddenStage) {
        case 100:
            if (golem) gm.UnlockTheCloak(0);
            break;
        case 101:
            if (golem) gm.UnlockTheBracers(0);
            break;
        case 102:
            if (golem) gm.UnlockTheBoots(0);
            break;
        case 103:
            if (golem) gm.UnlockTheHelm(0);
            break;
        default:
            currentClearedGemBoss = kindOfHiddenStage >= 104 && kindOfHiddenStage <= 109 ? kindOfHiddenStage - 103 : 0;
            break;
    }
    FileManager::SetInt(Consts::File::CurrentClearedGemBoss, currentClearedGemBoss);
}
