// The five stage starts of the game manager.
#include "characters/HPcontrollerForPlayer.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/LevelController.hpp"
#include "core/Pool.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/Goal.hpp"
#include "frontend/Tutorial.hpp"
#include "modes/Background.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "modes/Mod_RaidBoss.hpp"
#include "weapons/FindTwoBeadItemsForMerging.hpp"

namespace {
// The objects are deactivated before the registry is reset, so no pooled object stays active with
// its row already wiped. A missing pool skips just the first step.
void ClearPool() {
    if (Generator::Get().pool) Generator::Get().pool->DeActiveAllObject();
    AllObjectsInfo::Reset();
}
// Stops running effects and loops before the new track is set, then turns effects on again, which
// undoes the "off" left by Init.
void Music(bool on, int track) {
    Audio::Get().StopAllSFX();
    Audio::Get().AllStopLoopSfx();
    Audio::Get().MusicControl(on, track);
    Audio::Get().SfxSwitch("on");
}
void Planet(int index) { Background::Get().SetPlanet(index); }
void HideNewQuestEffect() { QuestManager::Get().OffNewQuestEffect(); }
void SetCamera(const char* mode) { Cam::Get().Init(mode); }
void PlayerInit() { Player::Get().Init(); }
void BackgroundInit(int area) { Background::Get().Init(area); }
void TouchToPlayer() { TouchEvent::Get().TouchEventStart(); }
}  // namespace

// A start from a run still on screen (the low-health overlay is up) resets first.
void GM::BeginStart() {
    if (GO_BloodScreen && GO_BloodScreen->activeSelf()) Init();
    // Slow motion is lifted on every start, even when no reset was needed, so a new stage doesn't
    // inherit it.
    RemoveSlowMotion();
}

void GM::AreaStart() {
    // Ends an area start that is still waiting, for instance on the how-to panel, so that two of
    // them never set up the stage side by side.
    StopCoroutine(CO_AreaStart);
    CO_AreaStart = StartCoroutine(IE_AreaStart());
}

engine::Routine GM::IE_AreaStart() {
    BeginStart();
    RealTimeData::Init();
    // Written after RealTimeData::Init so that the reset can't overwrite it; the other starts keep
    // the same order.
    RealTimeData::kindOfStage = Consts::Stage::Area;
    SetTitleProps(false);
    ClearPool();
    SetPauseButton(true);
    SetCamera("normal");
    PlayerInit();
    BackgroundInit(AllAreasInfo::areaNumber);
    TouchToPlayer();
    LevelController::Get().Init();
    if (SCRT_FindTwoBeadItemsForMerging) SCRT_FindTwoBeadItemsForMerging->Init();
    RealTimeData::PutInfoOfAllBeadItems();
    Music(true, 0);
    co_await engine::WaitForSecondsRealtime(0.5f);

    // A saved FirstPlay of 0 brings up the how-to panel. Nothing here writes that value, so the
    // panel returns at the next area start until other code changes it.
    if (FileManager::GetInt(Consts::File::FirstPlay) == 0 && !GO_ShowHowTo.empty() && GO_ShowHowTo[0]) {
        engine::GameObject* panel = GO_ShowHowTo[0];
        panel->SetActive(true);
        // Game time is held while the panel is open, so the loop below has to poll in real time; a
        // wait on scaled time could hang. The hold is released once the panel has been
        // deactivated.
        HoldTime(TimeHold::HowToPanel);
        while (panel->activeSelf()) co_await engine::WaitForSecondsRealtime(0.1f);
        ReleaseTime(TimeHold::HowToPanel);
    }
    // The stage kind is tested again because the waits above give other code time to change it. In
    // area 1 a high score of 7399 still gets the hint and 7400 doesn't.
    bool beginner = RealTimeData::kindOfStage == Consts::Stage::Area && AllAreasInfo::areaNumber == 1 &&
                    FileManager::GetInt(Consts::File::HighestScore) <= 7399 && !TouchEvent::IsAutopilot();
    Player::Get().showAvoidHintForBegginner = beginner ? 1 : 0;
    RealTimeData::kindOfCharacterForAnalytics = Player::Get().GetKindOfWeaponNumber();
    if (CanvasList::Get().TXT_Score) CanvasList::Get().TXT_Score->text = "0";
    Goal::Get().ShowGoal();
}

