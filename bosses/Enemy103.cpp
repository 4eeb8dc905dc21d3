#include "bosses/Enemy103.hpp"

#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {
constexpr int kSpearKind = 3;
constexpr int kLetGo = -99;
}  // namespace

void Enemy103::GrabThrowingSpear() {
    if (SCRT_WeaponAbility) WeaponGetOrDrop("Enemy", false, 1, grabingWeaponID, kLetGo);
    grabingWeaponID = kSpearID;
    WeaponGetOrDrop("Enemy", true, 1, kSpearID, arrayNumForAllObjectsInfo);
    ChangeCharacterAnimType(kSpearKind);
    if (at) at->Play(Consts::Anim::guard[0], -1, 0.05f);
    attackingNow = false;
}

void Enemy103::ShootThrowingSpear() {
    if (!SCRT_WeaponAbility || !TF_InHands[0] || !Generator::instance) return;
    engine::Vec2 hand = TF_InHands[0]->position().xy();
    engine::Vec2 aim = targetPos + engine::Vec2{0.0f, static_cast<float>(engine::Random::RangeInt(0, 4))};
    engine::Vec2 d = (aim - hand).normalized();
    float power = static_cast<float>(SCRT_WeaponAbility->attackPower);
    // The spear leaves the hand only once its flying copy is out: with none free the boss keeps it.
    Generator::instance->SpawnObj(Consts::Obj::ThrowingWeapon, hand,
                                  {0, static_cast<float>(arrayNumForAllObjectsInfo), spearSpeed, power, d.x, d.y},
                                  TF_InHands[0]);
    if (!Generator::instance->lastSpawned) return;
    WeaponGetOrDrop("Enemy", false, 1, grabingWeaponID, kLetGo);
    ChangeCharacterAnimType(0);
    FaceLeft(aim.x < tf->position().x);
}
