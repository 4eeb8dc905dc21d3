#pragma once
#include <string>

#include "enemies/AreaBoss.hpp"
#include "engine/core/None.hpp"

struct ThrowingBladeForEnemiesData;

/// The bosses that throw a returning blade: they throw it at the player from the ground or out of
/// a jump, fight with fists while it is away and catch it when it comes back. Boss and blade
/// share the record of the blade's copy. Enemy65 adds the bounce kick, Enemy66 the pass-by move.
/// Set-up, throw, catch and hits: BladeBoss.cpp; the loop's shared parts: BladeBossMotion.cpp.
class BladeBoss : public AreaBoss {
public:
    /// Unit direction of the next throw.
    engine::Vec2 throwingVelocity{};
    /// The aim point of the next throw or kick.
    engine::Vec2 targetPos{};
    /// Copy index of the thrown blade (the index of its record); engine::kNone after a refused spawn.
    int throwingBladeArray = engine::kNone;

    void Damaged(AttackInfo& attackInfo) override;
    void Attack() override;
    void ShootBlade() override;
    void GrabThrowingWeapon(int weaponIDNumber) override;
    void ThrowingBladeBounceKickMotion(bool swt) override;
    void GetTagetPos() override;

    using AreaBoss::ShowMotionOfEnemy;
    /// 0 ground throw, 1 air throw; the classes add their own kinds.
    virtual void ShowMotionOfEnemy(int kind);

    /// The player within dist and within allow degrees of the horizontal, either side.
    bool IsThePlayerInMyThrowingBladeAttackRange(int allow, float dist) const;
    /// The player within dist, below the boss but not in the steep cone straight under it.
    bool IsThePlayerUnderMe(float dist) const;
    bool HoldsBlade() const { return SCRT_WeaponAbility != nullptr; }
    /// The record of the thrown blade; null while none was thrown.
    ThrowingBladeForEnemiesData* BladeRecord() const;

protected:
    float HpMultiply() const override { return 1.15f; }
    std::string AppearanceKey(int value) const override;
    int AnimType() const override { return 33; }
    int HelmIndex() const override { return -1; }
    bool VariesBodySize() const override { return false; }
    void AfterSetUp() override;
    void ChangeMotionOfEnemy(int num) override;
    // The entrance without the score rule and the special move; on the ground off the areas.
    bool EntryScoreRule() const override { return false; }
    bool EntersOnTheGround() const override;
    bool ShowsEntranceMove() const override { return false; }

    // What tells the two apart.
    virtual float ThrowWarning() const = 0;
    virtual float ThrowHitStop() const = 0;
    virtual float MeleeHitStop() const = 0;
    virtual bool GroundThrowTest() const = 0;
    virtual bool AirThrowTest() const = 0;

    /// The air throw out of a jump, or the ground throw, when its test holds.
    bool TryThrow(Move& move);
    bool PlayerInZone(float addX, float addY) const;
    float PlayerX() const;
    float PlayerY() const;
    bool InState(const char* state) const;
};
