/*
 * Forwards the operations that the enemy kinds share. Each method tests SCRT_TypeOfEnemy, which
 * Awake sets, and then either calls the concrete class or reads or writes one of its fields
 * directly. Without that pointer, setters do nothing and getters return a neutral value, so
 * callers need not check the kind first. Damaged does more than forward: it compares hp around the
 * hit and has branches for the special objects.
 */
#include "bosses/MechHealGenerator.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/None.hpp"
#include "engine/scene/GameObject.hpp"
#include "modes/UnknownBox.hpp"
#include "weapons/MechOrb.hpp"

// Every operation of this file reaches the enemy base of the 36 enemy kinds and nothing else;
// only Damaged also reaches the mystery box.

int EnemySelecter::GetArrayNumForAllObjectsInfo() const {
    // The number is read from the concrete class on each call, so no second copy can go stale.
    // Special objects give kNone here although they hold a slot, because theirs is kept in
    // specialArrayNum.
    return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->arrayNumForAllObjectsInfo : engine::kNone;
}

WeaponAbility* EnemySelecter::GetSCRT_WeaponAbility() const {
    return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->SCRT_WeaponAbility : nullptr;
}

// False means either not attacking or no enemy base.
bool EnemySelecter::CheckAttackingNow() const { return SCRT_TypeOfEnemy && SCRT_TypeOfEnemy->attackingNow; }

int EnemySelecter::GetKindOfWeaponNumber() const {
    return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->GetKindOfWeaponNumber() : 0;
}

void EnemySelecter::SetAttackInfo(int kind, int power, engine::Vec2 force) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->SetAttackInfo(kind, power, force);
}

void EnemySelecter::SetExpandAttackInfo(const std::string& tag, float time, float chance) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->SetExpandAttackInfo(tag, time, chance);
}

AttackInfo* EnemySelecter::GetAttackInfo() const {
    return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->SCRT_AttackInfo : nullptr;
}

void EnemySelecter::SetWeaponAtkPower(int amount) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->basicWeaponAtkPower = amount;
}

void EnemySelecter::AttackingNowSwitch(bool swt) {
    // Sets the same flag that CheckAttackingNow reads and does nothing else: the attack zone and
    // the combo count are left as they are.
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->attackingNow = swt;
}

void EnemySelecter::AttackZoneColOn(bool swt, const std::string& kindOfCOL) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->AttackZoneColOn(swt, kindOfCOL);
}

void EnemySelecter::AttackZoneController(const std::string& kind, float addRangeX, float addRangeY, float angle,
                                         const std::string& type) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->AttackZoneController(kind, addRangeX, addRangeY, angle, type);
}

void EnemySelecter::HideAttackZone() {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->HideAttackZone();
}

void EnemySelecter::Attack() {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->Attack();
}

int EnemySelecter::GetComboProgress() const { return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->comboProgress : 0; }

void EnemySelecter::SetComboProgress(int num) {
    // Stored as given, with no range check.
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->comboProgress = num;
}

void EnemySelecter::LookingTowardsVelocity() {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->LookingTowardsVelocity();
}

float EnemySelecter::GetMaxHP() const { return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->maxHP : 0.0f; }

// Zero is also the answer for an object without the enemy base, such as the mystery box, so it
// does not prove that a fighter is dead.
float EnemySelecter::GetHP() const { return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->hp : 0.0f; }

void EnemySelecter::IncreaseHP(float addHP) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->IncreaseHP(addHP);
}

float EnemySelecter::GetFreezingTime() const { return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->freezingTime : 0.0f; }

// A fighter without a floor sensor counts as off the floor.
bool EnemySelecter::GetOnTheFloor() const {
    return SCRT_TypeOfEnemy && SCRT_TypeOfEnemy->SCRT_OnTheFloorSensor &&
           SCRT_TypeOfEnemy->SCRT_OnTheFloorSensor->onTheFloorFlag;
}

void EnemySelecter::SetFreezingTime(float time) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->SetFreezingTime(time);
}

void EnemySelecter::ChangeGravityScale(float amount) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->ChangeGravityScale(amount);
}

// The two factors are fixed here, so callers cannot vary them.
int EnemySelecter::TotalAttackPower() { return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->AttackPower(1.0f, 1.5f) : 0; }

