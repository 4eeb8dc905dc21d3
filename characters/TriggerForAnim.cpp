/*
 * Routes the events fired by a rig's clips to the fighter that owns the rig. Awake reads the
 * root's name and stores the side as text plus a component pointer; IsPlayer and IsEnemy test
 * both, so a rig that is neither lets the fighter events pass without effect. Events with several
 * values are split and parsed before a fighter is called. Melee swings take the longest path:
 * AttackZoneColOn sets the multiplier, then SwingCollider works out power and direction, fills the
 * attack record and turns the collider on.
 */
#include "characters/TriggerForAnim.hpp"

#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/Audio.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/None.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace {

// kind, addX, addY, angle.
struct ZoneArgs {
    std::string kind;
    float addX = 0.0f;
    float addY = 0.0f;
    float angle = 0.0f;
};

// All three numbers must parse, or the whole event is refused, so a zone is never placed from half
// an argument. "Arm,1,2,90" gives kind Arm, offsets 1 and 2 and angle 90; parts after the fourth
// are ignored.
std::optional<ZoneArgs> ParseZone(const std::vector<std::string>& parts) {
    if (parts.size() < 4) return std::nullopt;
    auto x = TriggerForAnim::ParseFloat(parts[1]);
    auto y = TriggerForAnim::ParseFloat(parts[2]);
    auto a = TriggerForAnim::ParseFloat(parts[3]);
    if (!x || !y || !a) return std::nullopt;
    return ZoneArgs{parts[0], *x, *y, *a};
}

}  // namespace

const engine::AnimEventTable& TriggerForAnim::Table() {
    using T = TriggerForAnim;
    // Built on the first call and shared by all receivers. The strings are the event names and the
    // pointers the methods they reach, so a new event needs an entry here, and renaming a method
    // must not change its string while clips still use it.
    static const auto table = engine::AnimEventTable::Of<T>(
        {
            {"AttackZoneColOn", &T::AttackZoneColOn},
            {"ShowAttackZone", &T::ShowAttackZone},
            {"ChangeAttackZone", &T::ChangeAttackZone},
            {"HideAttackZone", &T::HideAttackZone},
            {"AttackingNowON", &T::AttackingNowON},
            {"AttackingNowOFF", &T::AttackingNowOFF},
            {"ChangeCharacterGravity", &T::ChangeCharacterGravity},
            {"ChangeVelocityForAngle", &T::ChangeVelocityForAngle},
            {"RunningSpeed", &T::RunningSpeed},
            {"DashRunSpeedEnemy", &T::DashRunSpeedEnemy},
            {"StopVelocity", &T::StopVelocity},
            {"ChangeVelocityForSwipeAttack", &T::ChangeVelocityForSwipeAttack},
            {"DashMotion", &T::DashMotion},
            {"LoockAtTheTarget", &T::LoockAtTheTarget},
            {"LookingTowardsVelocity", &T::LookingTowardsVelocity},
            {"Attack", &T::Attack},
            {"DefenceAndAttack", &T::DefenceAndAttack},
            {"Throwing", &T::Throwing},
            {"BodyTrailSwtich", &T::BodyTrailSwtich},
            {"ChangeWeaponTrailShowingTime", &T::ChangeWeaponTrailShowingTime},
            {"GroundHittedCrackEffect", &T::GroundHittedCrackEffect},
            {"ShootArrow1", &T::ShootArrow1},
            {"ShootArrow2", &T::ShootArrow2},
            {"ShootMultipleArrow1", &T::ShootMultipleArrow1},
            {"ShootMultipleArrow2", &T::ShootMultipleArrow2},
            {"ShootMagic1", &T::ShootMagic1},
            {"ShootHommingMagic1", &T::ShootHommingMagic1},
            {"ShootHommingMagic3", &T::ShootHommingMagic3},
            {"SpawnMechBallFromTheGround", &T::SpawnMechBallFromTheGround},
            {"SpecialSwipeAttack", &T::SpecialSwipeAttack},
            {"PlayAnimation", &T::PlayAnimation},
            {"PlayAnimationForMechSawTooth", &T::PlayAnimationForMechSawTooth},
            {"GorillaSpinAttack", &T::GorillaSpinAttack},
            {"SpinAttackForHighSpearBoss", &T::SpinAttackForHighSpearBoss},
            {"VelocityForMechShieldSpinAttack", &T::VelocityForMechShieldSpinAttack},
            {"EnergyBlastGenerator", &T::EnergyBlastGenerator},
            {"ShootMagic3", &T::ShootMagic3},
            {"ShootThrowingSpear", &T::ShootThrowingSpear},
            {"JumpAttackForPlasmaPulseRifleBoss", &T::JumpAttackForPlasmaPulseRifleBoss},
            {"JumpingGroundAttack", &T::JumpingGroundAttack},
            {"FunctionWorks", &T::FunctionWorks},
            {"GetTagetPos", &T::GetTagetPos},
            {"PlaySound", &T::PlaySound},
            {"ShowCustomEffect", &T::ShowCustomEffect},
            {"BoneTransformRotationReset", &T::BoneTransformRotationReset},
        },
        "TriggerForAnim");
    return table;
}

