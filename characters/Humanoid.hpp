#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/ArmorStats.hpp"
#include "core/DefenseType.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Animator;
class BoxCollider2D;
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
class Transform;
struct RigDescription;
}  // namespace engine

class AnimationClipOverrides;
class AttackInfo;
class Cloak;
class OnTheFloorSensor;
class WeaponAbility;

/// Every fighter on the field: one rigged stick figure with a hurt box, an attack zone (hit
/// collider and warning sign), a weapon hand, a ragdoll and replaceable base clips. Player and
/// TypeOfEnemy derive from it. Parts are found by role in the rig description when it wakes.
class Humanoid : public engine::Behaviour {
public:
    static constexpr int kAnimTypeCount = 37;
    static constexpr int kAnimColumnCount = 7;
    /// Row: animation type; cell: index into the AnimClips list of its column.
    using AnimTypeTable = std::array<std::array<int, kAnimColumnCount>, kAnimTypeCount>;
    static const AnimTypeTable kCharacterTypeList;
    /// The base clips the columns replace, in column order.
    static const std::array<const char*, kAnimColumnCount> kAnimTypeBaseClips;

    Humanoid();
    ~Humanoid() override;

    /// The rig the object was built from; set by the template before it wakes. Content.
    const engine::RigDescription* rig = nullptr;

    AnimTypeTable characterTypeList{};
    engine::Transform* tf = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    engine::Animator* at = nullptr;
    std::unique_ptr<AnimationClipOverrides> animClipOverrides;
    engine::Transform* TF_CenterBone = nullptr;
    engine::Transform* TF_Shadow = nullptr;
    engine::Transform* TF_IMG_Shadow = nullptr;
    engine::Color characterColor = engine::Color::white();
    engine::Color org_CharacterColor = engine::Color::white();
    float characterGravity = 1.0f;
    /// World units per second.
    int runningSpeed = 0;
    float characterScale = 1.0f;
    float maxHP = 0.0f;
    float hitSize = 0.0f;
    int basicAttackRangeWidth = 0;
    int basicAttackRangeHeight = 0;
    int basicAtkPower = 0;
    int motionCommander = 0;
    engine::Vec2 isVisibleOnScreen{};
    int grabingWeaponID = 0;
    int basicWeaponAtkPower = 0;
    /// An enemy's held weapon strikes with the weapon's enemy power times this: a boss's weapon
    /// is the grunts' weapon, and only the boss hits harder with it.
    float heldWeaponPowerFactor = 1.0f;
    engine::Vec2 attackRange{};
    float lastHP = 0.0f;
    float hp = 0.0f;
    ArmorStats helmStats{};
    ArmorStats bracersStats{};
    ArmorStats bootsStats{};
    DefenseType defenseType = DefenseType::normal;
    /// The shield rule every hit handler starts with: a dead fighter, "brokenShield" and
    /// "brokenArmor" ignore the hit; "lightningShield" becomes "brokenShield" and pushes the
    /// fighter by pushFactor x the record's force instead of hurting. True when the hit ends here.
    bool DefenseTakesTheHit(const AttackInfo& attackInfo, float pushFactor);
    OnTheFloorSensor* SCRT_OnTheFloorSensor = nullptr;
    bool currentOnTheFloorFlag = false;
    engine::BoxCollider2D* COL_HitBox = nullptr;
    engine::Animator* AT_AttackZone = nullptr;
    engine::Transform* TF_AttackZone = nullptr;
    engine::BoxCollider2D* COL_AttackZone = nullptr;
    engine::CircleCollider2D* COL_AttackZoneCircle = nullptr;
    engine::GameObject* GO_COL_AttackZone = nullptr;
    engine::Transform* TF_COL_AttackZone = nullptr;
    engine::SpriteRenderer* SR_AttackZone = nullptr;
    AttackInfo* SCRT_AttackInfo = nullptr;
    std::array<engine::Rigidbody2D*, 6> RB_IKList{};
    std::array<engine::CircleCollider2D*, 6> COL_IKList{};
    std::array<engine::Transform*, 12> TF_BodyParts{};
    std::array<engine::SpriteRenderer*, 12> SR_BodyParts{};
    std::array<engine::Transform*, 2> TF_InHands{};
    std::array<engine::SpriteRenderer*, 2> SR_InHands{};
    std::array<engine::Transform*, 2> TF_Boots{};
    WeaponAbility* SCRT_WeaponAbility = nullptr;
    engine::TrailRenderer* Trail_Body = nullptr;
    engine::SpriteRenderer* SR_Helm = nullptr;
    std::array<engine::SpriteRenderer*, 2> SR_Bracers{};
    std::array<engine::SpriteRenderer*, 2> SR_Boots{};
    Cloak* SCRT_Cloak = nullptr;
    engine::Transform* TF_Head = nullptr;
    int currentAttackNumber = 0;
    engine::Coroutine CO_SlowMotionControl;
    bool attackingNow = false;
    /// Remaining stun, scaled seconds.
    float freezingTime = 0.0f;
    int temp = 0;
    float tempf = 0.0f;
    engine::Vec3 tempVector{};
    std::array<engine::Transform*, 11> TF_BoneList{};

