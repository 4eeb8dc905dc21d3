#include "root/StaticReset.hpp"

#include "characters/AnimClips.hpp"
#include "core/GM.hpp"
#include "core/Audio.hpp"
#include "core/LevelController.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/QuestManager.hpp"
#include "frontend/InPlayOverlays.hpp"
#include "frontend/TextBubble.hpp"
#include "modes/Background.hpp"
#include "modes/BackgroundStoneManager.hpp"
#include "modes/BattleShipController.hpp"
#include "modes/DangerZone.hpp"
#include "modes/MechSideWallController.hpp"
#include "modes/Mod_RaidBoss.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "frontend/Goal.hpp"
#include "frontend/ComboText.hpp"
#include "frontend/Title.hpp"
#include "frontend/ModListScroller.hpp"
#include "frontend/TimeCount.hpp"
#include "frontend/TimeReward.hpp"
#include "frontend/Tutorial.hpp"
#include "frontend/ResultScreen.hpp"
#include "frontend/SnapScrollerForEquip.hpp"
#include "frontend/SnapScrollerForUpgrade.hpp"
#include "frontend/text/LanguageData.hpp"
#include "services/GDPRpopup.hpp"
#include "services/TimeServer.hpp"
#include "services/Popup_RequestAccept.hpp"
#include "services/Commander.hpp"
#include "services/DebugScreen.hpp"
#include "weapons/FindTwoBeadItemsForMerging.hpp"
#include "services/OnlineServices.hpp"
#include "characters/ChargingGageController.hpp"
#include "characters/HPcontrollerForEnemy.hpp"
#include "characters/HPcontrollerForPlayer.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Cam.hpp"
#include "core/Crt.hpp"
#include "core/DangerZoneInfo.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/PopupNewItem.hpp"
#include "frontend/ShowGemCountForTheNextItem.hpp"
#include "frontend/Tutorial.hpp"
#include "services/GPGS.hpp"
#include "services/AdMobCtrl.hpp"
#include "services/DebugManager.hpp"
#include "weapons/AllEquipInfo.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/Prefab.hpp"

namespace game {

void ResetEngineAndGameStatics() {
    engine::Time::Reset();
    engine::Random::SetInstance(nullptr);
    engine::Prefabs::Clear();
    engine::PlayerPrefs::UseMemoryStore();
    engine::Input::Reset();
    engine::Physics2D::ResetLayerCollisions();
    ResetAllStatics();
}

void ResetAllStatics() {
    AllObjectsInfo::ResetStatics();
    Sprites::ResetStatics();
    DangerZoneInfo::ResetStatics();
    YieldInstructionCache::ResetStatics();
    Player::ResetStatics();
    ChargingGageController::ResetStatics();
    HPcontrollerForPlayer::ResetStatics();
    HPcontrollerForEnemy::ResetStatics();
    AnimClips::ResetStatics();
    Cam::ResetStatics();
    CanvasList::ResetStatics();
    Generator::ResetStatics();
    Crt::ResetStatics();
    RealTimeData::ResetStatics();
    GPGS::ResetStatics();
    TouchEvent::ResetStatics();
    DebugManager::ResetStatics();
    GM::ResetStatics();
    Audio::ResetStatics();
    PopupNewItem::ResetStatics();
    ShowGemCountForTheNextItem::ResetStatics();
    Tutorial::ResetStatics();
    ComboText::ResetStatics();
    AllEquipInfo::ResetStatics();
    AdMobCtrl::ResetStatics();
    LevelController::ResetStatics();
    HiddenLevelController::ResetStatics();
    AllAreasInfo::ResetStatics();
    QuestManager::ResetStatics();
    Background::ResetStatics();
    InPlayOverlays::ResetStatics();
    TextBubble::ResetStatics();
    BackgroundStoneManager::ResetStatics();
    BattleShipController::ResetStatics();
    MechSideWallController::ResetStatics();
    DangerZone::ResetStatics();
    Mod_RaidBoss::ResetStatics();
    Mod_BattleShipAttack::ResetStatics();
    Title::ResetStatics();
    Goal::ResetStatics();
    LanguageData::ResetStatics();
    ShowGotRewardItems::ResetStatics();
    GDPRpopup::ResetStatics();
    ResultScreen::ResetStatics();
    SnapScrollerForEquip::ResetStatics();
    SnapScrollerForUpgrade::ResetStatics();
    TimeReward::ResetStatics();
    TimeCount::ResetStatics();
    ModListScroller::ResetStatics();
    TimeServer::ResetStatics();
    Popup_RequestAccept::ResetStatics();
    Commander::ResetStatics();
    DebugScreen::ResetStatics();
    FindTwoBeadItemsForMerging::ResetStatics();
    OnlineServices::ResetStatics();
}

}  // namespace game