void TriggerForAnim::Awake() {
    // TF_Parent must be set before this runs. Without it parentName stays empty and neither side
    // is recognised.
    if (!TF_Parent) return;
    engine::GameObject* root = TF_Parent->gameObject();
    const std::string& name = root->name();
    // The name is matched by substring and Player is tried first, so a root whose name holds both
    // words counts as the player.
    if (name.find("Player") != std::string::npos) {
        parentName = "Player";
        SCRT_Player = root->GetComponent<Player>();
    } else if (name.find("Enemy") != std::string::npos) {
        // The side is stored as the bare word because IsEnemy compares the whole text: a root
        // called "Enemy12" becomes "Enemy". If the component is absent, the pointer is null and
        // IsEnemy stays false.
        parentName = "Enemy";
        SCRT_EnemySelecter = root->GetComponent<EnemySelecter>();
    } else {
        parentName = name;
    }
}

Humanoid* TriggerForAnim::Fighter() const {
    if (IsPlayer()) return SCRT_Player;
    // Read from the dispatcher on each call, not cached here, and it may be null; callers test the
    // result.
    if (IsEnemy()) return SCRT_EnemySelecter->SCRT_TypeOfEnemy;
    return nullptr;
}

float TriggerForAnim::FacingScaleX() const {
    const Humanoid* f = Fighter();
    // With no fighter the answer is 0, which SwingCollider treats like a positive scale.
    return f ? f->transform()->localScale().x : 0.0f;
}

template <typename Side>
void TriggerForAnim::SwingCollider(Side& side, bool attacking, bool player) {
    // With no attack running, even a complete event turns the collider off, so a late event of an
    // interrupted clip cannot start a hit.
    if (split.size() < 3 || !attacking) {
        side.AttackZoneColOn(false, "BoxCol");
        return;
    }
    auto fx = ParseInt(split[1]);
    auto fy = ParseInt(split[2]);
    // Numbers that do not parse leave the collider and the attack record as they were.
    if (!fx || !fy) return;
    kindOfWeaponNumber = side.GetKindOfWeaponNumber();
    // The multiplier is the one AttackZoneColOn stored from this same event.
    power = player ? TotalAttackPowerForPlayer(multiply) : TotalAttackPowerForEnemy(multiply);
    // Clips write the horizontal value for one facing, and it is mirrored here. A value of 5
    // becomes -5 at a positive or zero scale and stays 5 at a negative one.
    float x = static_cast<float>(FacingScaleX() < 0.0f ? *fx : -*fx);
    // The record is filled before the collider goes on, so a contact finds this swing's power and
    // direction and not those of the last one.
    side.SetAttackInfo(kindOfWeaponNumber, power, {x, static_cast<float>(*fy)});
    side.AttackZoneColOn(true, split[0]);
}

void TriggerForAnim::AttackZoneColOn(const std::string& s) {
    split = Split(s);
    // Worked out before the side or the attack is checked. For the player a value of -1 also
    // advances the combo, so this must run once per event and no more.
    multiply = split.size() >= 4 ? CalcMultiply(split[3]) : 1.0f;
    // Four or more parts describe a swing and a single part, even an empty one, switches the
    // collider off. Two or three parts are neither and are ignored, though multiply has by then
    // been reset to 1.
    if (split.size() == 2 || split.size() == 3) return;
    if (IsPlayer())
        SwingCollider(*SCRT_Player, SCRT_Player->attackingNow, true);
    else if (IsEnemy())
        SwingCollider(*SCRT_EnemySelecter, SCRT_EnemySelecter->CheckAttackingNow(), false);
}

