// Taking and dropping the weapon in hand: only as far as the fighters' set-up needs it; the
// weapon object's own life on the floor (toss, pickup, despawn, blinking) comes with the weapons.
#include "characters/AttackInfo.hpp"
#include "characters/Humanoid.hpp"
#include "characters/Player.hpp"
#include "core/Calc.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr int kCustomWeaponBase = 10000;
constexpr int kStaff = 6;

// The template of a weapon id, or null when the pool has none for it.
const WeaponAbility* TemplateOf(int id) {
    Pool* pool = Generator::instance ? Generator::instance->pool : nullptr;
    if (!pool || id < 0) return nullptr;
    const std::vector<WeaponAbility*>& list = id < kCustomWeaponBase ? pool->SCRT_WeaponAbilityList
                                                                     : pool->SCRT_CustomWeaponAbilityList;
    size_t i = static_cast<size_t>(id < kCustomWeaponBase ? id : id - kCustomWeaponBase);
    return i < list.size() ? list[i] : nullptr;
}

void CopyTemplate(WeaponAbility& w, const WeaponAbility& t) {
    w.equipType = t.equipType;
    w.equipName = t.equipName;
    w.attackPower = t.attackPower;
    w.attackPowerForEnemy = t.attackPowerForEnemy;
    w.comboLevel = t.comboLevel;
    w.attackRangeWidth = t.attackRangeWidth;
    w.attackRangeHeight = t.attackRangeHeight;
    w.kindOfSpecialEffect = t.kindOfSpecialEffect;
    w.chance = t.chance;
    w.time = t.time;
    if (w.sr && t.sr) {
        w.sr->sprite = t.sr->sprite;
        w.sr->color = t.sr->color;
    }
}

const char* ZoneTagOf(const WeaponAbility& w) {
    if (w.kindOfSpecialEffect == 1) return "ShockStunZone";
    if (w.kindOfSpecialEffect == 2) return "LightingStunZone";
    return "AttackZone";
}

}  // namespace

void Humanoid::WeaponGetOrDrop(const std::string& who, bool get, int kind, int weaponid,
                               int parentArrayNumORDropType) {
    if (get && kind == 1 && Generator::instance) {
        WeaponAbility* w = Generator::instance->CreateEmptyWeaponAbilityScript({0.0f, 0.0f});
        SCRT_WeaponAbility = w;
        if (w) {
            w->weaponID = weaponid;
            w->kindOfWeapon = Calc::KindOfWeapon(weaponid);
            w->parent = who;
            w->withOwner = true;
            w->parentArrayNum = parentArrayNumORDropType;
            if (const WeaponAbility* t = TemplateOf(weaponid)) CopyTemplate(*w, *t);
            engine::GameObject* go = w->gameObject();
            // In the hand the weapon is a picture: its body must not push its owner.
            if (auto* body = go->GetComponent<engine::Rigidbody2D>()) {
                body->SetBodyType(engine::RigidbodyType2D::Kinematic);
                body->SetVelocity({0.0f, 0.0f});
            }
            for (engine::Collider2D* c : go->GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
            if (TF_InHands[0]) {
                go->transform()->SetParent(TF_InHands[0], false);
                go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
                go->transform()->SetLocalRotation(0.0f);
                go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            }
            if (who == "Player") basicWeaponAtkPower = w->attackPower;
            SetExpandAttackInfo(ZoneTagOf(*w), w->kindOfSpecialEffect ? w->time : 0.0f,
                                w->kindOfSpecialEffect ? w->chance : 0.0f);
            if (at) at->Play("Figgan_FrontPunchL", -1, 0.45f);
        }
    } else if (!get) {
        if (SCRT_WeaponAbility) {
            int code = parentArrayNumORDropType;
            if (code >= -100 && code <= -97) SCRT_WeaponAbility->gameObject()->SetActive(false);
            SCRT_WeaponAbility = nullptr;
            SetExpandAttackInfo("AttackZone", 0.0f, 0.0f);
            if (SCRT_AttackInfo) SCRT_AttackInfo->kindOfWeapon = 0;
            grabingWeaponID = 0;
        }
    }
    bool floating = kind == 1 && weaponid < kCustomWeaponBase && Calc::KindOfWeapon(weaponid) == kStaff;
    if (rb) rb->SetGravityScale(floating ? 0.0f : characterGravity);
    attackRange = AttackRange();
    if (who == "Player") {
        if (auto* p = dynamic_cast<Player*>(this)) p->InitSpecialMotions();
    }
}
