#pragma once
#include "bosses/EquipmentBoss.hpp"

/// The helm boss: a spearman who rises in jumps and throws his spear at the player's head; the
/// spear (pool kind 37) flies, sticks or turns, and homes back into his hand. He decides every
/// loop delay of his level and grows with the unlocked helms (up to 19, past the frame's 14). On
/// his own stage his death raises the runner's flag; on the crystal mountain he pays as a gem
/// boss; in an area he dies as an area boss. Set-up, hits, death: Enemy103.cpp; decisions,
/// moves, throw: Enemy103Motion.cpp.
class Enemy103 final : public EquipmentBoss {
public:
    /// The custom weapon id of its spear.
    static constexpr int kSpearID = 10000;
    /// The entry of the enemy motions that holds its throw.
    static constexpr int kThrowClip = 4;
    /// The helm count stops counting here.
    static constexpr int kMaxHelms = 19;

    /// Units per second of a thrown spear.
    float spearSpeed = 40.0f;
    /// The point its spear attack aims at.
    engine::Vec2 targetPos{};
    /// Unlocked helms read at set-up, at most kMaxHelms.
    int currentUnlockedHelmNumber = 0;

    Move Tick() override;
    /// Rises from touchedPos - (0, 2), or stands before targetPos when it is given.
    void MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) override;
    void ChangeMotionOfEnemy(int num) override;
    /// The throw: the special clip, whose events aim and shoot.
    void ShowMotionOfEnemy() override;
    void OtherJumpToTheTarget() override;

    /// Animation event: faces the player and takes aim at his head.
    void GetTagetPos() override;
    /// Throws the held spear at targetPos raised by 0 to 3 units. The spear stays in the hand
    /// when no flying copy is free.
    void ShootThrowingSpear() override;
    /// Takes the spear back into hand 0 and ends the attack.
    void GrabThrowingSpear();

    bool HoldsSpear() const;
    /// The decision delay of its level.
    float LoopDelay() const override;
    /// Cape colour entry for a helm count.
    static int CapeIndex(int helms);

protected:
    const char* UnlockKey() const override;
    void SetUp(int value) override;
    std::string SpeechLine() const override;
    void EntranceOutsideHiddenStage() override { AppearJump(); }
    void AfterHit(AttackInfo& attackInfo, bool blocked) override;
    void BossDeath(AttackInfo& attackInfo) override;
    engine::Routine HiddenStageDeath(engine::Vec2 force) override;

private:
    /// The stun count-down and the busy test; None when it may decide.
    Move Gate();
    /// The decision itself, with the player alive.
    Move Decide();
    engine::Routine IE_Die(engine::Vec2 forceVel);
    /// Throws the held spear along d; power 0 when it only falls from a dead hand.
    bool Throw(engine::Vec2 d, float power);
};
