/*
 * Carries the game through start-up, screen fitting, the reset to the title, and loss and return
 * of focus. Start-up waits for the main scene, fills the pool, restores saved settings and calls
 * Init; Update ignores the screen size until all of that is done. Init is also the reset behind a
 * return to the title and behind a start from a run still on screen, so everything in it must bear
 * repeated calls. The focus listener feeds OnApplicationPause, which answers a pause with at most
 * one resume.
 */
#include "core/GM.hpp"

#include "characters/HPcontrollerForEnemy.hpp"
#include "characters/HPcontrollerForPlayer.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Generator.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/LevelController.hpp"
#include "core/Pool.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Wired.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ComboText.hpp"
#include "frontend/SystemButtonController.hpp"
#include "frontend/TextBubble.hpp"
#include "frontend/TimeReward.hpp"
#include "frontend/Title.hpp"
#include "frontend/Tutorial.hpp"
#include "modes/Background.hpp"
#include "modes/BattleShipController.hpp"
#include "modes/MechSideWallController.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "services/Commander.hpp"
#include "services/GPGS.hpp"
#include "services/OnlineServices.hpp"
#include "services/Popup_RequestAccept.hpp"
#include "services/TimeServer.hpp"
#include "weapons/FindTwoBeadItemsForMerging.hpp"
#include "weapons/MechOrb_Blaster.hpp"
#include "weapons/WeaponTemplates.hpp"

// The listener captures this, so it must be removed before the object goes. The platform may
// already be gone by then, hence the lookup instead of a kept pointer.
GM::~GM() {
    if (engine::Platform* p = engine::Platform::Current(); p && focusListener_)
        p->os().RemoveFocusListener(focusListener_);
}

void GM::Awake() {
    ClaimCurrent();
    // The listener reports focus gained, while OnApplicationPause expects the opposite, so the
    // flag is inverted.
    if (engine::Platform* p = engine::Platform::Current())
        focusListener_ = p->os().AddFocusListener([this](bool focused) { OnApplicationPause(!focused); });
}

void GM::Start() { StartCoroutine(IE_Start()); }

engine::Routine GM::IE_Start() {
    co_await engine::WaitUntil([] { return RealTimeData::isMainSceneLoaded; });
    if (Title::Get().GO_JustTXT_TestDevice) Title::Get().GO_JustTXT_TestDevice->SetActive(false);
    OnlineServices::Get().Init();
    // The pool must be set up before WeaponTemplates::Cache reads it, and both must come before
    // Init, which deactivates the pool's objects.
    Pool& pool = engine::Wired(engine::Wired(Generator::instance, "Generator").pool, "Generator.pool");
    pool.Init();
    WeaponTemplates::Cache(pool);
    co_await YieldInstructionCache::WaitForSeconds(0.5f);

    if (AT_OpenerBlackScreen) AT_OpenerBlackScreen->SetActive(false);
    Audio::Get().MasterSwitch(FileManager::GetString("masterSwitch"));
    Audio::Get().MusicSwitch(FileManager::GetString("musicSwitch"));
    int selectedArea = FileManager::GetInt(Consts::File::SelectedAreaID);
    AllAreasInfo::areaNumber = selectedArea != 0 ? selectedArea + 1 : 0;
    RealTimeData::etc[Consts::Etc::SelectedWeaponID] = FileManager::GetInt(Consts::File::SelectedWeaponID);
    co_await YieldInstructionCache::WaitForSeconds(0.1f);

    if (SCRT_SystemButtonController) SCRT_SystemButtonController->SetEnabled(true);
    Init();
    TimeReward::Get().Init();
    CheckPolicy();
    GPGS::Get().GetHighScoreNRank(true, true, false);
    // Set last because it opens Update: a screen change during the waits above must not trigger a
    // refit halfway through start-up. Init has already stored the current size by now.
    isStartupDone = true;
}

