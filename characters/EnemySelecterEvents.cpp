#include "characters/EnemySelecter.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/Calc.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

void EnemySelecter::Damaged(AttackInfo& attackInfo) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->Damaged(attackInfo);
}

bool EnemySelecter::CheckAttackingNow() const { return SCRT_TypeOfEnemy && SCRT_TypeOfEnemy->attackingNow; }

int EnemySelecter::GetKindOfWeaponNumber() const {
    return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->GetKindOfWeaponNumber() : 0;
}

void EnemySelecter::SetAttackInfo(int kind, int power, engine::Vec2 force) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->SetAttackInfo(kind, power, force);
}

void EnemySelecter::AttackingNowSwitch(bool swt) {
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
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->comboProgress = num;
}

void EnemySelecter::LookingTowardsVelocity() {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->LookingTowardsVelocity();
}

void EnemySelecter::ChangeGravityScale(float amount) {
    if (SCRT_TypeOfEnemy && SCRT_TypeOfEnemy->rb) SCRT_TypeOfEnemy->rb->SetGravityScale(amount);
}

int EnemySelecter::TotalAttackPower() { return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->AttackPower(1.0f, 1.5f) : 0; }

void EnemySelecter::RunningSpeed(float multiply) {
    TypeOfEnemy* e = SCRT_TypeOfEnemy;
    if (!e || !e->rb) return;
    float speed = static_cast<float>(e->runningSpeed) * multiply;
    float x = FacingScaleX() < 0.0f ? speed : -speed;
    e->rb->SetVelocity({x, e->rb->velocity().y});
}

void EnemySelecter::VelocityZero() {
    if (SCRT_TypeOfEnemy && SCRT_TypeOfEnemy->rb) SCRT_TypeOfEnemy->rb->SetVelocity({0.0f, 0.0f});
}

void EnemySelecter::ChangeVelocityForAngle(float angle, float speed) {
    TypeOfEnemy* e = SCRT_TypeOfEnemy;
    if (!e || !e->rb) return;
    engine::Vec3 v = Calc::AngleToVelocity(angle);
    engine::Vec2 vel{v.x * speed, v.y * speed};
    if (FacingScaleX() > 0.0f) vel.x = -vel.x;
    e->rb->SetVelocity(vel);
}

void EnemySelecter::LoockAtThePlayer() {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->LookAtThePlayer(true);
}

void EnemySelecter::DashMotion() {
    if (SCRT_TypeOfEnemy && SCRT_TypeOfEnemy->at) SCRT_TypeOfEnemy->at->Play("Figgan_Dash", -1, 0.0f);
}

void EnemySelecter::Throwing(int kind) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->Throwing(kind, false);
}

void EnemySelecter::BodyTrailSwtich(float width) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->BodyTrailSwtich(width);
}

void EnemySelecter::ChangeWeaponTrailShowingTime(float time) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->ChangeWeaponTrailShowingTime(time);
}

engine::Animator* EnemySelecter::GetAnimator() const { return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->at : nullptr; }

void EnemySelecter::BoneTransformRotationReset() {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->BoneTransformRotationReset();
}

void EnemySelecter::ShowCustomEffect(int kind) {
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->ShowCustomEffect(kind);
}

float EnemySelecter::FacingScaleX() const {
    return SCRT_TypeOfEnemy ? SCRT_TypeOfEnemy->transform()->localScale().x : 0.0f;
}
