#pragma once
#include <string>

#include "enemies/AreaBoss.hpp"
#include "engine/core/None.hpp"

class MechSawTooth;

/// Enemy number 64: the saw boss. It holds its saw blade in its hand and swings it in melee,
/// throws it spinning across the view, fights with its fists while the blade is out and calls it
/// back along a lightning line. The blade is spawned once a life and linked both ways: the boss
/// drives it from its clips' events, the blade reports its catch. Set-up, hits and death:
/// Enemy64.cpp; the decisions and moves: Enemy64Motion.cpp.
class Enemy64 final : public AreaBoss {
public:
    /// The weapon it holds hidden: a spear whose picture is removed, with this reach.
    static constexpr int kHiddenWeaponID = 3;
    static constexpr int kAnimTypeSaw = 32;
    static constexpr float kSawRangeWidth = 6.0f;
    static constexpr float kSawRangeHeight = 4.0f;
    /// Its own moves, after the frame's.
    static constexpr Move Throw = static_cast<Move>(100);
    static constexpr Move Recall = static_cast<Move>(101);
    static constexpr Move AerialThrow = static_cast<Move>(102);
    static constexpr Move JumpAtPlayer = static_cast<Move>(103);

    /// The boss's saw; the saw clears it when it is destroyed. Not owned.
    MechSawTooth* SCRT_MechSawTooth = nullptr;
    /// Pool copy index of the saw; none when the spawn was refused.
    int objNum = engine::kNone;
    /// Saw throws since the last reset; a recall sets it to 2.
    int sameAttackCount = 0;
    /// Unit direction of the coming throw, and the aim point.
    engine::Vec2 throwingVelocity{};
    engine::Vec2 targetPos{};

    void Init(int arrayNum, int value) override;
    void Attack() override;
    void Damaged(AttackInfo& attackInfo) override;
    Move Tick() override;
    void ChangeMotionOfEnemy(int num) override;

    using AreaBoss::ShowMotionOfEnemy;
    /// 0 the throw, 2 the recall.
    void ShowMotionOfEnemy(int kind);
    void JumpToThePlayer();
    /// The aim point: the player's chest, or 20 ahead just above the ground for a low player.
    void GetTagetPos() override;
    void PlayAnimationForMechSawTooth(const std::string& animName) override;
    void ShootMechSawTooth(float angle);
    /// The saw is back in the hand.
    void GrabThrowingMechSawTooth();

    /// The saw exists and is in the hand.
    bool SawHeld() const;
    /// The saw exists and is out of the hand.
    bool SawOut() const;

protected:
    float HpMultiply() const override { return 1.15f; }
    std::string AppearanceKey(int value) const override;
    int WeaponIdFor(int value) const override;
    int AnimType() const override { return kAnimTypeSaw; }
    int HelmIndex() const override { return -1; }
    bool VariesBodySize() const override { return false; }
    void AfterSetUp() override;
    // The entrance without the score rule and the special move; on the ground off the areas.
    bool EntryScoreRule() const override { return false; }
    bool EntersOnTheGround() const override;
    bool ShowsEntranceMove() const override { return false; }

private:
    /// The grounded rules of the tick (step 4); the move it made.
    Move GroundedRules();
    void AerialThrowMove();
    void HitStopOfAMove();
    engine::Routine IE_Die(engine::Vec2 forceVel);
};
