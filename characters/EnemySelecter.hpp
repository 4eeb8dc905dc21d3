#pragma once
#include <string>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Animator;
}

class AttackInfo;
class TypeOfEnemy;

/// The component on every enemy that forwards operations to its concrete class. Until the
/// concrete classes exist it only takes its start, holds its character number for a while and
/// then frees it and returns the copy to the pool.
class EnemySelecter final : public engine::Behaviour {
public:
    /// The defence type the character currently has ("normal", "lightningShield", ...).
    const std::string& GetDefenseType() const { return defenseType; }

    std::string defenseType = "normal";
    /// Class number read from the object name when it wakes ("Enemy57(Clone)" -> 57; the
    /// mystery box 1000, the heal generator 1010, the mech orb 1020); 0 for any other name.
    int kindOfCharacter = 0;
    /// Character number of the current life; -999 before the first start.
    int arrayNumForAllObjectsInfo = -999;
    /// The second start value (weapon, shield kind, parent number, cape or kind by class).
    int kindOfWeapon = 0;
    int initCount = 0;
    /// Scaled seconds a stand-in character lives.
    float lifeSeconds = 30.0f;

    void Awake() override;
    void OnDisable() override;
    /// Called by the spawner right after it stored this dispatcher at objNum.
    void Init(int objNum, int kindOfWeapon);

    int GetArrayNumForAllObjectsInfo() const { return arrayNumForAllObjectsInfo; }
    /// A hit that got through the hurt box; the concrete class applies it.
    void Damaged(AttackInfo& attackInfo);

    /// The class number an object of this name gets, or 0.
    static int KindOfName(const std::string& objectName);
    /// One of the 36 class numbers of the enemy base (not the three special objects).
    static bool IsEnemyKind(int kind);

    /// The enemy base on this object for an enemy kind; null for any other object.
    TypeOfEnemy* SCRT_TypeOfEnemy = nullptr;

    // Operations forwarded to the enemy base; without one they do nothing and return 0,
    // false or null (EnemySelecterEvents.cpp).
    bool CheckAttackingNow() const;
    int GetKindOfWeaponNumber() const;
    void SetAttackInfo(int kindOfWeapon, int power, engine::Vec2 force);
    void AttackingNowSwitch(bool swt);
    void AttackZoneColOn(bool swt, const std::string& kindOfCOL);
    /// angle in degrees.
    void AttackZoneController(const std::string& kind, float addRangeX, float addRangeY, float angle,
                              const std::string& type);
    void HideAttackZone();
    void Attack();
    int GetComboProgress() const;
    void SetComboProgress(int num);
    void LookingTowardsVelocity();
    void ChangeGravityScale(float amount);
    int TotalAttackPower();
    /// Forwards at runningSpeed x multiply, velocity y kept.
    void RunningSpeed(float multiply);
    void VelocityZero();
    /// angle in degrees, speed in world units per second.
    void ChangeVelocityForAngle(float angle, float speed);
    void LoockAtThePlayer();
    void DashMotion();
    void Throwing(int kind);
    void BodyTrailSwtich(float width);
    void ChangeWeaponTrailShowingTime(float time);
    engine::Animator* GetAnimator() const;
    void BoneTransformRotationReset();
    void ShowCustomEffect(int kind);
    /// The enemy's transform's x scale (positive: facing left); 0 without an enemy base.
    float FacingScaleX() const;

    // Operations of particular classes. Those classes come with their own code; until then
    // every kind ignores them.
    void ChangeVelocityForSwipeAttack() {}
    /// Knocked flying by the record's force (grenades, the player's ground hit and sword grab).
    void ShockBackFlying(AttackInfo& /*attackInfo*/) {}
    void FunctionWorks(int /*value*/) {}
    void PlayAnimationForMechSawTooth(const std::string& /*animName*/) {}
    void DefenceAndAttack(int /*rnd*/) {}
    /// angle in degrees.
    void ShootArrow1(int /*angle*/) {}
    void ShootArrow2(int /*angle*/) {}
    void ShootMultipleArrow1(int /*angle*/) {}
    void ShootHommingMagic1(int /*kind*/) {}
    void ShootHommingMagic3(float /*shootingAngle*/) {}
    void GorillaSpinAttack() {}
    void SpinAttackForHighSpearBoss() {}
    void VelocityForMechShieldSpinAttack() {}
    void EnergyBlastGenerator() {}
    void ShootMagic3() {}
    void JumpingGroundAttack(int /*option*/) {}
    void ShootThrowingSpear() {}
    void GroundHittedEffect() {}
    void GetTagetPos() {}

private:
    engine::Routine IE_Live();
    engine::Coroutine CO_Live;
};
