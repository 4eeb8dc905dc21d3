/*
 * Moves a pooled weapon between a fighter's hand and the floor, and copies a template's look and
 * stats onto it by weapon id. Get and Drop both store the kind and id first and then call
 * SetEquipInfo, which reads those two fields. Get makes the body kinematic and hangs it on the
 * hand. Drop makes it dynamic, moves it to the floor container and starts the despawn timer, which
 * opens the pickup area and ends in DeActive. Templates are the same class, but the copying only
 * reads from them.
 */
#include "weapons/WeaponAbility.hpp"

#include "characters/ChargingGageController.hpp"
#include "characters/EnemySelecter.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "weapons/WeaponTouchCol.hpp"

namespace {

constexpr int kCustomFrom = 10000;

// Null both for a missing object and for one without a box, so the two switches below simply do
// nothing then.
engine::BoxCollider2D* BoxOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::BoxCollider2D>() : nullptr;
}

void SetTouch(WeaponAbility& w, bool on) {
    if (auto* box = BoxOf(w.COL_WeaponTouchCol)) box->SetEnabled(on);
}

void SetSolid(WeaponAbility& w, bool on) {
    if (auto* box = BoxOf(w.col)) box->SetEnabled(on);
}

}  // namespace

// The rigidbody and the "COL_WeaponTouchCol" child must exist before this call, since they are
// looked up here and not created. The pickup box starts disabled and is opened later by the floor
// timer.
void WeaponAbility::Dress(engine::GameObject& root) {
    auto* w = root.AddComponent<WeaponAbility>();
    w->sr = root.AddComponent<engine::SpriteRenderer>();
    w->col = &root;
    w->rb = root.GetComponent<engine::Rigidbody2D>();
    if (engine::Transform* touch = root.transform()->Find("COL_WeaponTouchCol")) {
        w->COL_WeaponTouchCol = touch->gameObject();
        w->COL_WeaponTouchCol->AddComponent<WeaponTouchCol>()->SCRT_WeaponAbility = w;
        if (auto* box = BoxOf(w->COL_WeaponTouchCol)) box->SetEnabled(false);
    }
    engine::GameObject* tip = root.scene()->CreateGameObject("Trail", root.transform());
    tip->transform()->SetLocalPosition({0.0f, 1.1f, 0.0f});
    w->trail = tip->AddComponent<engine::TrailRenderer>();
    // With a time of zero the trail keeps no points, so nothing shows until
    // ChangeWeaponTrailShowingTime gives it a longer one.
    w->trail->time = 0.0f;
    w->trail->startWidth = 0.35f;
    w->trail->startColor = {1.0f, 1.0f, 1.0f, 0.7f};
    w->trail->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
}

void WeaponAbility::Awake() {
    tf = transform();
    if (!rb) rb = gameObject()->GetComponent<engine::Rigidbody2D>();
}

// Get and Drop call this before SetEquipInfo, so org_Color holds the picture's colour from before
// any template colour was copied over it.
void WeaponAbility::CacheOnFirstUse() {
    if (cached_) return;
    cached_ = true;
    SCRT_Player = Player::instance;
    if (sr) org_Color = sr->color;
}

void WeaponAbility::ChangeWeaponTrailShowingTime(float t) {
    if (trail) trail->time = t;
}

// Ids below 10000 index the normal list directly and the rest index the custom list after
// subtracting 10000: id 10002 is custom entry 2. A negative id, one past the end of its list or a
// missing pool gives null, so callers must test the result.
const WeaponAbility* WeaponAbility::TemplateOf(int weaponid) {
    Pool* pool = Generator::Get().pool;
    if (!pool || weaponid < 0) return nullptr;
    const auto& list = weaponid < kCustomFrom ? pool->SCRT_WeaponAbilityList : pool->SCRT_CustomWeaponAbilityList;
    size_t i = static_cast<size_t>(weaponid < kCustomFrom ? weaponid : weaponid - kCustomFrom);
    return i < list.size() ? list[i] : nullptr;
}