void GM::GoToTheHiddenBossStage(int kindOfHiddenStage) {
    BeginStart();
    RealTimeData::Init();
    RealTimeData::kindOfStage = Consts::Stage::HiddenBoss;
    // The area comes from progress, not from the player's selection: a saved unlock number of 3
    // gives area 4. It must be set before BackgroundInit, which reads it.
    AllAreasInfo::areaNumber = FileManager::GetInt(Consts::File::CurrentUnlockedAreaNumber) + 1;
    RealTimeData::playerResurrectionCount = 0;
    // Kind 200 shows the crystal mountain and every other kind the golem, never both.
    bool gemBoss = kindOfHiddenStage == 200;
    ShowGolemAndCrystalMountain(!gemBoss, gemBoss);
    HideNewQuestEffect();
    SetTitleProps(false);
    Planet(1);
    ClearPool();
    SetCamera("normal");
    PlayerInit();
    BackgroundInit(AllAreasInfo::areaNumber);
    TouchToPlayer();
    HiddenLevelController::Get().Init(kindOfHiddenStage);
    SetPauseButton(true);
    Music(true, 1);
}

void GM::Mod_BattleShipAttackStart() { StartMode(Consts::Stage::BattleShipAttack); }

void GM::Mod_RaidBossStart() { StartMode(Consts::Stage::RaidBoss); }

// The two modes start alike; the raid keeps the run state the last reset left.
void GM::StartMode(int stageKind) {
    // This flag decides the three differences between the modes: whether run data is reset, which
    // camera is set and which controller is initialised.
    const bool battleShip = stageKind == Consts::Stage::BattleShipAttack;
    BeginStart();
    if (battleShip) RealTimeData::Init();
    RealTimeData::kindOfStage = stageKind;
    ShowBackgroundsSwitch(true, false);
    AllAreasInfo::areaNumber = 0;
    RealTimeData::playerResurrectionCount = 0;
    HideNewQuestEffect();
    SetTitleProps(false);
    Planet(1);
    ClearPool();
    SetCamera(battleShip ? "Mod_BattleShipAttack" : "Mod_RaidBoss");
    BackgroundInit(0);
    TouchToPlayer();
    if (battleShip) {
        Mod_BattleShipAttack::Get().Init();
    } else {
        Mod_RaidBoss::Get().Init();
    }
    // The player is set up after the mode's controller here, whereas the area and hidden-boss
    // starts set the player up before their level controller. Keep this in mind when moving shared
    // steps.
    PlayerInit();
    SetPauseButton(false);
    Music(true, 1);
}

void GM::TutorialStart(const std::string& kindOfPopup, const std::string& option) {
    BeginStart();
    RealTimeData::Init();
    RealTimeData::kindOfStage = Consts::Stage::Tutorial;
    ShowGolemAndCrystalMountain(false, false);
    HideNewQuestEffect();
    CanvasList& c = CanvasList::Get();
    // Remembers where the tutorial was opened from so that it can lead back there. The equip panel
    // is tested first and wins if both are open; with neither open, the title props are hidden
    // instead of a panel being closed.
    std::string returning = "toTitleScreen";
    if (CanvasList::IsOpen(c.GO_Panel_Equip)) {
        c.Panel_Equip_Toggle(false);
        returning = "toEquipScreen";
    } else if (CanvasList::IsOpen(c.GO_Panel_Upgrade)) {
        c.Panel_Upgrade_Toggle(false);
        returning = "toUpgradeScreen";
    } else {
        SetTitleProps(false);
    }
    Tutorial::Get().returningScreenName = returning;
    Planet(1);
    ClearPool();
    SetCamera("normal");
    PlayerInit();
    HPcontrollerForPlayer::Get().ResetGage();
    BackgroundInit(0);
    // Read after PlayerInit, so the tutorial shows the weapon the player holds after set-up.
    int weapon = Player::Get().grabingWeaponID;
    // Any other popup kind shows neither lesson, but the stage below is still set up.
    if (kindOfPopup == Consts::Popup::ChargedAttack)
        Tutorial::Get().ShowChargedAttack(weapon, option);
    else if (kindOfPopup == Consts::Popup::Combo)
        Tutorial::Get().ShowCombo(weapon);
    HiddenLevelController::Get().Init(1000);
    Audio::Get().StopAllSFX();
    Audio::Get().AllStopLoopSfx();
    Audio::Get().MusicControl(false, 0);
    Audio::Get().SfxSwitch("on");
    if (GO_ShowHowTo.size() > 4 && GO_ShowHowTo[4]) GO_ShowHowTo[4]->SetActive(true);
}

void GM::ReturnToTheTitle() {
    // The pause menu's hold on time is released first; the full reset comes last, once the stage's
    // buttons and goal are hidden. The master sound switch is reloaded from the save because Init
    // doesn't restore it.
    ReleaseTime(TimeHold::PauseMenu);
    if (GO_BTN_Resume) GO_BTN_Resume->SetActive(false);
    if (GO_BTN_ReturnToTheTitle) GO_BTN_ReturnToTheTitle->SetActive(false);
    SetPauseButton(false);
    Goal::Get().HideGoal();
    Audio::Get().MasterSwitch(FileManager::GetString("masterSwitch"));
    QuestManager::Get().Init();
    SetTitleProps(true);
    QuestManager::Get().ShowNewQuestEffect();
    Init();
}
