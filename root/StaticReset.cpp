/*
 * Returns process-wide state to its starting values in two layers. The outer function resets the
 * engine's own globals and then calls the game-level reset, which can also run alone when the
 * engine state should stay as it is.
 */
#include "root/StaticReset.hpp"

#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Crt.hpp"
#include "core/DangerZoneInfo.hpp"
#include "core/DebugManager.hpp"
#include "core/GM.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/Current.hpp"
#include "engine/scene/Prefab.hpp"
#include "frontend/InPlayOverlays.hpp"
#include "services/TimeServer.hpp"

namespace game {

void ResetEngineAndGameStatics() {
    engine::Time::Reset();
    engine::Random::SetInstance(nullptr);
    engine::Prefabs::Clear();
    // Stored values go to memory from here on, so a run started after this neither reads nor
    // changes the saves of the store used before.
    engine::PlayerPrefs::UseMemoryStore();
    engine::Input::Reset();
    engine::Physics2D::ResetLayerCollisions();
    ResetAllStatics();
}

// A class that gains static state needs its own call here, or its values carry over into the next
// world.
void ResetAllStatics() {
    engine::CurrentInstances::ClearAll();
    AllObjectsInfo::ResetStatics();
    DangerZoneInfo::ResetStatics();
    YieldInstructionCache::ResetStatics();
    Crt::ResetStatics();
    RealTimeData::ResetStatics();
    DebugManager::ResetStatics();
    GM::ResetStatics();
    HiddenLevelController::ResetStatics();
    AllAreasInfo::ResetStatics();
    InPlayOverlays::ResetStatics();
    TimeServer::ResetStatics();
}

}  // namespace game
