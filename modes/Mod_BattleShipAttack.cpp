/*
 * Runs a battleship match from setup to exit. Init resets the ship, danger zone, walls and
 * counters, then starts three routines in co: arrivals, a check that sends the ship away once
 * survivorCount is down to zero, and an online check that forces the exit. Arrivals put up
 * markers, set gameStart, drop the AI fighters at the marked places and show the countdown. StopCo
 * also ends a slotted routine that calls it, so work that must still happen goes before the call
 * or into a routine held in no slot.
 */
#include "modes/Mod_BattleShipAttack.hpp"

#include <span>

#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/LevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/Goal.hpp"
#include "frontend/TimeCount.hpp"
#include "frontend/text/LanguageData.hpp"
#include "modes/BattleShipController.hpp"
#include "modes/DangerZone.hpp"
#include "modes/MechSideWallController.hpp"

namespace {
// The AI fighter (enemy number 500).
constexpr int kAIFighter = 81;

int Spawn(int kind, engine::Vec2 pos, std::initializer_list<float> data, engine::Transform* target = nullptr) {
    return Generator::Get().SpawnObj(kind, pos, data, target);
}
}  // namespace

void Mod_BattleShipAttack::Awake() { ClaimCurrent(); }

void Mod_BattleShipAttack::Init() {
    // Looked up once and kept. The pointer stays null if there is no instance yet, hence the
    // checks before each use.
    if (!SCRT_DangerZone) SCRT_DangerZone = DangerZone::instance;
    if (!SCRT_BattleShipController) SCRT_BattleShipController = BattleShipController::instance;
    gameStart = false;
    if (SCRT_BattleShipController) SCRT_BattleShipController->Init();
    if (SCRT_DangerZone) SCRT_DangerZone->Init();
    level = 1;
    survivorCount = 0;
    MechSideWallController::Get().Init(true, -40.0f, 40.0f, 0.5f, 60.0f);
    trapSpawnProgress = &Mod_BattleShipAttackInfo::SetTrapsOfTheStage(0);
    Goal::Get().ShowCustomText(LanguageData::Txt("BATTLESHIP ATTACK"), LanguageData::Txt("Trap"), true);
    LevelController::Get().StopCo();
    // Must come before the slots are refilled: overwriting a live handle would leave its routine
    // running with nothing to stop it by.
    StopCo();
    co[0] = StartCoroutine(IE_SpawnAICharacters());
    co[1] = StartCoroutine(IE_CheckGameOver());
    co[2] = StartCoroutine(IE_CheckNetwork());
}

void Mod_BattleShipAttack::StopCo() {
    ++stopCount;
    for (engine::Coroutine& c : co) {
        StopCoroutine(c);
        c = {};
    }
}

int Mod_BattleShipAttack::SetCloakLevel() {
    // r runs from 0 to 9, so the odds are 30 percent for levels 3 to 6, 20 percent for 6 to 9, 10
    // percent for 8 to 11 and 40 percent for 1 to 3.
    const int r = engine::Random::RangeInt(0, 10);
    if (r <= 2) return engine::Random::RangeInt(3, 7);
    if (r <= 4) return engine::Random::RangeInt(6, 10);
    if (r == 5) return engine::Random::RangeInt(8, 12);
    return engine::Random::RangeInt(1, 4);
}

