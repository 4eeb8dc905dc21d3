#include "characters/HitBox.hpp"

#include "characters/AttackInfo.hpp"
#include "characters/HitBoxForce.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"

void HitBox::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* go = other.gameObject();
    if (go->tag().find("Zone") == std::string::npos) return;
    AttackInfo* info = go->GetComponent<AttackInfo>();
    if (!info) return;
    tagName = go->tag();
    if (!IsHitZoneTag(tagName)) return;
    attackInfo = info;
    info->kindOfAttack = tagName;
    if (IsOwnAttack(*info)) return;
    // A fighter facing left stored the code negated; left as it is it would read as a plain
    // push of about 99,000 units a second.
    if (info->force.x <= -AttackInfo::kAngleCode) info->force.x = -info->force.x;
    if (info->force.x >= AttackInfo::kAngleCode) CalcForce(other);
    ++forwardedHits;
    Forward(*info);
}

void HitBox::CalcForce(engine::Collider2D& other) {
    forceAngle = ResolveAngleCodedForce(*attackInfo, other.transform()->position().xy(), transform()->position().xy());
}
