/*
 * Shapes, shows and switches the zone a fighter strikes with, and fills the record that goes with
 * it. AttackZoneController sizes the box or circle from attackRange and starts the warning sign,
 * AttackZoneColOn then enables the matching collider, and HideAttackZone sends the sign's clip to
 * its end. Reach and power come from the held weapon when SCRT_WeaponAbility is set, and from the
 * basic fields otherwise. attackRange is a stored copy that WeaponGetOrDrop refreshes, so a new
 * weapon must be taken before the zone is sized.
 */
#include "characters/AttackInfo.hpp"
#include "characters/Humanoid.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

// Entries 2 (box) and 3 (circle) of the etc sprite list are the warning pictures.
const engine::Sprite* EtcSprite(int i) { return Sprites::At(Sprites::Get().etcSpriteList, i); }

}  // namespace

void Humanoid::AttackZoneController(const std::string& kind, float addRangeX, float addRangeY, float angle,
                                    const std::string& type) {
    bool show = type == "Default";
    if (!show && type != "OnlyChange_COL_AttackZone") return;
    if (!COL_AttackZone || !COL_AttackZoneCircle || !TF_COL_AttackZone || !TF_AttackZone) return;
    if (kind == "BoxCol") {
        // With an attackRange of 5 by 2 and no additions the box is 6 by 2, and its centre goes to
        // local x -3, so its near edge lies on the pivot.
        engine::Vec2 size{attackRange.x + 1.0f + addRangeX, attackRange.y + addRangeY};
        COL_AttackZone->SetSize(size);
        if (show && SR_AttackZone) {
            SR_AttackZone->sprite = EtcSprite(2);
            SR_AttackZone->drawMode = engine::SpriteDrawMode::Sliced;
            SR_AttackZone->size = size;
        }
        // The box reaches forward (to local -x, the facing side) from the pivot.
        TF_COL_AttackZone->SetLocalPosition({-size.x / 2.0f, 0.0f, 0.0f});
        TF_AttackZone->SetLocalRotation(angle);
    } else {
        // A circle takes its size from the width alone: addRangeY and angle are ignored, and the
        // pivot keeps the rotation the last box gave it.
        float r = attackRange.x / 2.0f + addRangeX;
        COL_AttackZoneCircle->SetRadius(r);
        if (show && SR_AttackZone) {
            SR_AttackZone->sprite = EtcSprite(3);
            SR_AttackZone->drawMode = engine::SpriteDrawMode::Sliced;
            // The picture is one unit wider than the collider on each side: a radius of 3 is drawn
            // 8 by 8.
            SR_AttackZone->size = {2.0f * r + 2.0f, 2.0f * r + 2.0f};
        }
        TF_COL_AttackZone->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (!show || !AT_AttackZone) return;
    // The sign plays faster as enemySpeedTimeByLevel rises: 0 gives speed 1, 0.5 gives speed 2.
    AT_AttackZone->SetSpeed(2.0f * RealTimeData::enemySpeedTimeByLevel + 1.0f);
    if (GO_COL_AttackZone->activeInHierarchy()) AT_AttackZone->Play("AttackZoneShow", -1, 0.0f);
}

// Switching off disables both colliders whatever the kind, but switching on enables one and leaves
// the other as it was, so changing shape needs an off call first. "CircleCol" keeps the radius set
// earlier; the other named kinds write their own size, which stays until something sizes that
// collider again.
void Humanoid::AttackZoneColOn(bool on, const std::string& kind) {
    if (!COL_AttackZone || !COL_AttackZoneCircle) return;
    if (!on) {
        COL_AttackZone->SetEnabled(false);
        COL_AttackZoneCircle->SetEnabled(false);
        return;
    }
    if (kind == "CircleCol") {
        TF_COL_AttackZone->SetLocalPosition({0.0f, 0.0f, 0.0f});
        COL_AttackZoneCircle->SetEnabled(true);
    } else if (kind == "CircleColSize1") {
        COL_AttackZoneCircle->SetRadius(1.0f);
        TF_COL_AttackZone->SetLocalPosition({0.0f, 0.0f, 0.0f});
        COL_AttackZoneCircle->SetEnabled(true);
    } else if (kind == "BoxColForSwordComboAttack0") {
        COL_AttackZone->SetSize({6.0f, 1.0f});
        TF_COL_AttackZone->SetLocalPosition({-2.0f, -1.5f, 0.0f});
        COL_AttackZone->SetEnabled(true);
    } else if (kind == "CircleColForMechShieldSpinAttack") {
        COL_AttackZoneCircle->SetRadius(1.5f);
        TF_COL_AttackZone->SetLocalPosition({0.5f, 1.0f, 0.0f});
        COL_AttackZoneCircle->SetEnabled(true);
    } else {
        // The box keeps the size and place last set. The circle kinds move the same transform, so
        // after one of them a box needs AttackZoneController again.
        COL_AttackZone->SetEnabled(true);
    }
}

void Humanoid::HideAttackZone() {
    if (AT_AttackZone && AT_AttackZone->isActiveAndEnabled()) AT_AttackZone->Play("AttackZoneShow", -1, 1.0f);
}

engine::Vec2 Humanoid::AttackRange() const {
    if (SCRT_WeaponAbility) {
        return {static_cast<float>(SCRT_WeaponAbility->attackRangeWidth),
                static_cast<float>(SCRT_WeaponAbility->attackRangeHeight)};
    }
    return {static_cast<float>(basicAttackRangeWidth), static_cast<float>(basicAttackRangeHeight)};
}

int Humanoid::AttackPower(float minCritical, float maxCritical) {
    float base = static_cast<float>(SCRT_WeaponAbility ? basicWeaponAtkPower : basicAtkPower);
    float r = engine::Random::RangeFloat(minCritical, maxCritical);
    if (SCRT_AttackInfo && SCRT_AttackInfo->type == 0) return static_cast<int>(r * base);
    float v = RealTimeData::difficultOfArea == 1 ? r * (base * 1.5f) : r * base;
    tempf = v;
    return static_cast<int>(v);
}

bool Humanoid::PlayerInTheEnemyAttackZone(int arrayNumForAllObjectsInfo, float addRangeX, float addRangeY) const {
    if (arrayNumForAllObjectsInfo < 0 || arrayNumForAllObjectsInfo >= AllObjectsInfo::ArrayLength) {
        return false;
    }
    engine::Vec3 p3 = Player::Get().transform()->position();
    engine::Vec2 p{p3.x, p3.y};
    float h = Player::Get().hitSize;
    engine::Vec2 r{attackRange.x + addRangeX, attackRange.y + addRangeY};
    engine::Vec2 e = AllObjectsInfo::enemy[static_cast<size_t>(arrayNumForAllObjectsInfo)].pos;
    // Two boxes overlap, with strict comparisons, so edges that just touch do not count. The range
    // reaches to both sides of the enemy, whichever way it faces, and the player counts one unit
    // taller up and down than hitSize.
    return p.x - h < e.x + r.x && p.x + h > e.x - r.x && p.y - h - 1.0f < e.y + r.y && p.y + h + 1.0f > e.y - r.y;
}

int Humanoid::GetKindOfWeaponNumber() const { return SCRT_WeaponAbility ? SCRT_WeaponAbility->kindOfWeapon : 0; }

void Humanoid::SetAttackInfo(int kindOfWeapon, int power, engine::Vec2 force) {
    if (!SCRT_AttackInfo) return;
    SCRT_AttackInfo->kindOfWeapon = kindOfWeapon;
    SCRT_AttackInfo->power = power;
    SCRT_AttackInfo->force = force;
}

// The tag goes on the collider's object even when there is no record; time and chance need one.
void Humanoid::SetExpandAttackInfo(const std::string& tag, float time, float chance) {
    if (GO_COL_AttackZone) GO_COL_AttackZone->SetTag(tag);
    if (!SCRT_AttackInfo) return;
    SCRT_AttackInfo->time = time;
    SCRT_AttackInfo->chance = chance;
}

// The collider is two units wider than hitSize and keeps its height, so size 1 gives a width of 3.
// An index outside the registry, such as -1, changes this fighter alone.
void Humanoid::ChangeSizeHitBoxCollider(int arrayNumForAllObjectsInfo, float size) {
    hitSize = size;
    if (COL_HitBox) COL_HitBox->SetSize({size + 2.0f, COL_HitBox->size().y});
    if (arrayNumForAllObjectsInfo >= 0 && arrayNumForAllObjectsInfo < AllObjectsInfo::ArrayLength) {
        AllObjectsInfo::enemy[static_cast<size_t>(arrayNumForAllObjectsInfo)].hitSize = size;
    }
}

void Humanoid::ChangeWeaponTrailShowingTime(float time) {
    if (SCRT_WeaponAbility) SCRT_WeaponAbility->ChangeWeaponTrailShowingTime(time);
}
