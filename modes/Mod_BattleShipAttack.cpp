#include "modes/Mod_BattleShipAttack.hpp"

#include "core/AllAreasInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/LevelController.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/routine/Waits.hpp"
#include "modes/BattleShipController.hpp"

void Mod_BattleShipAttack::Init() {
    if (LevelController::instance) LevelController::instance->StopCo();
    level = 1;
    survivorCount = 0;
    gameStart = true;
}

void Mod_BattleShipAttack::ForceExitMod_BattleShipAttack() {
    ++forcedExits;
    StopCo();
    if (BattleShipController::instance) BattleShipController::instance->DeActive();
    AllAreasInfo::areaNumber = FileManager::GetInt(Consts::File::SelectedAreaID) + 1;
    if (GM::instance) GM::instance->Init();
    StartCoroutine(IE_ResetAgain());
}

// Objects that ended this frame settle before the second reset.
engine::Routine Mod_BattleShipAttack::IE_ResetAgain() {
    co_await engine::NextFrame{};
    if (GM::instance) GM::instance->Init();
}