// For a kind other than 1, or an id without a template, it returns early and the previous look and
// stats stay in place.
void WeaponAbility::SetEquipInfo() {
    if (kindOfEquip != 1) return;
    const WeaponAbility* t = TemplateOf(weaponID);
    if (!t || t == this) return;
    if (sr) {
        sr->sprite = t->sr ? t->sr->sprite : nullptr;
        if (t->sr) sr->color = t->sr->color;
    }
    if (auto* from = BoxOf(t->col); from && BoxOf(col)) {
        BoxOf(col)->SetOffset(from->offset());
        BoxOf(col)->SetSize(from->size());
    }
    if (COL_WeaponTouchCol && t->COL_WeaponTouchCol) {
        COL_WeaponTouchCol->transform()->SetLocalPosition(t->COL_WeaponTouchCol->transform()->localPosition());
    }
    if (trail && t->trail) trail->transform()->SetLocalPosition(t->trail->transform()->localPosition());
    // This overwrites any "Pickup" or "NoPickup" set by an earlier drop, which is why Drop assigns
    // its own type only after calling SetEquipInfo.
    equipType = t->equipType;
    equipName = t->equipName;
    attackPower = t->attackPower;
    defencePower = t->defencePower;
    comboLevel = t->comboLevel;
    attackRangeWidth = t->attackRangeWidth;
    attackRangeHeight = t->attackRangeHeight;
    kindOfSpecialEffect = t->kindOfSpecialEffect;
    chance = t->chance;
    time = t->time;
    if (PS_Effect) PS_Effect->SetActive(t->PS_Effect != nullptr);
}

void WeaponAbility::Get(int kind, const std::string& who, engine::Transform* TF_InHand, int weaponid,
                        int parentArrayNumber) {
    CacheOnFirstUse();
    // A floor timer still running would otherwise deactivate the weapon in its new owner's hand.
    StopCoroutine(CO_DestroyWeaponTimer);
    StopCoroutine(CO_Tutorial);
    kindOfEquip = kind;
    parent = who;
    weaponID = weaponid;
    withOwner = true;
    parentArrayNum = parentArrayNumber;
    kindOfWeapon = kind == 1 ? Calc::KindOfWeapon(weaponid) : weaponid;
    // Clears a tint the blink may have left. When a template is found, SetEquipInfo then puts the
    // template's colour over it.
    if (sr) sr->color = org_Color;
    SetEquipInfo();
    // The templates built in WeaponTemplates have the type "Weapon", so a weapon dressed from one
    // of them goes into the hand with both boxes off.
    bool pickup = equipType == "Pickup";
    SetSolid(*this, pickup);
    SetTouch(*this, pickup);

    // The owner's attack record takes the zone tag in Humanoid::WeaponGetOrDrop, on the owner itself.
    if (who == "Player") {
        Player::Get().basicWeaponAtkPower = attackPower;
        ChargingGageController::Get().ImmediatelyReset();
    } else if (who == "Enemy") {
        // SetEquipInfo has just copied the player's power, so an enemy's is put in its place: the
        // War Hammer, id 4, drops from 20 to 10. Without a template the weapon's own
        // attackPowerForEnemy is used.
        const WeaponAbility* t = TemplateOf(weaponID);
        attackPower = t ? t->attackPowerForEnemy : attackPowerForEnemy;
        attackPowerForEnemy = attackPower;
        bool slot = parentArrayNumber >= 0 && parentArrayNumber < AllObjectsInfo::ArrayLength;
        if (EnemySelecter* owner =
                slot ? AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(parentArrayNumber)] : nullptr) {
            owner->SetWeaponAtkPower(attackPower);
        }
    }

    ChangeWeaponTrailShowingTime(0.0f);
    if (rb) {
        // A kinematic body with its velocities cleared stays on the hand instead of falling or
        // carrying on with its last toss.
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetAngularVelocity(0.0f);
    }
    // Drawn in its owner's layer and order, over the fist that grips it.
    if (auto* hand = TF_InHand ? TF_InHand->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr) {
        if (sr) {
            sr->sortingLayerID = hand->sortingLayerID;
            sr->sortingOrder = hand->sortingOrder;
        }
    }
    tf->SetParent(TF_InHand, false);
    tf->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The hand points down the forearm and the pictures are drawn point up: turned half round,
    // the weapon carries on from the arm.
    tf->SetLocalRotation(180.0f);
    tf->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (trail) {
        // Removes points left from the weapon's former place, which would otherwise draw a streak
        // to the hand.
        trail->Clear();
        trail->widthMultiplier = 1.0f;
    }
    StartCoroutine(IE_TrailWidth());
}