void TriggerForAnim::ShowAttackZone(const std::string& s) {
    if (!IsEnemy()) return;
    split = Split(s);
    // Text that does not parse shows nothing and leaves the zone alone.
    if (auto z = ParseZone(split))
        SCRT_EnemySelecter->AttackZoneController(z->kind, z->addX, z->addY, z->angle, "Default");
}

// Uses the same four values as ShowAttackZone but passes a different mode, and it serves the
// player as well.
void TriggerForAnim::ChangeAttackZone(const std::string& s) {
    split = Split(s);
    auto z = ParseZone(split);
    if (!z) return;
    if (IsPlayer()) {
        // The player's reach may not grow past what his own clips were made for.
        if (z->addX > 0.5f || z->addY > 2.0f) z->addX = z->addY = 0.0f;
        // One offset over its limit clears both: 0.6 and 1 become 0 and 0, while kind and angle
        // still go through. Negative offsets are not limited.
        SCRT_Player->AttackZoneController(z->kind, z->addX, z->addY, z->angle, "OnlyChange_COL_AttackZone");
    } else if (IsEnemy()) {
        SCRT_EnemySelecter->AttackZoneController(z->kind, z->addX, z->addY, z->angle, "OnlyChange_COL_AttackZone");
    }
}

void TriggerForAnim::HideAttackZone() {
    if (IsEnemy()) SCRT_EnemySelecter->HideAttackZone();
}

// Has to come before the swing's collider event in a clip, because SwingCollider refuses to turn
// the collider on while no attack is running.
void TriggerForAnim::AttackingNowON() {
    if (IsPlayer())
        SCRT_Player->attackingNow = true;
    else if (IsEnemy())
        SCRT_EnemySelecter->AttackingNowSwitch(true);
}

// Clearing the player's flag also lets TouchEvent accept the next tap on an enemy, and the
// autopilot choose a new target.
void TriggerForAnim::AttackingNowOFF() {
    if (IsPlayer())
        SCRT_Player->attackingNow = false;
    else if (IsEnemy())
        SCRT_EnemySelecter->AttackingNowSwitch(false);
}

void TriggerForAnim::ChangeCharacterGravity(int amount) {
    const Humanoid* f = Fighter();
    // Past this test a fighter that is not the player must be an enemy, so the else branch below
    // can use the dispatcher without a check.
    if (!f) return;
    // -999 restores the fighter's own gravity; taken literally it would fling it upwards.
    float g = amount == engine::kNone ? f->characterGravity : static_cast<float>(amount);
    if (IsPlayer())
        SCRT_Player->ChangeGravityScale(g);
    else
        SCRT_EnemySelecter->ChangeGravityScale(g);
}

void TriggerForAnim::ChangeVelocityForAngle(const std::string& s) {
    split = Split(s);
    if (split.size() < 2) return;
    auto angle = ParseFloat(split[0]);
    auto speed = ParseFloat(split[1]);
    // Both values must parse, so "30,5" sends angle 30 with speed 5, while "30,x" leaves the
    // velocity alone.
    if (!angle || !speed) return;
    if (IsPlayer())
        SCRT_Player->ChangeVelocityForAngle(*angle, *speed);
    else if (IsEnemy())
        SCRT_EnemySelecter->ChangeVelocityForAngle(*angle, *speed);
}

void TriggerForAnim::RunningSpeed() {
    // The argument is a factor: 1 here for either side, against 2 in DashRunSpeedEnemy.
    if (IsPlayer())
        SCRT_Player->RunningSpeed(1.0f);
    else if (IsEnemy())
        SCRT_EnemySelecter->RunningSpeed(1.0f);
}

void TriggerForAnim::DashRunSpeedEnemy() {
    // The same call as RunningSpeed with a factor of 2, and the player has no counterpart.
    if (IsEnemy()) SCRT_EnemySelecter->RunningSpeed(2.0f);
}