void EnemySelecter::RunningSpeed(float multiply) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->RunningSpeed(multiply);
}

void EnemySelecter::VelocityZero() {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->VelocityZero();
}

void EnemySelecter::ChangeVelocityForAngle(float angle, float speed) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->ChangeVelocityForAngle(angle, speed);
}

void EnemySelecter::LoockAtThePlayer() {
    // Passes a fixed true, as the shadow event in FunctionWorks does.
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->LookAtThePlayer(true);
}

void EnemySelecter::DashMotion() {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->DashMotion();
}

void EnemySelecter::Throwing(int kind) {
    // The second argument is fixed at false; callers choose only the kind.
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->Throwing(kind, false);
}

// Exactly one target takes the hit: the enemy base if present, else the box, the heal generator or
// the orb. A special object running only on its placeholder row has none of these pointers, so the
// hit does nothing.
void EnemySelecter::Damaged(AttackInfo& attackInfo) {
    if (SCRT_TypeOfEnemy) {
        // Whatever the class makes of the hit, one that cost hp flashes the fighter.
        const float before = SCRT_TypeOfEnemy->hp;
        SCRT_TypeOfEnemy->Damaged(attackInfo);
        // Comparing afterwards covers every override without each having to report its result: 50
        // to 40 flashes, while 50 to 50 or a rise does not. Only the enemy base gets this flash;
        // the special objects receive the plain call.
        if (SCRT_TypeOfEnemy->hp < before) SCRT_TypeOfEnemy->HitFlash();
    } else if (SCRT_UnknownBox)
        SCRT_UnknownBox->Damaged(attackInfo);
    else if (SCRT_MechHealGenerator)
        SCRT_MechHealGenerator->Damaged(attackInfo);
    else if (SCRT_MechOrb)
        SCRT_MechOrb->Damaged(attackInfo);
}

void EnemySelecter::ShockBackFlying(AttackInfo& attackInfo) {
    // Goes to ShockFalling without the hp comparison made in Damaged, so no flash is started from
    // here.
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->ShockFalling(attackInfo);
}

void EnemySelecter::BodyTrailSwtich(float width) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->BodyTrailSwtich(width);
}

void EnemySelecter::ChangeWeaponTrailShowingTime(float time) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->ChangeWeaponTrailShowingTime(time);
}

void EnemySelecter::ChangeAnimatorSpeed(float speed) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->ChangeAnimatorSpeed(speed);
}

void EnemySelecter::ChangeCOL_AttackZoneName(const std::string& name) {
    // Renames the zone's game object itself, so code that looks at that name sees the change; a
    // fighter without a zone is skipped.
    if (SCRT_TypeOfEnemy && SCRT_TypeOfEnemy->GO_COL_AttackZone) SCRT_TypeOfEnemy->GO_COL_AttackZone->SetName(name);
}

// The empty optional keeps "no enemy base" apart from every real defense type, which a default
// value could not do.
std::optional<DefenseType> EnemySelecter::GetDefenseType() const {
    if (!SCRT_TypeOfEnemy) return std::nullopt;
    return SCRT_TypeOfEnemy->defenseType;
}

void EnemySelecter::ChangeDefenseType(DefenseType typeName) {
    // Changes the value that GetDefenseType, and through it core's Defense call, returns next.
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->defenseType = typeName;
}

engine::Animator* EnemySelecter::GetAnimator() const { return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->at : nullptr; }

void EnemySelecter::PlayAnimation(const std::string& animationName) {
    // Both the enemy base and its animator may be absent; in either case the request is dropped
    // silently.
    if (SCRT_TypeOfEnemy && SCRT_TypeOfEnemy->at) SCRT_TypeOfEnemy->at->Play(animationName, -1, 0.0f);
}

engine::Transform* EnemySelecter::GetTF_CenterBone() const {
    // Null without the enemy base, so callers must test the result before using it.
    return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->TF_CenterBone : nullptr;
}

void EnemySelecter::BoneTransformRotationReset() {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->BoneTransformRotationReset();
}

void EnemySelecter::ShowCustomEffect(int kind) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->ShowCustomEffect(kind);
}
