#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/DefenseType.hpp"
#include "engine/core/None.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class AttackInfo;
class ChargingGageControllerForEnemy;
class MechHealGenerator;
class MechOrb;
class TypeOfEnemy;
class UnknownBox;
class WeaponAbility;

/// The component on every enemy object that forwards each operation and animation event to the
/// concrete class on the same object, chosen by the class number read from the object's name.
/// An operation with no target for the kind does nothing and returns its sentinel: -999 for the
/// character number, 0 for other numbers, false, null or an empty text.
class EnemySelecter final : public engine::Behaviour {
public:
    /// Hands core the dispatchers' operations (CharacterDispatch).
    EnemySelecter();

    /// Class number from the object name ("Enemy57(Clone)" -> 57; the mystery box 1000, the heal
    /// generator 1010, the mech orb 1020); 0 for any other name. Fixed when the object wakes.
    int kindOfCharacter = 0;
    /// The concrete enemy class for the 36 enemy kinds; null for every other object.
    TypeOfEnemy* SCRT_TypeOfEnemy = nullptr;
    /// The mystery box's own class (kind 1000); null for every other object.
    UnknownBox* SCRT_UnknownBox = nullptr;
    /// The heal drone's (1010) and the mech orb's (1020) own classes; null for every other object.
    MechHealGenerator* SCRT_MechHealGenerator = nullptr;
    MechOrb* SCRT_MechOrb = nullptr;
    /// Starts received; each life of the copy has its own count.
    int initCount = 0;
    /// Scaled seconds the three special objects live until their classes exist.
    float lifeSeconds = 30.0f;

    void Awake() override;
    void OnDisable() override;
    /// Called by the spawner right after it stored this dispatcher at objNum; kindOfWeapon is
    /// the first spawn value (weapon, shield, parent number, cape or kind by class).
    void Init(int objNum, int kindOfWeapon);

    /// The class number an object of this name gets, or 0.
    static int KindOfName(const std::string& objectName);
    /// One of the 36 class numbers of the enemy base (not the three special objects).
    static bool IsEnemyKind(int kind);
    /// The classes whose start takes the spawn value.
    static bool InitTakesValue(int kind);

    // Forwarded to the enemy base for every enemy kind (EnemySelecterEvents.cpp).
    int GetArrayNumForAllObjectsInfo() const;
    WeaponAbility* GetSCRT_WeaponAbility() const;
    bool CheckAttackingNow() const;
    int GetKindOfWeaponNumber() const;
    void SetAttackInfo(int kindOfWeapon, int power, engine::Vec2 force);
    void SetExpandAttackInfo(const std::string& tag, float time, float chance);
    AttackInfo* GetAttackInfo() const;
    void SetWeaponAtkPower(int amount);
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
    float GetMaxHP() const;
    float GetHP() const;
    void IncreaseHP(float addHP);
    float GetFreezingTime() const;
    bool GetOnTheFloor() const;
    void SetFreezingTime(float time);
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
    /// Reaches the special objects too.
    void Damaged(AttackInfo& attackInfo);
    void ShockBackFlying(AttackInfo& attackInfo);
    void BodyTrailSwtich(float width);
    void ChangeWeaponTrailShowingTime(float time);
    void ChangeAnimatorSpeed(float speed);
    void ChangeCOL_AttackZoneName(const std::string& name);
    /// None for an object without the enemy base.
    std::optional<DefenseType> GetDefenseType() const;
    void ChangeDefenseType(DefenseType typeName);
    engine::Animator* GetAnimator() const;
    void PlayAnimation(const std::string& animationName);
    engine::Transform* GetTF_CenterBone() const;
    void BoneTransformRotationReset();
    void ShowCustomEffect(int kind);

    // Forwarded to particular classes only (EnemySelecter.cpp).
    void ChangeVelocityForSwipeAttack();
    void FunctionWorks(int value);
    void PlayAnimationForMechSawTooth(const std::string& animName);
    void DefenceAndAttack(int rnd);
    /// angle in degrees.
    void ShootArrow1(int angle);
    void ShootArrow2(int angle);
    void ShootMultipleArrow1(int angle);
    void ShootMagic1(int kind);
    void ShootHommingMagic1(int kind);
    void ShootHommingMagic3(float shootingAngle);
    void GorillaSpinAttack();
    void SpinAttackForHighSpearBoss();
    void VelocityForMechShieldSpinAttack();
    void EnergyBlastGenerator();
    void JumpAttackForPlasmaPulseRifleBoss();
    void ShootMagic3();
    void JumpingGroundAttack(int option);
    void ShootThrowingSpear();
    ChargingGageControllerForEnemy* GetSCRT_ChargingGageControllerForEnemy() const;
    void GrabThrowingWeapon(int weaponIDNumber);
    void SpawnMechBallFromTheGround();
    void GroundHittedEffect();
    void GetTagetPos();
    /// Null for a class that wears no armour.
    std::vector<int>* GetArmor() const;
    void SetArmor(const std::string& swt, int selectedHelmID, int selectedBracersID, int selectedBootsID,
                  int selectecCloakID);
    /// The coupling channel between mech spiders; -999 for every command but "GetConnecting".
    int ForMechSpider(const std::string& kind, int setValue, const std::string& setString, engine::Vec2 setVector);

private:
    /// The concrete class when the kind is one of kinds, else null.
    TypeOfEnemy* Of(std::initializer_list<int> kinds) const;

    // The three special objects keep their number and a lifetime until their classes exist.
    engine::Routine IE_Live();
    engine::Coroutine CO_Live;
    int specialArrayNum = engine::kNone;
};
