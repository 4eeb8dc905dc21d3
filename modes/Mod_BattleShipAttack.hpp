#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

/// The battleship mode (singleton). Until the mode exists its start only records that it runs.
class Mod_BattleShipAttack final : public engine::Behaviour {
public:
    static inline Mod_BattleShipAttack* instance = nullptr;

    ~Mod_BattleShipAttack() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override {
        if (!instance) instance = this;
    }

    bool gameStart = false;
    float playerStartPosX = 0.0f;
    int level = 0;
    int survivorCount = 0;
    int forcedExits = 0;

    void AddSurvivorCount(int num) { survivorCount += num; }
    /// The countdown's end: the first trap level starts. Until the traps exist it is counted.
    void SpawnTraps() { ++trapStarts; }
    int trapStarts = 0;
    /// The area waves stop: the mode brings its own fighters.
    void Init();
    void StopCo() {
        StopAllCoroutines();
        gameStart = false;
    }
    /// Ends the mode at once and returns to the title demo.
    void ForceExitMod_BattleShipAttack();

    static void ResetStatics() { instance = nullptr; }

private:
    engine::Routine IE_ResetAgain();
};
