/*
 * Builds, equips and breaks apart a shield worn by a bearer. Dress puts the parts on a template,
 * Awake finds the same parts again by name, and Init binds the shield to a bearer and a kind, with
 * SetShield resetting whatever an earlier use left behind. Drop detaches it and starts up to two
 * routines side by side: one switches the object off, the other runs the skill of the two kinds
 * that have one. Both skills go through BreakApart and share one AttackInfo record, which carries
 * the bearer's number only until a skill starts.
 */
#include "enemies/Armor1.hpp"

#include <algorithm>
#include <vector>

#include "characters/AttackInfo.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/None.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace {

// Matches the collider the pool gives the circle.
constexpr float kCircleRadius = 4.0f;

// Indexed by kindOfArmor, so the list must keep the order of the Kind enum.
const SpriteList& ArmorSprites() { return Sprites::Get().armorSpriteList; }

// Builds a silent particle child: emission is off and the system stopped, so whoever uses it must
// both enable emission and call Play. Speeds run from half the given value up to it, so 8 gives 4
// to 8.
engine::ParticleSystem* Glow(engine::GameObject& root, const char* name, float rate, float speed) {
    engine::GameObject* go = root.scene()->CreateGameObject(name, root.transform());
    auto* p = go->AddComponent<engine::ParticleSystem>();
    p->main.startLifetime = {0.3f, 0.6f};
    p->main.startSpeed = {0.5f * speed, speed};
    p->main.startSize = {0.15f, 0.35f};
    // World space leaves particles where they were emitted while the shield moves on with its
    // bearer.
    p->main.simulationSpace = engine::ParticleSimulationSpace::World;
    p->emission.rateOverTime = rate;
    p->emission.enabled = false;
    p->shape.radius = 0.6f;
    p->blend = engine::BlendMode::Additive;
    p->SetSortingLayerName("Effect");
    p->Stop();
    return p;
}

}  // namespace

