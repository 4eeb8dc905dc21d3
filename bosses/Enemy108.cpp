#include "bosses/Enemy108.hpp"

#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/WeaponAbility.hpp"

void Enemy108::Init(int arrayNum, int value) {
    StandInEnemy::Init(arrayNum, value);
    // Weapon 2 for its power and reach only: it fights bare-handed.
    grabingWeaponID = 2;
    WeaponGetOrDrop("Enemy", true, 1, 2, arrayNum);
    if (SCRT_WeaponAbility && SCRT_WeaponAbility->sr) SCRT_WeaponAbility->sr->sprite = nullptr;
    mechShieldAttackMoveSpeed = 2.0f * static_cast<float>(difficultyLevel) + 70.0f;
    SCRT_MechShield = nullptr;
    if (Generator::instance && TF_InHands[0]) {
        Generator::instance->SpawnObj(Consts::Obj::MechShield, TF_InHands[0]->position().xy(),
                                      {static_cast<float>(arrayNum)});
    }
}
