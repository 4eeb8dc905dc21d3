#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimEventTable.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Animator;
class Transform;
struct AnimationClip;
}  // namespace engine

class EnemySelecter;
class Humanoid;
class Player;

/// The receiver of every animation event of a fighter's rig, next to the animator that fires
/// them. It sends each event to the player or, through the dispatcher, to the enemy, and works
/// out the power of every melee swing. Arguments with several values separate them by ",".
class TriggerForAnim final : public engine::Behaviour, public engine::AnimEventReceiver {
public:
    /// The fighter's root; set by the template before the rig wakes.
    engine::Transform* TF_Parent = nullptr;
    Player* SCRT_Player = nullptr;
    EnemySelecter* SCRT_EnemySelecter = nullptr;
    /// "Player", "Enemy" or the root's own name.
    std::string parentName;
    int kindOfCharacter = 0;
    int power = 0;
    std::vector<std::string> split;
    float multiply = 1.0f;
    int kindOfWeaponNumber = 0;
    int comboProgress = 0;

    void Awake() override;

    static const engine::AnimEventTable& Table();
    const engine::AnimEventTable& animEventTable() const override { return Table(); }

    // Attack zone and record.
    void AttackZoneColOn(const std::string& s);
    void ShowAttackZone(const std::string& s);
    void ChangeAttackZone(const std::string& s);
    void HideAttackZone();
    void AttackingNowON();
    void AttackingNowOFF();

    // Body motion.
    void ChangeCharacterGravity(int amount);
    void ChangeVelocityForAngle(const std::string& s);
    void RunningSpeed();
    void DashRunSpeedEnemy();
    void StopVelocity();
    void ChangeVelocityForSwipeAttack();
    void DashMotion();
    void LoockAtTheTarget();
    void LookingTowardsVelocity();

    // Moves and shots.
    void Attack(int ignored);
    void DefenceAndAttack(int rnd);
    void Throwing(int kind);
    void BodyTrailSwtich(float width);
    void ChangeWeaponTrailShowingTime(float time);
    void GroundHittedCrackEffect();
    /// angle in degrees.
    void ShootArrow1(int angle);
    void ShootArrow2(int angle);
    void ShootMultipleArrow1(int angle);
    void ShootMultipleArrow2(int angle);
    void ShootMagic1(int kind);
    void ShootHommingMagic1(int kind);
    void ShootHommingMagic3(float angle);
    void SpawnMechBallFromTheGround();
    void SpecialSwipeAttack(const std::string& kind);
    void PlayAnimation(const std::string& name);
    void PlayAnimationForMechSawTooth(const std::string& name);
    void GorillaSpinAttack();
    void SpinAttackForHighSpearBoss();
    void VelocityForMechShieldSpinAttack();
    void EnergyBlastGenerator();
    void ShootMagic3();
    void ShootThrowingSpear();
    void JumpAttackForPlasmaPulseRifleBoss();
    void JumpingGroundAttack(int option);
    void FunctionWorks(int value);
    void GetTagetPos();
    void PlaySound(int num);
    void ShowCustomEffect(int kind);
    void BoneTransformRotationReset();

    // Swing power (TriggerForAnimPower.cpp).
    /// The multiplier a clip's text asks for on this side; a player's -1 also moves the combo on.
    float CalcMultiply(std::string_view value);
    /// power x m in single precision, rounded to the nearest with halves to even.
    static int SwingPower(int power, float m);
    int TotalAttackPowerForPlayer(float m);
    int TotalAttackPowerForEnemy(float m);
    /// The Battle Axe's combo multiplier of an enemy's special motion one, else 1.
    float EnemyComboMultiply();

    /// "a,b,c" -> {"a", "b", "c"}; an empty text is one empty part.
    static std::vector<std::string> Split(std::string_view s);
    /// A whole decimal number (spaces around it allowed); nothing for any other text.
    static std::optional<int> ParseInt(std::string_view s);
    static std::optional<float> ParseFloat(std::string_view s);
    /// What is wrong with the events of one clip beyond their names: arguments that do not
    /// parse, collider-on events with fewer than four parts, attackingNow set and not cleared.
    static std::vector<std::string> LintClip(const engine::AnimationClip& clip);

private:
    bool IsPlayer() const { return parentName == "Player" && SCRT_Player; }
    bool IsEnemy() const { return parentName == "Enemy" && SCRT_EnemySelecter; }
    /// The side's fighter: the player or the enemy base behind the dispatcher.
    Humanoid* Fighter() const;
    /// The side's fighter transform's x scale (positive: facing left).
    float FacingScaleX() const;
    /// The collider event for either side, once its arguments are split.
    template <typename Side>
    void SwingCollider(Side& side, bool attacking, bool player);
};
