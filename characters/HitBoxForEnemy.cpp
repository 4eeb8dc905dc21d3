/*
 * Tells an enemy's own attack by comparing the record's arrayNumber with its dispatcher's; without
 * a dispatcher, hits go nowhere.
 */
#include "characters/HitBoxForEnemy.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"

bool HitBoxForEnemy::IsOwnAttack(const AttackInfo& info) const {
    return SCRT_EnemySelecter && info.arrayNumber == SCRT_EnemySelecter->GetArrayNumForAllObjectsInfo();
}

void HitBoxForEnemy::Forward(AttackInfo& info) {
    if (SCRT_EnemySelecter) SCRT_EnemySelecter->Damaged(info);
}
