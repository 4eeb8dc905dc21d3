#pragma once
#include "bosses/GemBoss.hpp"

/// Gem boss 6: the missile launcher, smoking at the muzzle. Close up it strikes with the launcher
/// (or, 1 in 2, fires one of its shots), at range it jumps at the player or fires a fan of homing
/// missiles that widens with the level; hit on the ground it may answer with a series of sky
/// shots as long as the unlocked capes allow. Set-up, decisions and hits: Enemy109.cpp; missiles:
/// Enemy109Shot.cpp.
class Enemy109 final : public GemBoss {
public:
    static constexpr int kLauncherID = 10002;
    static constexpr int kAnimType = 31;

    /// Missile speed: 15 + 2 x level.
    float hommingMissle1MoveSpeed = 15.0f;
    /// Sky shots already repeated in the running series; 0 between series.
    int shootSkyHommingCount = 0;

    /// The launcher strike; the second one alternates in from level 5.
    void Attack() override;
    using AreaBoss::ShowMotionOfEnemy;
    /// Special state kind: 0 and 1 single shots, 2 the fan, 3 the sky shots.
    void ShowMotionOfEnemy(int kind);
    /// Animation event (degrees, for a boss facing +x): the fan in special state 2, the next sky
    /// shot in special state 3, else one missile.
    void ShootHommingMissle1(int angle) override;
    /// The sky-shot series, from level 3 and not while stunned.
    void BackJumpAttack();
    /// One missile from the muzzle at the player, at angle (degrees) with turn factor rotationFix.
    void Shoot(float angle, float rotationFix);

    struct FanShot {
        float offset, turn;
    };
    /// The fan of a level, in firing order.
    static std::vector<FanShot> FanOf(int level);
    /// The event angle for the boss's facing: mirrored when it faces -x.
    static float Mirror(float angle, bool facingLeft);

protected:
    std::string SpeechLine() const override;
    int WeaponID() const override { return kLauncherID; }
    int AnimType() const override { return kAnimType; }
    void SetClips() override;
    void SetUpBoss() override;
    JumpRange JumpFactors() const override { return {0.2f, 0.3f, 20.0f, 25.0f}; }
    const SpriteList* BlinkList() const override;
    float GroundHitAhead() const override;
    Move Decide() override;
    void AfterHit(AttackInfo& attackInfo, bool blocked) override;
};
