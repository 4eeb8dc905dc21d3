#pragma once
#include "bosses/EquipmentBoss.hpp"

/// The cape boss of hidden stage 100: a floating duellist that never walks. It hangs where its
/// last teleport left it, teleports beside the player to strike (at most twice in a row) and
/// teleports up and away to cast homing magic. Its cape count sets its level, its look and its
/// line; beating it on its stage opens the next cape.
class Enemy100 final : public EquipmentBoss {
public:
    using AreaBoss::ShowMotionOfEnemy;

    /// The hit-reaction routine DamagedAndMove.
    engine::Coroutine co;
    engine::Coroutine CO_FlashInvincibility;
    /// Teleport strikes since the last cast.
    int meleeAttackCount = 0;
    int currentUnlockedCloakNumber = 0;

    Move Tick() override;
    void MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) override;
    /// The hit box back one physics step later.
    void FlashInvincibility();
    /// The area cast: special motion kind, a glow and the circle zone.
    void ShowMotionOfEnemy(int kind);
    void ShowMotionOfEnemy() override { ShowMotionOfEnemy(0); }
    /// kind 0: one ball from the hand along the facing; 1: two from the ground beside it.
    void ShootHommingMagic1(int kind) override;
    void ChangeMotionOfEnemy(int num) override;

protected:
    const char* UnlockKey() const override;
    void SetUp(int weaponID) override;
    std::string SpeechLine() const override;
    void WhilePlayerDown() override;
    void AfterHit(AttackInfo& attackInfo, bool blocked) override;

private:
    engine::Routine IE_FlashInvincibility();
    engine::Routine DamagedAndMove();
    /// The colours of the helm and the cape by the cape count.
    void DressUp();
};
