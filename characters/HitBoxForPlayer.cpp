#include "characters/HitBoxForPlayer.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/HitBoxForce.hpp"
#include "characters/Player.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"

void HitBoxForPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* go = other.gameObject();
    if (go->tag().find("Zone") == std::string::npos) return;
    AttackInfo* info = go->GetComponent<AttackInfo>();
    if (!info) return;
    tagName = go->tag();
    if (!IsHitZoneTag(tagName)) return;
    attackInfo = info;
    info->kindOfAttack = tagName;
    if (info->arrayNumber == -1) return;
    // An enemy facing left stored the code negated; left as it is it would read as a plain
    // push of about 99,000 units a second.
    if (info->force.x <= -AttackInfo::kAngleCode) info->force.x = -info->force.x;
    if (info->force.x >= AttackInfo::kAngleCode) CalcForce(other);
    ++forwardedHits;
    if (SCRT_Player) SCRT_Player->Damaged(*info);
}

void HitBoxForPlayer::CalcForce(engine::Collider2D& other) {
    forceAngle = ResolveAngleCodedForce(*attackInfo, other.transform()->position().xy(), transform()->position().xy());
}
