#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

/// Runs a hidden boss stage and the tutorial fight (singleton: the first to wake): spawns the
/// boss once (the tutorial's enemy again whenever the field is empty), watches for its death or
/// the player's, and after a win unlocks the next piece of equipment or moves the gem-boss cycle
/// on, then returns to the title demo.
/// Declared here for every folder; defined in root/, as it drives the other folders.
class HiddenLevelController final : public engine::Behaviour, public engine::Current<HiddenLevelController> {
public:
    /// The gem bosses come in a cycle of seven: stages 104 to 110.
    static constexpr int kGemBossCount = 7;

    ~HiddenLevelController() override {}
    void Awake() override { ClaimCurrent(); }

    /// 100 to 103 equipment bosses, 104 to 110 gem bosses, 2 in the tutorial.
    static inline int kindOfHiddenStage = 0;
    /// Unlocked capes, at most 14; the hidden-stage bosses scale by it.
    static inline int hiddenLevel = 0;
    /// Set by the death routine of the stage's boss.
    static inline bool hiddenBossDie = false;
    /// Gem-boss cycle position, 0 to 6.
    int currentClearedGemBoss = 0;
    float genPosX = 0.0f;
    engine::Coroutine co;
    int temp = 0;

    /// kind: 100 to 103, 200 (the next gem boss) or 1000 (the tutorial).
    void Init(int kind);
    /// Restarts the stage routine; true spawns the boss first, false only watches (after a revive).
    void SpawnEnemies(bool spawnEnemySwt);
    /// RealTimeData::enemySpeedTimeByLevel from hiddenLevel.
    void SetEnemySpeedByLevel();

    static void ResetStatics() {
        kindOfHiddenStage = 0;
        hiddenLevel = 0;
        hiddenBossDie = false;
    }

private:
    engine::Routine IE_SpawnEnemies(bool spawnEnemySwt);
    /// The stage's enemy at the camera's x + 35.
    void SpawnTheStagesEnemy();
    void PayTheWin();
};