// The child names given here are the ones Awake looks for; a renamed child would leave its pointer
// null and its effect would stay silent.
void Armor1::Dress(engine::GameObject& root) {
    root.AddComponent<Armor1>();
    auto* picture = root.AddComponent<engine::SpriteRenderer>();
    picture->SetSortingLayerName("Enemy");
    picture->sortingOrder = 40;
    Glow(root, "PS_Glow", 30.0f, 1.0f);
    Glow(root, "PS_Burst", 200.0f, 8.0f);
    // The pool's template gives the circle's collider; it only opens when the circle strikes.
    engine::Transform* zoneTf = root.transform()->Find("ElectricCircle");
    // A template without the circle child still works as a plain shield: the zone pointers stay
    // null and each use of them is checked.
    if (!zoneTf) return;
    engine::GameObject* zone = zoneTf->gameObject();
    zone->SetTag("LightingStunZone");
    if (auto* circle = zone->GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
    zone->AddComponent<AttackInfo>()->type = 1;
    engine::GameObject* img = root.scene()->CreateGameObject("IMG_ElectricCircle", zoneTf);
    // The scale is the diameter, 2 * 4 = 8, so a picture one unit wide covers the collider.
    img->transform()->SetLocalScale({2.0f * kCircleRadius, 2.0f * kCircleRadius, 1.0f});
    auto* image = img->AddComponent<engine::SpriteRenderer>();
    image->sprite = engine::SpriteLibrary::Find("zone_circle");
    image->SetSortingLayerName("Effect");
    // Alpha 0 hides the circle; IE_AttackElectricCircle raises it to 0.7 as the warning.
    image->color = {0.5f, 1.0f, 1.0f, 0.0f};
}

void Armor1::Awake() {
    tf = transform();
    rb = gameObject()->GetComponent<engine::Rigidbody2D>();
    sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    std::vector<engine::Collider2D*> colliders;
    gameObject()->GetComponents(colliders);
    for (engine::Collider2D* c : colliders) {
        // Triggers are passed over, so col is the solid collider that lets a dropped shield hit
        // the floor. With several solid ones the last wins.
        if (!c->isTrigger()) col = c;
    }
    for (engine::Transform* child : tf->children()) {
        engine::GameObject* g = child->gameObject();
        if (g->name() == "PS_Glow")
            psList[0] = g->GetComponent<engine::ParticleSystem>();
        else if (g->name() == "PS_Burst")
            psList[1] = g->GetComponent<engine::ParticleSystem>();
        else if (g->name() == "ElectricCircle") {
            SCRT_AttackInfoList[0] = g->GetComponent<AttackInfo>();
            COL_AttackZoneList[0] = g->GetComponent<engine::CircleCollider2D>();
            if (engine::Transform* img = child->Find("IMG_ElectricCircle")) {
                IMG_AttackZoneList[0] = img->gameObject()->GetComponent<engine::SpriteRenderer>();
            }
        }
    }
}

// With a parent the shield snaps to the parent's origin; with null it stays where it is. SetShield
// comes last because it reads both numbers stored just before it.
void Armor1::Init(engine::Transform* TF_Parent, float parentArrayNumber, float kindOfArmorNumber) {
    if (TF_Parent) {
        tf->SetParent(TF_Parent, false);
        tf->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    kindOfArmor = static_cast<int>(kindOfArmorNumber);
    parentArray = static_cast<int>(parentArrayNumber);
    SetShield();
}

// Puts out everything that shows or strikes: solid collider, emission, circle picture and circle
// collider. SetShield calls it first and then switches on only what the kind needs.
void Armor1::Set() {
    if (col) col->SetEnabled(false);
    for (engine::ParticleSystem* p : psList) {
        if (p) p->emission.enabled = false;
    }
    for (engine::SpriteRenderer* img : IMG_AttackZoneList) {
        if (img) img->color.a = 0.0f;
    }
    for (engine::Collider2D* c : COL_AttackZoneList) {
        if (c) c->SetEnabled(false);
    }
}

void Armor1::SetShield() {
    // A reused shield may still have routines from its last drop. Left running, they could switch
    // it off or break it apart in the new bearer's hands.
    StopCoroutine(CO_Skill);
    StopCoroutine(CO_DeActiveTimer);
    Set();
    if (sr) sr->sprite = Sprites::At(ArmorSprites(), kindOfArmor);
    if (rb) {
        // Kinematic keeps the worn shield from falling away from its parent; this undoes the
        // Dynamic body that Drop sets.
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetAngularVelocity(0.0f);
    }
    tf->SetLocalRotation(0.0f);
    AttackInfo* record = SCRT_AttackInfoList[0];
    // Light absorbs 10 and heavy 300. The two skill kinds start at -1, already below zero, so no
    // power has to be worn down first. An unknown kind keeps the earlier defencePower.
    switch (kindOfArmor) {
        case Light: defencePower = 10.0f; break;
        case Heavy: defencePower = 300.0f; break;
        case ElectricCircle:
        case ShieldGiving: {
            defencePower = -1.0f;
            if (COL_AttackZoneList[0]) COL_AttackZoneList[0]->SetEnabled(false);
            bool electric = kindOfArmor == ElectricCircle;
            if (engine::ParticleSystem* p = psList[0]) {
                p->main.startColor =
                    electric ? engine::Color{0.0f, 1.0f, 1.0f, 1.0f} : engine::Color{1.0f, 0.7f, 0.0f, 1.0f};
                // Set has just switched emission off, so Play alone would show no glow.
                p->emission.enabled = true;
                p->Play();
            }
            // While worn, the record names the bearer. The electric kind gets a time of 2 and a
            // chance of 100, the shield-giving kind 0 for both; neither carries power.
            if (record) {
                record->type = 1;
                record->arrayNumber = parentArray;
                record->kindOfWeapon = 2000;
                record->power = 0;
                record->time = electric ? 2.0f : 0.0f;
                record->chance = electric ? 100.0f : 0.0f;
            }
            break;
        }
        default: break;
    }
}

// Detaches first, keeping the world position, so the shield falls from where it was held. Then the
// body gets its throw and the collider opens. Light and heavy shields do no more than fall.
void Armor1::Drop() {
    Pool* pool = Generator::Get().pool;
    tf->SetParent(pool ? pool->TF_EquipContainerOnFloor : nullptr, true);
    if (rb) {
        rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rb->SetVelocity(
            {engine::Random::RangeFloat(-2.0f, 2.0f), static_cast<float>(engine::Random::RangeInt(15, 19))});
        rb->SetAngularVelocity(engine::Random::RangeInt(0, 2) == 0 ? -1000.0f : 1000.0f);
    }
    if (col) col->SetEnabled(true);
    // Three seconds outlast both skills: the circle closes after about 1.5 + 0.4 = 1.9 seconds at
    // the latest, and the balls leave after 0.5.
    DeActiveTimer(3);
    if (kindOfArmor == ShieldGiving) {
        LightningShieldToEnemiesSkill(0.5f, 10.0f);
        Audio::Get().PlaySFX(Consts::Sfx::ElectricZap, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    } else if (kindOfArmor == ElectricCircle) {
        AttackElectricCircleSkill(engine::Random::RangeFloat(1.0f, 1.5f), 0.4f);
    }
}

void Armor1::DeActiveTimer(int timer) {
    // Stopping the old timer first means a second call restarts the countdown instead of adding
    // another.
    StopCoroutine(CO_DeActiveTimer);
    CO_DeActiveTimer = StartCoroutine(IE_DeActiveTimer(timer));
}

engine::Routine Armor1::IE_DeActiveTimer(int timer) {
    co_await YieldInstructionCache::WaitForSeconds(static_cast<float>(timer));
    DeActive();
}

void Armor1::DeActive() { gameObject()->SetActive(false); }

// Freezes the body and hides the picture but leaves the object active, because the circle and the
// particles are its children and still have work to do. SetShield brings the picture back.
void Armor1::BreakApart(int sound) {
    if (rb) {
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetAngularVelocity(0.0f);
    }
    if (sr) sr->sprite = nullptr;
    engine::Vec2 at = tf->position().xy();
    Generator::Get().SpawnObj(Consts::Obj::MechBrokenPieces, at, {0.7f});
    Generator::Get().SpawnObj(Consts::Obj::ExplosionEffect4, at);
    Audio::Get().PlaySFX(Consts::Sfx::MechBroken1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    Audio::Get().PlaySFX(sound, 1.0f, 1.0f, 0.0f, transform()->position().xy());
}

void Armor1::AttackElectricCircleSkill(float colWaitTime, float colActiveTime) {
    // The strike no longer counts under the bearer's number that SetShield wrote.
    if (AttackInfo* record = SCRT_AttackInfoList[0]) record->arrayNumber = engine::kNone;
    StopCoroutine(CO_Skill);
    CO_Skill = StartCoroutine(IE_AttackElectricCircle(colWaitTime, colActiveTime));
}

engine::Routine Armor1::IE_AttackElectricCircle(float colWaitTime, float colActiveTime) {
    // The warning takes the last full second of the wait: 1.3 gives 0.3 hidden and 1.0 shown. A
    // wait under 1 is clamped, so the warning keeps its second and the circle opens later than
    // asked.
    co_await YieldInstructionCache::WaitForSeconds(std::max(colWaitTime - 1.0f, 0.0f));
    if (IMG_AttackZoneList[0]) IMG_AttackZoneList[0]->color.a = 0.7f;
    Audio::Get().PlaySFX(Consts::Sfx::MechCharging, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    if (IMG_AttackZoneList[0]) IMG_AttackZoneList[0]->color.a = 0.0f;
    if (psList[1]) psList[1]->emission.enabled = true;
    if (psList[0]) psList[0]->Stop();
    if (psList[1]) psList[1]->Play();
    // Comes before the collider opens, so the fall has stopped and the circle strikes from a fixed
    // spot.
    BreakApart(Consts::Sfx::Electricity);
    // The circle stuns what it touches; the zone's tag picks the lightning stun.
    if (COL_AttackZoneList[0]) COL_AttackZoneList[0]->SetEnabled(true);
    co_await YieldInstructionCache::WaitForSeconds(colActiveTime);
    if (COL_AttackZoneList[0]) COL_AttackZoneList[0]->SetEnabled(false);
}

// Shares CO_Skill with the circle skill, so starting either one ends the other.
void Armor1::LightningShieldToEnemiesSkill(float waitTime, float activeShieldTime) {
    if (AttackInfo* record = SCRT_AttackInfoList[0]) record->arrayNumber = engine::kNone;
    StopCoroutine(CO_Skill);
    CO_Skill = StartCoroutine(IE_LightningShieldToEnemies(waitTime, activeShieldTime));
}

engine::Routine Armor1::IE_LightningShieldToEnemies(float waitTime, float activeShieldTime) {
    Audio::Get().PlaySFX(Consts::Sfx::MechCharging, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    co_await YieldInstructionCache::WaitForSeconds(waitTime);
    for (engine::ParticleSystem* p : psList) {
        if (p) p->Stop();
    }
    BreakApart(Consts::Sfx::Electricle);
    engine::Vec2 at = tf->position().xy();
    // One ball at 90 degrees and one 30 degrees to either side of it. The shield time is handed on
    // to each ball; this routine does not wait for it.
    for (float angle : {90.0f, 60.0f, 120.0f}) {
        Generator::Get().SpawnObj(Consts::Obj::HommingMagic4, at, {angle, 20.0f, activeShieldTime});
    }
    Audio::Get().PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f, 0.0f, transform()->position().xy());
}

void Armor1::OnCollisionEnter2D(const engine::Collision2D& c) {
    // The sign counts: a relative y speed of 12 sounds, while 8 or -12 stays silent, so small
    // bumps make no noise.
    if (c.relativeVelocity.y > 10.0f) {
        Audio::Get().PlaySFX(Consts::Sfx::ArmorDrop, 0.9f, 1.1f, 0.0f, transform()->position().xy());
    }
}