void TriggerForAnim::StopVelocity() {
    if (IsPlayer())
        SCRT_Player->VelocityZero();
    else if (IsEnemy())
        SCRT_EnemySelecter->VelocityZero();
}

void TriggerForAnim::ChangeVelocityForSwipeAttack() {
    if (IsPlayer()) {
        // The stored swipe velocity replaces whatever the body had; it is not added. It must
        // therefore be set on the player before the clip reaches this event.
        if (SCRT_Player->rb) SCRT_Player->rb->SetVelocity(SCRT_Player->velocityForSwipeAttack);
    } else if (IsEnemy()) {
        SCRT_EnemySelecter->ChangeVelocityForSwipeAttack();
    }
}

void TriggerForAnim::DashMotion() {
    if (IsPlayer())
        SCRT_Player->DashMotion();
    else if (IsEnemy())
        SCRT_EnemySelecter->DashMotion();
}

void TriggerForAnim::LoockAtTheTarget() {
    // The player is left out: his turn towards a swipe comes from TouchEvent::Release.
    if (IsEnemy()) SCRT_EnemySelecter->LoockAtThePlayer();
}

void TriggerForAnim::LookingTowardsVelocity() {
    if (IsEnemy()) SCRT_EnemySelecter->LookingTowardsVelocity();
}

// The number a clip sends is accepted and dropped, so clips with different values here behave
// alike.
void TriggerForAnim::Attack(int /*ignored*/) {
    if (IsPlayer())
        SCRT_Player->Attack();
    else if (IsEnemy())
        SCRT_EnemySelecter->Attack();
}

void TriggerForAnim::DefenceAndAttack(int rnd) {
    if (IsEnemy()) SCRT_EnemySelecter->DefenceAndAttack(rnd);
}

void TriggerForAnim::Throwing(int kind) {
    // The player's throw takes a second argument, fixed to false for clip events; the enemy's
    // takes the kind alone.
    if (IsPlayer())
        SCRT_Player->Throwing(kind, false);
    else if (IsEnemy())
        SCRT_EnemySelecter->Throwing(kind);
}

void TriggerForAnim::BodyTrailSwtich(float width) {
    if (IsPlayer())
        SCRT_Player->BodyTrailSwtich(width);
    else if (IsEnemy())
        SCRT_EnemySelecter->BodyTrailSwtich(width);
}

void TriggerForAnim::ChangeWeaponTrailShowingTime(float time) {
    if (IsPlayer())
        SCRT_Player->ChangeWeaponTrailShowingTime(time);
    else if (IsEnemy())
        SCRT_EnemySelecter->ChangeWeaponTrailShowingTime(time);
}

void TriggerForAnim::GroundHittedCrackEffect() {
    if (IsEnemy()) SCRT_EnemySelecter->GroundHittedEffect();
}

void TriggerForAnim::ShootArrow1(int angle) {
    // A clip can choose the angle only; the player's second argument is fixed at 1.
    if (IsPlayer())
        SCRT_Player->ShootArrow1(angle, 1);
    else if (IsEnemy())
        SCRT_EnemySelecter->ShootArrow1(angle);
}

void TriggerForAnim::ShootArrow2(int angle) {
    if (IsEnemy()) SCRT_EnemySelecter->ShootArrow2(angle);
}

void TriggerForAnim::ShootMultipleArrow1(int angle) {
    // One event name leads to different moves: a rapid bow shot for the player and
    // ShootMultipleArrow1 for an enemy.
    if (IsPlayer())
        SCRT_Player->ShootBowRapidShot(angle);
    else if (IsEnemy())
        SCRT_EnemySelecter->ShootMultipleArrow1(angle);
}

// Events that clips may fire but that no fighter acts on.
void TriggerForAnim::ShootMultipleArrow2(int /*angle*/) {}
// These empty bodies are still bound in Table, so deleting one means removing its entry there as
// well.
void TriggerForAnim::ShootMagic1(int /*kind*/) {}
void TriggerForAnim::SpawnMechBallFromTheGround() {}
void TriggerForAnim::JumpAttackForPlasmaPulseRifleBoss() {}

