#pragma once
#include "enemies/AreaBoss.hpp"

/// The helm boss: a spearman who rises in jumps and throws his spear at the player's head; the
/// spear (pool kind 37) flies, sticks or turns, and homes back into his hand. He decides every
/// loop delay of his level, not every 0.1 s, and grows with the unlocked helms. On his own stage
/// his death raises the runner's flag; on the crystal mountain he pays as a gem boss; in an area
/// he dies as an area boss. Set-up, hits, death: Enemy103.cpp; loop, moves, throw:
/// Enemy103Motion.cpp.
class Enemy103 final : public AreaBoss {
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

    void Damaged(AttackInfo& attackInfo) override;
    Move Tick() override;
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
    float LoopDelay() const;
    /// Cape colour entry for a helm count.
    static int CapeIndex(int helms);

protected:
    float HpMultiply() const override { return 1.15f; }
    std::string AppearanceKey(int value) const override;
    int WeaponIdFor(int value) const override;
    int AnimType() const override { return 3; }
    int HelmIndex() const override { return -1; }
    bool VariesBodySize() const override { return false; }
    void AfterSetUp() override;
    engine::Routine Motions() override;
    void BossDeath(AttackInfo& attackInfo) override;

private:
    /// The stun count-down and the busy test; None when it may decide.
    Move Gate();
    /// The decision itself, with the player alive.
    Move Decide();
    Move JumpToThePlayer();
    /// Rises beside the player at the start of his own stage.
    void MoveToThePosition(engine::Vec2 touchedPos);
    /// The counter-moves of a surviving hit; true when it made one.
    bool CounterMove();
    engine::Routine IE_Die(engine::Vec2 forceVel);
    /// Throws the held spear along d; power 0 when it only falls from a dead hand.
    bool Throw(engine::Vec2 d, float power);
};
