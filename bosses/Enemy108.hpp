#pragma once
#include <string>

#include "bosses/GemBoss.hpp"

class MechShield;

/// Gem boss 5: fists, feet and the spinning shield orb in its hand. Its signature move is the
/// shield dive: curled behind the orb it shoots itself at the player, down from the air or along
/// the ground, rebounds off the screen's sides (more often with the level) and top, and ends on
/// the ground, on the player or at its last edge; a hard landing from level 3 bursts the orb into
/// five shield pieces. Set-up, decisions and melee: Enemy108.cpp; the dive: Enemy108Dive.cpp.
class Enemy108 final : public GemBoss {
public:
    static constexpr int kWeaponID = 2;
    static constexpr int kAnimType = 30;
    /// The entry of the enemy motions that holds its dive.
    static constexpr int kDiveClip = 9;
    /// Falling faster than this, a landing dive bursts the orb (from kBurstLevel).
    static constexpr float kBurstSpeed = 30.0f;
    static constexpr int kBurstLevel = 3;

    /// The orb in its hand; written by the orb when it links itself. Not owned.
    MechShield* SCRT_MechShield = nullptr;
    /// Dive speed, 70 + 2 x level.
    float mechShieldAttackMoveSpeed = 70.0f;
    /// Edge rebounds allowed per dive (level / 2) and those of the current dive.
    int maxBounceCount = 0;
    int currentBounceCount = 0;
    /// The dive's direction, normalised when it is chosen.
    engine::Vec2 dir{};
    engine::Coroutine CO_Bounce;

    /// Melee: the punch and the kick in turn; a fresh fast spin of the orb.
    void Attack() override;
    /// Starts a dive of kind "onTheGround", "towardPlayer" or "downAttack"; refused while
    /// attacking or with the player down.
    Move ShowMechShieldSpinAttack(const std::string& kind);
    /// Animation event of the dive clip: the launch.
    void VelocityForMechShieldSpinAttack() override;
    /// A dive that touches the player ends on him.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    std::string SpeechLine() const override;
    int WeaponID() const override { return kWeaponID; }
    int AnimType() const override { return kAnimType; }
    void SetClips() override;
    void SetUpBoss() override;
    JumpRange JumpFactors() const override { return {1.0f, 1.2f, 23.0f, 27.0f}; }
    Move Decide() override;
    void Appear() override;

private:
    engine::Routine CO_CheckBounce();
    /// A side edge: a rebound while rebounds are left, else the dive ends there.
    void BounceWall();
    void GroundHit(engine::Vec2 v);
    /// The orb's state, when it has one.
    void OrbPlay(const char* state, float normalizedTime);
    /// Out of the dive: collider off, the jump pose, the orb released.
    void EndDivePose();
    void SetVelocity(engine::Vec2 v);
    void Spark();
    /// 3 in (20 - level): the chance of a dive at the player.
    bool DiveRoll() const;
    /// The last melee state: 0, 1 (the weapon strikes) or up to 3 (the bare-hand ones).
    int lastStrike_ = 1;
};
