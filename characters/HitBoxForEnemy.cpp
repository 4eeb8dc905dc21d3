#include "characters/HitBoxForEnemy.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/HitBoxForce.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"

void HitBoxForEnemy::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* go = other.gameObject();
    if (go->tag().find("Zone") == std::string::npos) return;
    AttackInfo* info = go->GetComponent<AttackInfo>();
    if (!info) return;
    tagName = go->tag();
    if (!IsHitZoneTag(tagName)) return;
    attackInfo = info;
    info->kindOfAttack = tagName;
    if (SCRT_EnemySelecter && info->arrayNumber == SCRT_EnemySelecter->GetArrayNumForAllObjectsInfo()) return;
    // A fighter facing left stored the code negated.
    if (info->force.x <= -AttackInfo::kAngleCode) info->force.x = -info->force.x;
    if (info->force.x >= AttackInfo::kAngleCode) CalcForce(other);
    ++forwardedHits;
    if (SCRT_EnemySelecter) SCRT_EnemySelecter->Damaged(*info);
}

void HitBoxForEnemy::CalcForce(engine::Collider2D& other) {
    forceAngle = ResolveAngleCodedForce(*attackInfo, other.transform()->position().xy(), transform()->position().xy());
}
