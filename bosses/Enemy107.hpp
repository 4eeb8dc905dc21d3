#pragma once
#include "bosses/GemBoss.hpp"

/// Gem boss 4: the plasma rifle. Close up it strikes with the rifle (or, 1 in 2, kneels for its
/// special shot), at range it jumps at the player; its clips fire plasma pulses and lightning
/// balls from the muzzle, each shot kicking it back. Hit near the player more than twice, it may
/// answer with a back jump. The back-off counter keeps it from jumping at a distant player right
/// after it attacked. Set-up, decisions and hits: Enemy107.cpp; shots: Enemy107Shot.cpp.
class Enemy107 final : public GemBoss {
public:
    static constexpr int kRifleID = 10001;
    /// The entry of the enemy motions that holds its special shot.
    static constexpr int kSpecialClip = 8;
    static constexpr int kAnimType = 26;

    /// Hits taken near the player since the last back jump.
    int backJumpAttackCount = 0;
    /// Launch speed of its pulses and balls: 25 + 2 x level.
    float plasmaPulseMoveSpeed = 25.0f;

    /// The rifle strike; the second one alternates in from level 5.
    void Attack() override;
    using AreaBoss::ShowMotionOfEnemy;
    /// Special state kind: the kneeling shot for 0.
    void ShowMotionOfEnemy(int kind);
    /// Animation event: 0 a forward pulse, -90 a pulse down, 360/30/-30 a lightning ball ahead,
    /// 20 degrees up or down; any other angle a ball that stands still.
    void ShootPlasma(int angle) override;
    /// A jump away from the player in its throwing clip, from level 3 and not while stunned.
    void BackJumpAttack();

protected:
    std::string SpeechLine() const override;
    int WeaponID() const override { return kRifleID; }
    int AnimType() const override { return kAnimType; }
    void SetClips() override;
    void SetUpBoss() override;
    JumpRange JumpFactors() const override { return {0.2f, 0.4f, 20.0f, 25.0f}; }
    const SpriteList* BlinkList() const override;
    /// Follows the stored cape count, not the level.
    int RunningSpeedFor() const override { return unlockedCount < 2 ? 20 : 25; }
    Move Decide() override;
    void AfterHit(AttackInfo& attackInfo, bool blocked) override;

private:
    void Shot(int kind, engine::Vec2 at, engine::Vec2 v);
};