    void Awake() override;

    // Attack zone and record.
    void AttackZoneColOn(bool on, const std::string& kind);
    /// angle in degrees; type "Default" sizes and shows, "OnlyChange_COL_AttackZone" only sizes.
    void AttackZoneController(const std::string& kind, float addRangeX, float addRangeY, float angle,
                              const std::string& type);
    void HideAttackZone();
    engine::Vec2 AttackRange() const;
    int AttackPower(float minCritical, float maxCritical);
    bool PlayerInTheEnemyAttackZone(int arrayNumForAllObjectsInfo, float addRangeX, float addRangeY) const;
    int GetKindOfWeaponNumber() const;
    void SetAttackInfo(int kindOfWeapon, int power, engine::Vec2 force);
    void SetExpandAttackInfo(const std::string& tag, float time, float chance);
    AttackInfo* GetAttackInfo() const { return SCRT_AttackInfo; }

    // Motion the animation events give either side.
    /// Forwards at runningSpeed x multiply, velocity y kept.
    void RunningSpeed(float multiply);
    void VelocityZero();
    /// angle in degrees from the facing side, speed in world units per second.
    void ChangeVelocityForAngle(float angle, float speed);
    void DashMotion();
    void ChangeGravityScale(float amount);

    /// Takes (get, kind 1) or drops the weapon in hand; who is "Player" or "Enemy"; the last
    /// value is the owner's character number when taking, the drop code when dropping.
    void WeaponGetOrDrop(const std::string& who, bool get, int kind, int weaponid, int parentArrayNumORDropType);

    // Body.
    /// forceVel in world units per second.
    void IKDynamicOn(bool dynamicSwt, engine::Vec2 forceVel);
    void BoneTransformRotationReset();
    void DeActiveInHand();
    void BodyTrailSwtich(float width);
    void ChangeWeaponTrailShowingTime(float time);
    void ChangeAnimatorSpeed(float speed);
    /// duration in scaled seconds.
    void SlowMotionControl(float duration);
    bool CheckAction(std::string_view ignore) const;
    void ChangeCharacterAnimType(int type);
    void ShowCustomEffect(int kind);
    void SetFreezingTime(float time);
    void ChangeSizeHitBoxCollider(int arrayNumForAllObjectsInfo, float size);
    void SetColor(engine::Color c);
    /// Real seconds a hit flashes the struck fighter white: two or three frames.
    static constexpr float kHitFlashSeconds = 0.05f;
    /// Draws the body, its armour and cape white for kHitFlashSeconds; their colours are kept.
    void HitFlash();

    /// Multiplier of a launched ragdoll's velocity by its speed.
    static float IKForceMultiplier(engine::Vec2 f);

protected:
    engine::Routine IE_SlowMotionControl(float duration);

private:
    void WireRig();
};