void GM::SetScreen() {
    engine::Platform* p = engine::Platform::Current();
    if (p) p->os().SetNeverSleep(true);
    engine::ScreenSize size = p ? p->device().screenSize() : engine::ScreenSize{};
    screenWidth = size.width;
    screenHeight = size.height;
    // Height over width, so a landscape screen gives less than 1. A width of 0 yields ratio 0
    // instead of a division by zero.
    screenRatio = size.width > 0 ? static_cast<float>(size.height) / static_cast<float>(size.width) : 0.0f;
    Cam::Get().screenRatio = screenRatio;
    for (engine::ui::CanvasScaler* scaler : canvasScalerList) {
        // 1920x1080 gives 0.5625, which is not above 0.57, so the scaler gets 1; a 1024x768 screen
        // gives 0.75 and gets 0.
        if (scaler) scaler->SetMatchWidthOrHeight(screenRatio > 0.57f ? 0.0f : 1.0f);
    }
}

void GM::Update() {
    engine::Platform* p = engine::Platform::Current();
    if (!p || !isStartupDone) return;
    const engine::ScreenSize size = p->device().screenSize();
    if (size.width == screenWidth && size.height == screenHeight) return;
    // SetScreen stores the new size, so the comparison above ends the next frame early until the
    // size changes again.
    SetScreen();
    // The title's canvases exist only while the intro scene is loaded.
    if (Title::instance) Title::instance->SetScreen();
}

// Takes everything back to the title state: scenery, audio, pooled objects, run data, player,
// camera and managers. Saved progress is read here, and the chosen area number is kept and passed
// on to the background. The unlock check near the end can still raise the saved weapon number and
// open a popup.
void GM::Init() {
    SetScreen();
    ShowGolemAndCrystalMountain(false, false);
    BattleShipController::Get().DeActive();
    Background::Get().SetPlanet(0);
    MechSideWallController::Get().Init(false, -1000000000.0f, 1000000000.0f, 0.5f, 60.0f);

    RealTimeData::kindOfStage = Consts::Stage::Area;
    ShowBackgroundsSwitch(true, true);
    HiddenLevelController::kindOfHiddenStage = 0;
    Mod_BattleShipAttack::Get().StopCo();

    RealTimeData::difficultOfArea = FileManager::GetInt("difficultOfArea");
    CanvasList& c = CanvasList::Get();
    if (c.TXT_HighestScore) c.TXT_HighestScore->text = std::to_string(FileManager::GetInt(Consts::File::HighestScore));
    if (c.TXT_Score) c.TXT_Score->text.clear();
    c.TXT_Level.clear();
    c.BTN_ShowGemCountForTheNextItem = true;
    Tutorial::Get().Hide();
    TextBubble::Get().Hide();

    Audio& audio = engine::Wired(Audio::instance, "Audio");
    audio.MusicControl(false, 0);
    // Sound effects stay off on the title; the stage starts switch them back on.
    audio.SfxSwitch("off");
    audio.AllStopLoopSfx();

    engine::Wired(engine::Wired(Generator::instance, "Generator").pool, "Generator.pool").DeActiveAllObject();
    RealTimeData::Init();
    if (SCRT_FindTwoBeadItemsForMerging) SCRT_FindTwoBeadItemsForMerging->Stop();
    if (Player& p = Player::Get(); p.SCRT_MechOrb_Blaster && p.SCRT_MechOrb_Blaster->gameObject()->activeSelf())
        p.SCRT_MechOrb_Blaster->JustDeActive();
    AllObjectsInfo::Reset();

    SetPauseButton(false);
    if (GO_BTN_ReturnToTheTitle) GO_BTN_ReturnToTheTitle->SetActive(false);
    TimeReward::Get().ShowBTN_PlayVideoRewardAdForResurrection(false);

    // The reset runs in the main scene only, which has every one of these managers.
    engine::Wired(Cam::instance, "Cam").Init("normal");
    engine::Wired(Player::instance, "Player").Init();
    engine::Wired(Background::instance, "Background").Init(AllAreasInfo::areaNumber);
    RealTimeData::PutInfoOfAllBeadItems();
    ComboText::Get().Init();

    engine::Wired(TouchEvent::instance, "TouchEvent").Init();
    if (GO_BloodScreen) GO_BloodScreen->SetActive(false);
    HPcontrollerForPlayer::Get().ResetGage();
    HPcontrollerForEnemy::Get().ResetGage();
    engine::Wired(LevelController::instance, "LevelController").Init();
    engine::Wired(QuestManager::instance, "QuestManager").Init();
    CheckMoreUnlockingEquips();
    IsOnTitleScreen();
}

