#pragma once
#include <array>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"
#include "modes/Mod_BattleShipAttackInfo.hpp"

class BattleShipController;
class DangerZone;
namespace engine {
class Transform;
}

/// The battleship survival mode's director (singleton): it brings in the ship and the walls,
/// lands the fighters and the player, runs the trap levels after the countdown, counts the
/// survivors and sends the ship away when nobody is left. Everything runs as routines held in
/// `co`: 0 arrival, 1 game-over check, 2 online check, 3 trap levels, 4 lightning volley,
/// 5 missile strike, 6 homing volley.
class Mod_BattleShipAttack final : public engine::Behaviour, public engine::Current<Mod_BattleShipAttack> {
public:
    DangerZone* SCRT_DangerZone = nullptr;
    BattleShipController* SCRT_BattleShipController = nullptr;
    /// 1 to 10; the last repeats.
    int level = 0;
    std::array<engine::Coroutine, 10> co{};
    /// The run's trap table, kept by reference (never a copy); null until the first Init.
    Mod_BattleShipAttackInfo::Table* trapSpawnProgress = nullptr;
    /// Fighters alive, the player included.
    int survivorCount = 0;
    /// The player's spawn routine waits for it.
    bool gameStart = false;
    float playerStartPosX = 0.0f;
    std::array<float, 10> spawnCharacterPosXList{};
    /// The AI level of each drop slot.
    std::array<int, 10> cloakLevelList{};
    /// AI fighters of the run, 5 to 9.
    int rnd = 0;
    engine::Transform* TF_Temp = nullptr;
    engine::Transform* TF_Target = nullptr;
    /// Of the running homing and lightning volleys: shared by overlapping volleys.
    int addAngle = 0;
    int anchorAngle = 0;
    float power = 0.0f;
    int notReachableNetworkCount = 0;
    /// Trap sequences and forced exits started so far (the countdown's and the clock's tests).
    int trapStarts = 0;
    int forcedExits = 0;
    /// Raised by StopCo: box drops and volleys whose slot a newer volley took are in no slot,
    /// and end with the run that started them rather than fire into the next stage.
    int stopCount = 0;
    void Awake() override;

    /// Starts a run: the ship lands, the walls rise, the fighters arrive. Only GM calls it.
    void Init();
    /// The countdown's end: the trap levels start.
    void SpawnTraps();
    void AddSurvivorCount(int num) { survivorCount += num; }
    /// Stops every routine in co and clears the slots.
    void StopCo();
    /// Ends the mode and returns to the title demo of the remembered area.
    void ForceExitMod_BattleShipAttack();
    /// Fires one trap by its number.
    void SpawnObject(int num);
    /// Trap number 1000's draw: 10 to 10 + level (at most 16); the energy blast (17) never.
    static int RandomTrapNumber(int level);
    /// One AI level drawn from the four bands.
    static int SetCloakLevel();

private:
    engine::Routine IE_SpawnAICharacters();
    engine::Routine IE_CheckGameOver();
    engine::Routine IE_CheckNetwork();
    engine::Routine IE_ForceExitMod_BattleShipAttack();
    engine::Routine IE_SpawnTraps();
    void ShowLevel();

    engine::Routine IE_SpawnUnknownBox(int kind);
    void ShootMissile1();
    engine::Routine IE_ShootMissle1();
    void ShootMultipleSmallLightningBall();
    engine::Routine IE_ShootMultipleSmallLightningBall();
    void GrenadeMachine();
    void ShootHommingMagic1();
    engine::Routine IE_ShootHommingMagic1();
    void GeneralShootingMachine(int kind, float power);
    void EnergyBlast();
};
