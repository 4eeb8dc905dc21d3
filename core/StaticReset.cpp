/*
 * Returns the game's shared static state to its start by calling ResetStatics on one class after
 * another. It keeps no state and tests no condition, so each call here runs every time.
 */
#include "core/StaticReset.hpp"

#include "characters/AnimClips.hpp"
#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Audio.hpp"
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
#include "services/DebugManager.hpp"
#include "weapons/AllEquipInfo.hpp"

namespace game {

void ResetAllStatics() {
    AllObjectsInfo::ResetStatics();
    // Sprites::Awake loads nothing while an instance is set, so one left over from an earlier test
    // would leave the next holder's lists empty.
    Sprites::ResetStatics();
    DangerZoneInfo::ResetStatics();
    YieldInstructionCache::ResetStatics();
    Player::ResetStatics();
    AnimClips::ResetStatics();
    Cam::ResetStatics();
    CanvasList::ResetStatics();
    Generator::ResetStatics();
    Crt::ResetStatics();
    // The gem counter is masked, so its start-up value is saltKey, which reads back as 0 gems.
    RealTimeData::ResetStatics();
    GPGS::ResetStatics();
    TouchEvent::ResetStatics();
    DebugManager::ResetStatics();
    GM::ResetStatics();
    Audio::ResetStatics();
    PopupNewItem::ResetStatics();
    ShowGemCountForTheNextItem::ResetStatics();
    Tutorial::ResetStatics();
    AllEquipInfo::ResetStatics();
}

}  // namespace game