engine::Routine Mod_BattleShipAttack::IE_SpawnAICharacters() {
    const auto& from = VariousInfo::spawnAICharacterPosXList;
    // Copied, so the shuffle leaves the shared list in its order. That list needs at least ten
    // entries.
    for (size_t i = 0; i < spawnCharacterPosXList.size(); ++i) spawnCharacterPosXList[i] = from[i];
    Calc::ShuffleArray(std::span<float>(spawnCharacterPosXList));
    const size_t b = static_cast<size_t>(engine::Random::RangeInt(0, 10));
    playerStartPosX = spawnCharacterPosXList[b];
    // That slot's fighter now drops at the centre, where the player's marker stands.
    spawnCharacterPosXList[b] = 0.0f;
    // Drawn before the markers go up, so a marker and its fighter carry the same level.
    for (int& l : cloakLevelList) l = SetCloakLevel();
    co_await YieldInstructionCache::WaitForSeconds(1.0f);

    // At most 9 of the 10 slots are used. When b is not below rnd, as with b = 8 and rnd = 6, no
    // AI fighter drops at the centre.
    rnd = engine::Random::RangeInt(5, static_cast<int>(spawnCharacterPosXList.size()));
    for (int i = 0; i < rnd; ++i) {
        const size_t s = static_cast<size_t>(i);
        Spawn(Consts::Obj::HUDOutOfScreenTheTarget, {},
              {spawnCharacterPosXList[s], 1.0f, 3.0f, static_cast<float>(cloakLevelList[s])});
        // About one marker in 30 is followed by a long pause, which makes the arrivals uneven.
        if (engine::Random::RangeInt(0, 30) == 0)
            co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(1.0f, 2.0f));
        else
            co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(0.0f, 0.3f));
    }
    // The waiting player is parked at x 0: its marker stands there, not at its drop point.
    Player& p = Player::Get();
    Spawn(Consts::Obj::HUDOutOfScreenTheTarget, {},
          {p.transform()->position().x, 1.0f, 3.0f, static_cast<float>(p.usingEquipIDList[3])});
    co_await YieldInstructionCache::WaitForSeconds(3.0f);
    // Set before the AI fighters drop, so the player's waiting routine can go on alongside them.
    gameStart = true;
    // Walks the slots in the marker loop's order, so each fighter drops from y 20 at its own
    // marker's x.
    for (int i = 0; i < rnd; ++i) {
        co_await YieldInstructionCache::WaitForSeconds(engine::Random::RangeFloat(0.0f, 0.3f));
        const size_t s = static_cast<size_t>(i);
        Spawn(kAIFighter, {spawnCharacterPosXList[s], 20.0f}, {static_cast<float>(cloakLevelList[s])});
    }
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    TimeCount::Get().Show("ReadyForBattleShipRaid", 3);
}

engine::Routine Mod_BattleShipAttack::IE_CheckGameOver() {
    // survivorCount is still 0 after Init, so a check without this delay would end the match
    // before anyone landed. After it, the count is polled once per real second, whatever the time
    // scale.
    co_await YieldInstructionCache::WaitForSeconds(10.0f);
    while (survivorCount > 0) co_await engine::WaitForSecondsRealtime(1.0f);
    if (SCRT_BattleShipController) SCRT_BattleShipController->TakeOff();
    // Last: this routine is in a slot and stops with the rest.
    StopCo();
}

engine::Routine Mod_BattleShipAttack::IE_CheckNetwork() {
    notReachableNetworkCount = 0;
    while (true) {
        if (RealTimeData::IsOnline()) {
            notReachableNetworkCount = 0;
        } else if (++notReachableNetworkCount > 1) {
            ForceExitMod_BattleShipAttack();
            co_return;
        }
        co_await engine::WaitForSeconds(2.0f);
    }
}

void Mod_BattleShipAttack::ForceExitMod_BattleShipAttack() {
    ++forcedExits;
    // Held in no slot, because its first step is StopCo, which would otherwise stop it too.
    StartCoroutine(IE_ForceExitMod_BattleShipAttack());
}

engine::Routine Mod_BattleShipAttack::IE_ForceExitMod_BattleShipAttack() {
    // Comes first, so no arrival still under way drops a fighter into the reset game.
    StopCo();
    if (SCRT_BattleShipController)
        SCRT_BattleShipController->DeActive();
    else
        BattleShipController::Get().DeActive();
    TimeCount::Get().DeActive();
    // The stored ID is one below the area number, so a stored 2 gives area 3. It is set ahead of
    // both resets.
    AllAreasInfo::areaNumber = FileManager::GetInt(Consts::File::SelectedAreaID) + 1;
    if (CanvasList& c = CanvasList::Get(); c.GO_ResultScreen && c.GO_ResultScreen->activeSelf())
        c.GO_ResultScreen->SetActive(false);
    GM::Get().Init();
    // Objects that ended this frame settle before the second reset.
    co_await engine::NextFrame{};
    GM::Get().Init();
}