void TriggerForAnim::ShootHommingMagic1(int kind) {
    if (IsEnemy()) SCRT_EnemySelecter->ShootHommingMagic1(kind);
}

void TriggerForAnim::ShootHommingMagic3(float angle) {
    if (IsEnemy()) SCRT_EnemySelecter->ShootHommingMagic3(angle);
}

void TriggerForAnim::SpecialSwipeAttack(const std::string& kind) {
    if (!IsPlayer()) return;
    // The text is compared whole and with case, and any other kind does nothing.
    if (kind == "SwipeAttackAndEnergyBall")
        SCRT_Player->ShootEnergyBallForChargingAttack();
    else if (kind == "SwipeAttackGroundHitSkill1")
        SCRT_Player->SwipeAttackGroundHitSkill(1);
}

void TriggerForAnim::PlayAnimation(const std::string& name) {
    // Player only. Enemies have a separate event, PlayAnimationForMechSawTooth, so a clip shared
    // by both sides cannot start an enemy animation through this name.
    if (IsPlayer()) SCRT_Player->PlayAnimation(name);
}

void TriggerForAnim::PlayAnimationForMechSawTooth(const std::string& name) {
    if (IsEnemy()) SCRT_EnemySelecter->PlayAnimationForMechSawTooth(name);
}

void TriggerForAnim::GorillaSpinAttack() {
    // This and the other enemy-only moves go through the dispatcher, which holds the current enemy
    // type, so the receiver needs no knowledge of which type it is serving.
    if (IsEnemy()) SCRT_EnemySelecter->GorillaSpinAttack();
}

void TriggerForAnim::SpinAttackForHighSpearBoss() {
    if (IsEnemy()) SCRT_EnemySelecter->SpinAttackForHighSpearBoss();
}

void TriggerForAnim::VelocityForMechShieldSpinAttack() {
    if (IsEnemy()) SCRT_EnemySelecter->VelocityForMechShieldSpinAttack();
}

void TriggerForAnim::EnergyBlastGenerator() {
    if (IsEnemy()) SCRT_EnemySelecter->EnergyBlastGenerator();
}

void TriggerForAnim::ShootMagic3() {
    if (IsEnemy()) SCRT_EnemySelecter->ShootMagic3();
}

void TriggerForAnim::ShootThrowingSpear() {
    if (IsEnemy()) SCRT_EnemySelecter->ShootThrowingSpear();
}

void TriggerForAnim::JumpingGroundAttack(int option) {
    // The option is handed on as the clip wrote it, with no range check here.
    if (IsEnemy()) SCRT_EnemySelecter->JumpingGroundAttack(option);
}

void TriggerForAnim::FunctionWorks(int value) {
    // The value is passed unchanged to either side, so its meaning is settled by the fighter and
    // may differ between the two.
    if (IsPlayer())
        SCRT_Player->FunctionWorks(value);
    else if (IsEnemy())
        SCRT_EnemySelecter->FunctionWorks(value);
}

void TriggerForAnim::GetTagetPos() {
    if (IsEnemy()) SCRT_EnemySelecter->GetTagetPos();
}

void TriggerForAnim::PlaySound(int num) {
    // The source's own pitch and start time stay as they are, unlike PlaySFX; it sounds where
    // the fighter stands.
    Audio& audio = Audio::Get();
    // No side is tested, so rigs that are neither player nor enemy can sound too. Without a parent
    // the receiver's own position is used.
    const engine::Transform* at = TF_Parent ? TF_Parent : transform();
    audio.PlaySourceAsItStands(num, at->position().xy());
}

void TriggerForAnim::ShowCustomEffect(int kind) {
    // The same number goes to both sides, and each fighter picks its own effect for it.
    if (IsPlayer())
        SCRT_Player->ShowCustomEffect(kind);
    else if (IsEnemy())
        SCRT_EnemySelecter->ShowCustomEffect(kind);
}

void TriggerForAnim::BoneTransformRotationReset() {
    // The receiver moves no bones itself; each side resets its own rig.
    if (IsPlayer())
        SCRT_Player->BoneTransformRotationReset();
    else if (IsEnemy())
        SCRT_EnemySelecter->BoneTransformRotationReset();
}
