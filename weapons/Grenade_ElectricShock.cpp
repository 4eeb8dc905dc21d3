/*
 * Runs a thrown grenade that opens a stun circle in flight and breaks up on the floor. Awake
 * builds the circle as a child object with its own trigger; Init resets the pooled copy, fills the
 * attack record and starts the timer that shows a warning zone and then switches the circle on.
 * Floor contacts are counted separately from that timer, and whichever contact ends the flight
 * leads through Break to IE_Deactive, which stops the timer and closes the circle.
 */
#include "weapons/Grenade_ElectricShock.hpp"

#include "characters/AttackInfo.hpp"
#include "core/Consts.hpp"
#include "core/Layers.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/None.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "weapons/Grenade.hpp"

namespace {

const engine::Sprite* SingleSprite(int i) { return Sprites::At(Sprites::Get().singleSpriteList, i); }
}  // namespace

void Grenade_ElectricShock::Awake() {
    if (!go) go = gameObject();
    if (!body) body = go->GetComponent<engine::CircleCollider2D>();
    // Layer and tag belong to a whole object, so the stun zone needs a child of its own to differ
    // from the solid body.
    if (!COL_LightningStunZone) {
        // The stun circle: a trigger of its own on the hostile layer, carrying the stun record.
        engine::GameObject* circle = go->scene()->CreateGameObject("LightningShock", go->transform());
        circle->SetLayer(Layers::HostileAttack);
        circle->SetTag("LightingStunZone");
        COL_LightningStunZone = circle->AddComponent<engine::CircleCollider2D>();
        COL_LightningStunZone->SetRadius(kCircleRadius);
        COL_LightningStunZone->SetIsTrigger(true);
        TF_LightningShock = circle->transform();
        SR_LightningShock = AddPicture(*circle, "Look", "electric_circle", 6);
        SR_LightningShock->blend = engine::BlendMode::Additive;
        // Twice the radius makes the picture as wide as the trigger. It hangs under the circle's
        // object, so the scale set in Init resizes both together.
        SR_LightningShock->transform()->SetLocalScale({2.0f * kCircleRadius, 2.0f * kCircleRadius, 1.0f});

        PS_ElectricCircleStarter = AddStunSparks(*circle);
    }
    // Here the inherited collider is the stun trigger and not the solid body, which is why Init
    // and IE_Deactive switch the body on and off themselves.
    if (!col) col = COL_LightningStunZone;
    AttackObject::Awake();
    if (!attackInfo) attackInfo = go->AddComponent<AttackInfo>();
    if (body) {
        engine::PhysicsMaterial2D m;
        m.bounciness = 0.5f;
        m.friction = 0.6f;
        body->SetMaterial(m);
    }
    if (!sr) {
        sr = go->GetComponent<engine::SpriteRenderer>();
        if (!sr) sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sortingOrder = 30;
        sr->SetSortingLayerName("Effect");
    }
    if (!IMG_AttackZone) {
        IMG_AttackZone = AddPicture(*go, "AttackZone", "blast_zone", 5);
        IMG_AttackZone->color = {0.5f, 0.9f, 1.0f, 0.0f};
        IMG_AttackZone->transform()->SetLocalScale({2.0f * kCircleRadius, 2.0f * kCircleRadius, 1.0f});
    }
    if (!TF_Shadow) {
        engine::SpriteRenderer* shadow = AddPicture(*go, "Shadow", "fig_shadow", 1);
        shadow->SetSortingLayerName("Default");
        shadow->transform()->SetLocalScale({0.5f, 1.0f, 1.0f});
        TF_Shadow = shadow->transform();
    }
}

// Trigger and picture change together, so the circle is seen exactly while it can stun.
void Grenade_ElectricShock::CircleOn(bool on) {
    COL_LightningStunZone->SetEnabled(on);
    SR_LightningShock->SetEnabled(on);
}

