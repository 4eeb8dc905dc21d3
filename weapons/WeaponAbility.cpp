#include "weapons/WeaponAbility.hpp"

#include "characters/ChargingGageController.hpp"
#include "characters/Player.hpp"
#include "core/Calc.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace {

constexpr int kCustomFrom = 10000;

void SetSolidAndTouch(WeaponAbility& w, bool on) {
    if (auto* box = w.gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
    if (w.COL_WeaponTouchCol) w.COL_WeaponTouchCol->SetActive(on);
}

}  // namespace

void WeaponAbility::ChangeWeaponTrailShowingTime(float t) {
    if (trail) trail->time = t;
}

const WeaponAbility* WeaponAbility::TemplateOf(int weaponid) {
    Pool* pool = Generator::instance ? Generator::instance->pool : nullptr;
    if (!pool || weaponid < 0) return nullptr;
    const auto& list = weaponid < kCustomFrom ? pool->SCRT_WeaponAbilityList : pool->SCRT_CustomWeaponAbilityList;
    size_t i = static_cast<size_t>(weaponid < kCustomFrom ? weaponid : weaponid - kCustomFrom);
    return i < list.size() ? list[i] : nullptr;
}

void WeaponAbility::SetEquipInfo() {
    if (kindOfEquip != 1) return;
    const WeaponAbility* t = TemplateOf(weaponID);
    if (!t || t == this) return;
    if (sr) {
        sr->sprite = t->sr ? t->sr->sprite : nullptr;
        if (t->sr) sr->color = t->sr->color;
    }
    equipType = t->equipType;
    equipName = t->equipName;
    attackPower = t->attackPower;
    attackPowerForEnemy = t->attackPowerForEnemy;
    comboLevel = t->comboLevel;
    attackRangeWidth = t->attackRangeWidth;
    attackRangeHeight = t->attackRangeHeight;
    kindOfSpecialEffect = t->kindOfSpecialEffect;
    chance = t->chance;
    time = t->time;
}

void WeaponAbility::Get(int kind, const std::string& who, engine::Transform* TF_InHand, int weaponid,
                        int parentArrayNumber) {
    StopCoroutine(CO_DestroyWeaponTimer);
    kindOfEquip = kind;
    parent = who;
    weaponID = weaponid;
    withOwner = true;
    parentArrayNum = parentArrayNumber;
    kindOfWeapon = kind == 1 ? Calc::KindOfWeapon(weaponid) : weaponid;
    SetEquipInfo();
    // In the hand the weapon is a picture: its body must not push its owner.
    SetSolidAndTouch(*this, false);
    if (who == "Player" && Player::instance) {
        Player::instance->basicWeaponAtkPower = attackPower;
        if (ChargingGageController::instance) ChargingGageController::instance->ImmediatelyReset();
    } else if (who == "Enemy") {
        attackPower = attackPowerForEnemy;
    }
    ChangeWeaponTrailShowingTime(0.0f);
    if (auto* rb = gameObject()->GetComponent<engine::Rigidbody2D>()) {
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetAngularVelocity(0.0f);
    }
    // Drawn in its owner's order, over the fist that grips it.
    if (auto* hand = TF_InHand ? TF_InHand->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr) {
        if (sr) sr->sortingOrder = hand->sortingOrder;
    }
    engine::Transform* t = transform();
    t->SetParent(TF_InHand, false);
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The hand points down the forearm and the pictures are drawn point up: turned half round,
    // the weapon carries on from the arm.
    t->SetLocalRotation(180.0f);
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void WeaponAbility::Drop(const std::string& kindOfDroping, int kind, int weaponid, engine::Vec2 vel) {
    withOwner = false;
    kindOfEquip = kind;
    weaponID = weaponid;
    SetEquipInfo();
    if (kindOfDroping == "RemoveImmediately") {
        DeActive();
        return;
    }
    float timer = 3.0f;
    engine::Vec2 v{engine::Random::RangeFloat(-2.0f, 2.0f), static_cast<float>(engine::Random::RangeInt(15, 19))};
    if (kindOfDroping == "NoPickup") {
        equipType = "NoPickup";
    } else if (kindOfDroping == "AllowPickup" || kindOfDroping == "Custom1") {
        equipType = "Pickup";
        timer = 30.0f;
        if (kindOfDroping == "Custom1") v = vel;
    }
    if (kindOfDroping == "Normal" && parent == "Player" && ChargingGageController::instance) {
        ChargingGageController::instance->ImmediatelyReset();
    }
    Pool* pool = Generator::instance ? Generator::instance->pool : nullptr;
    transform()->SetParent(pool ? pool->TF_EquipContainerOnFloor : nullptr, true);
    SetSolidAndTouch(*this, false);
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
    if (auto* rb = gameObject()->GetComponent<engine::Rigidbody2D>()) {
        rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rb->SetVelocity(v);
        rb->SetAngularVelocity(engine::Random::RangeInt(0, 2) == 0 ? -1000.0f : 1000.0f);
    }
    ChangeWeaponTrailShowingTime(0.0f);
    StopCoroutine(CO_DestroyWeaponTimer);
    CO_DestroyWeaponTimer = StartCoroutine(IE_DestroyWeaponTimer(timer));
}

engine::Routine WeaponAbility::IE_DestroyWeaponTimer(float timer) {
    co_await YieldInstructionCache::WaitForSeconds(1.0f + timer);
    DeActive();
}

void WeaponAbility::DeActive() {
    StopCoroutine(CO_DestroyWeaponTimer);
    gameObject()->SetActive(false);
}