void WeaponAbility::Drop(const std::string& kindOfDroping, int kind, int weaponid, engine::Vec2 vel) {
    CacheOnFirstUse();
    withOwner = false;
    // The pickup area stays shut until the timer opens it after one second, so the weapon can't be
    // taken again the moment it leaves the hand.
    SetTouch(*this, false);
    SetSolid(*this, true);
    kindOfEquip = kind;
    weaponID = weaponid;
    SetEquipInfo();
    if (kindOfDroping == "RemoveImmediately") {
        DeActive();
        return;
    }
    int timer = kShortTimer;
    // A slight random drift and a strong upward toss, used by "Normal" and "NoPickup";
    // "AllowPickup" and "Custom1" replace it.
    engine::Vec2 v{engine::Random::RangeFloat(-2.0f, 2.0f), static_cast<float>(engine::Random::RangeInt(15, 19))};
    bool chargeColour = false;
    if (kindOfDroping == "Normal") {
        // The blink starts while the gauge still reads full, so it flashes once more as it falls.
        if (parent == "Player") {
            if (ChargingGageController::Get().isReady) WeaponChargingColor();
            ChargingGageController::Get().ImmediatelyReset();
        }
    } else if (kindOfDroping == "NoPickup") {
        equipType = "NoPickup";
    } else if (kindOfDroping == "AllowPickup") {
        equipType = "Pickup";
        timer = kLongTimer;
        float camX = Cam::Get().tf ? Cam::Get().tf->position().x : tf->position().x;
        // Throws the weapon toward the middle of the view at half its distance per second: at x 10
        // with the camera at 2, the sideways speed is -4. Without a camera the difference is zero
        // and it goes straight up.
        v = {(camX - tf->position().x) * 0.5f, 15.0f};
    } else if (kindOfDroping == "Custom1") {
        equipType = "Pickup";
        timer = kLongTimer;
        v = vel;
        chargeColour = true;
    } else {
        return;
    }
    Pool* pool = Generator::Get().pool;
    tf->SetParent(pool ? pool->TF_EquipContainerOnFloor : nullptr, true);
    if (rb) {
        rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rb->SetVelocity(v);
        rb->SetAngularVelocity(engine::Random::RangeInt(0, 2) == 0 ? -1000.0f : 1000.0f);
    }
    ChangeWeaponTrailShowingTime(0.0f);
    // Hides the trail on the floor. An IE_TrailWidth still waiting can't widen it again, because
    // withOwner is already false.
    if (trail) trail->widthMultiplier = 0.0f;
    DeActiveTimer(timer);
    if (chargeColour) WeaponChargingColor();
}

void WeaponAbility::DeActiveTimer(int timer) {
    // Only one timer may run, or an older one would end the weapon's floor life early.
    StopCoroutine(CO_DestroyWeaponTimer);
    CO_DestroyWeaponTimer = StartCoroutine(IE_DestroyWeaponTimer(timer));
}

void WeaponAbility::WeaponChargingColor() {
    StopCoroutine(CO_WeaponChargingColor);
    // Drop doesn't clear parent, so a weapon on the floor still follows the gauge of whoever held
    // it last.
    CO_WeaponChargingColor = StartCoroutine(IE_WeaponChargingColor(parent == "Player"));
}

void WeaponAbility::HowToGetWeaponTutorial() {
    StopCoroutine(CO_Tutorial);
    CO_Tutorial = StartCoroutine(IE_HowToGetWeaponTutorial());
}

void WeaponAbility::DeActive() {
    StopCoroutine(CO_DestroyWeaponTimer);
    gameObject()->SetActive(false);
}