void Grenade_ElectricShock::Init(engine::Vec2 throwingPow, float shockTime, float attackRange) {
    // A reused copy may still have its circle or sparks from the last throw; both go before it
    // flies again.
    CircleOn(false);
    PS_ElectricCircleStarter->Stop();
    PS_ElectricCircleStarter->Clear();
    // A shock time of 0 makes a dud: it counts as having bounced already, so the first floor
    // contact breaks it, and no timer is started below. Any other time allows one bounce.
    bounceCount = shockTime == 0.0f ? 1 : 0;
    AttackInfo& a = *SCRT_AttackInfo;
    a.time = shockTime;
    a.arrayNumber = engine::kNone;
    a.type = 1;
    a.chance = 100.0f;
    a.kindOfWeapon = 2000;
    // The hit carries no damage of its own; the effect lies in the time and chance set above.
    a.power = 0;
    a.basicHitSlowMotionTime = 0.1f;
    TF_LightningShock->SetLocalScale({attackRange, attackRange, 1.0f});
    // Undoes the switch-off made by IE_Deactive; without it a reused copy would fall through the
    // floor.
    if (body) body->SetEnabled(true);
    if (rb) {
        rb->SetVelocity(throwingPow);
        rb->SetAngularVelocity(Grenade::ThrowSpin(throwingPow.x));
    }
    IMG_AttackZone->color.a = 0.0f;
    sr->sprite = SingleSprite(2);

    StopCo();
    co[1] = StartCoroutine(IE_DrawShadow());
    if (shockTime != 0.0f) co[2] = StartCoroutine(IE_Timer());
    if (RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack) {
        StartDangerMarking(0.5f, {9.0f, 18.0f}, false, 0.3f);
        co[4] = StartCoroutine(IE_CheckSideWall());
    }
}

// Times from the throw: the warning zone shows from 0.1 to 0.6 s, the picture changes at 0.6 s and
// the circle opens at 0.8 s. A grenade that breaks earlier never opens it, because IE_Deactive
// stops this routine.
engine::Routine Grenade_ElectricShock::IE_Timer() {
    co_await YieldInstructionCache::WaitForSeconds(0.1f);
    IMG_AttackZone->color.a = 0.5f;
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    IMG_AttackZone->color.a = 0.0f;
    PlaySFX(Consts::Sfx::MechShield);
    sr->sprite = SingleSprite(3);
    co_await YieldInstructionCache::WaitForSeconds(0.2f);
    PS_ElectricCircleStarter->Play();
    CircleOn(true);
    PlaySFX(Consts::Sfx::ElectricZap);
}

engine::Routine Grenade_ElectricShock::IE_DrawShadow() {
    while (true) {
        const engine::Vec3 p = tf->position();
        // The shadow and the circle ride on the spinning body but stay upright.
        TF_Shadow->SetPosition({p.x, 0.0f, 0.0f});
        TF_Shadow->SetRotation(0.0f);
        // The circle follows the body as its child, so only its turn is undone here; the shadow
        // also needs its position set, to stay on the ground.
        TF_LightningShock->SetRotation(0.0f);
        IMG_AttackZone->transform()->SetRotation(0.0f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine Grenade_ElectricShock::IE_CheckSideWall() {
    while (true) {
        BounceOffSideWalls(Consts::Sfx::HitTheWall);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void Grenade_ElectricShock::OnCollisionEnter2D(const engine::Collision2D& c) {
    if (!c.gameObject()->CompareTag("Floor")) return;
    // With a count of 0 the first floor contact only sounds and raises it to 1; the second one
    // breaks the grenade. Contacts with anything not tagged Floor do not count.
    if (bounceCount <= 0) {
        ++bounceCount;
        PlaySFX(Consts::Sfx::MetalHit4, 0.9f, 1.0f);
        PlaySFX(Consts::Sfx::Electric1);
        return;
    }
    Break();
}

void Grenade_ElectricShock::Break() {
    BreakIntoMechPieces(Position2D(), 0.5f);
    // The break can come while the warning is showing, and the stopped timer would no longer hide
    // it.
    IMG_AttackZone->color.a = 0.0f;
    StartCoroutine(IE_Deactive());
}

engine::Routine Grenade_ElectricShock::IE_Deactive() {
    // Stopping the timer comes first, so that it cannot switch the circle on again during the wait
    // below.
    StopCo();
    // Nothing more is stunned or broken once it has gone to pieces.
    CircleOn(false);
    if (body) body->SetEnabled(false);
    co_await YieldInstructionCache::WaitForFixedUpdate;
    go->SetActive(false);
}

// Puts the grenade away without the broken pieces that Break throws out.
void Grenade_ElectricShock::DeActive() { StartCoroutine(IE_Deactive()); }