void GM::ShowGolemAndCrystalMountain(bool showGolem, bool showCrystalMountain) {
    if (Background::Get().TF_Golem) Background::Get().TF_Golem->SetActive(showGolem);
    if (Background::Get().TF_CrystalMountain) Background::Get().TF_CrystalMountain->SetActive(showCrystalMountain);
}

void GM::ShowBackgroundsSwitch(bool backgrounds, bool BG_SpaceShip) {
    if (GO_Backgrounds.size() > 0 && GO_Backgrounds[0]) GO_Backgrounds[0]->SetActive(backgrounds);
    if (GO_Backgrounds.size() > 1 && GO_Backgrounds[1]) GO_Backgrounds[1]->SetActive(BG_SpaceShip);
}

// Brings the title props back unless one of the five panels is open, so a reset made behind an
// open panel doesn't draw them over it.
void GM::IsOnTitleScreen() {
    CanvasList& c = CanvasList::Get();
    if (CanvasList::IsOpen(c.GO_Panel_Equip) || CanvasList::IsOpen(c.GO_Panel_Upgrade) ||
        CanvasList::IsOpen(c.GO_Panel_Menu) || CanvasList::IsOpen(c.GO_Panel_ModSelector) ||
        CanvasList::IsOpen(c.GO_Panel_AreaSelector))
        return;
    c.GO_PropsForTitle_Toggle(true);
    QuestManager::Get().ShowNewQuestEffect();
}

void GM::TapToStart() { CanvasList::Get().Panel_ModSelector_Toggle(); }

void GM::SetPauseButton(bool on) {
    if (GO_BTN_Pause) GO_BTN_Pause->SetActive(on);
}

void GM::SetTitleProps(bool on) { CanvasList::Get().GO_PropsForTitle_Toggle(on); }

// The request is shown only when the save has neither a gem count nor the shown mark. An existing
// player who has gems but no mark is therefore not asked.
void GM::CheckPolicy() {
    if (FileManager::HasKey(Consts::File::PlayerGem) || FileManager::HasKey(Consts::File::PolShowed)) return;
    Popup_RequestAccept::Get().Show(1);
}

void GM::ShowCommander() {
    auto& etc = RealTimeData::etc;
    if (etc[Consts::Etc::TestingDevice] != 1) return;
    ++etc[Consts::Etc::TouchedLogo];
    // The count rises before the test, so starting from 0 the tenth call is the first to open the
    // prompt, and later calls open it again until the count is reset.
    if (etc[Consts::Etc::TouchedLogo] > 9) Commander::Get().ShowCommandPrompt();
}

void GM::OnApplicationPause(bool pause) {
    if (pause) {
        // The flag lets a focus gain count as a resume only after a recorded pause; a gain without
        // one, or a second gain in a row, does nothing.
        isPaused = true;
        TimeServer::SetCurrentGetTimeSpan();
        PauseGame();
    } else if (isPaused) {
        isPaused = false;
        UnpauseProcess();
    }
}

// In the battleship mode the time check decides whether the mode is forced to end. Elsewhere the
// check is still called, with 10 in place of 5, but its result isn't used.
void GM::UnpauseProcess() {
    if (RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack) {
        if (TimeServer::CalcDifferentTimeSpan(5)) Mod_BattleShipAttack::Get().ForceExitMod_BattleShipAttack();
    } else {
        TimeServer::CalcDifferentTimeSpan(10);
    }
}
