/*
 * Flies a spinning ball with a trigger circle around it and reverses its velocity at the edges of
 * the view. Awake builds the child objects, and Init, which relies on them, fills the hit record,
 * throws the ball and starts the routines. IE_CheckBounce turns the ball and, once PastBounceTime
 * holds, ends the flight through DeActive. IE_DrawShadow holds the shadow and the circle upright
 * meanwhile, and one stage adds routines for its walls and the danger marks.
 */
#include "bosses/ElectricShockCircleBullet.hpp"

#include <cmath>

#include "characters/AttackInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Layers.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {
// The ball turns this far inside the side of the view, not on the edge itself.
constexpr float kSideInset = 1.5f;
}  // namespace

void ElectricShockCircleBullet::Awake() {
    if (!go) go = gameObject();
    if (!COL_LightningStunZone) {
        // The stun circle is its own trigger, so that its scale is the shock size alone.
        engine::GameObject* circle = go->scene()->CreateGameObject("LightningShock", go->transform());
        circle->SetLayer(Layers::HostileAttack);
        circle->SetTag("LightingStunZone");
        COL_LightningStunZone = circle->AddComponent<engine::CircleCollider2D>();
        COL_LightningStunZone->SetRadius(kCircleRadius);
        COL_LightningStunZone->SetIsTrigger(true);
        TF_LightningShock = circle->transform();
        engine::SpriteRenderer* look = AddPicture(*circle, "Look", "shock_bomb_circle", 29);
        look->blend = engine::BlendMode::Additive;

        PS_ElectricCircleStarter = AddStunSparks(*circle);
    }
    // With no collider assigned, the stun circle serves as the base class's collider. It is set
    // ahead of the base Awake so that it is already in place when that runs.
    if (!col) col = COL_LightningStunZone;
    AttackObject::Awake();
    if (!sr) {
        sr = AddPicture(*go, "Ball", "shock_bomb", 31);
        sr->blend = engine::BlendMode::Additive;
    }
    if (!IMG_AttackZone) {
        IMG_AttackZone = AddPicture(*go, "AttackZone", "blast_zone", 5);
        IMG_AttackZone->color = {0.5f, 0.9f, 1.0f, 0.0f};
    }
    if (!TF_Shadow) {
        engine::SpriteRenderer* shadow = AddPicture(*go, "Shadow", "fig_shadow", 1);
        shadow->SetSortingLayerName("Default");
        shadow->transform()->SetLocalScale({0.45f, 1.0f, 1.0f});
        TF_Shadow = shadow->transform();
    }
}

void ElectricShockCircleBullet::Init(float layer, float arrayNumber, float gravity, float bouncetime, float power,
                                     engine::Vec2 throwingPow, float shockTime, float attackRange, float bouncesides) {
    SetAttackLayer(static_cast<int>(layer));
    // The circle stays off while the hit record and its own scale are rewritten, and comes back on
    // once both hold the new values.
    COL_LightningStunZone->SetEnabled(false);
    PS_ElectricCircleStarter->Stop();
    PS_ElectricCircleStarter->Clear();
    if (rb) rb->SetGravityScale(gravity);
    // The flag arrives as a float and is compared exactly: 1 turns side bounces on, any other
    // value leaves them off.
    bounceSides = bouncesides == 1.0f;
    // Stored as a point in time, not a duration: 3 seconds given at time 10 become 13.
    bounceTime = static_cast<float>(engine::Time::time) + bouncetime;

    AttackInfo& a = *SCRT_AttackInfo;
    a.chance = 100.0f;
    a.arrayNumber = static_cast<int>(arrayNumber);
    a.type = static_cast<int>(layer) == 13 ? 0 : 1;
    a.time = shockTime;
    a.kindOfWeapon = 2000;
    a.power = static_cast<int>(power);
    a.basicHitSlowMotionTime = 0.1f;

    TF_LightningShock->SetLocalScale({attackRange, attackRange, 1.0f});
    if (rb) {
        rb->SetVelocity(throwingPow);
        // The upper bound is exclusive, so the spin is a whole number from 500 to 1000. Its sign
        // follows the throw, and a throw with no sideways part takes the negative one.
        const float spin = static_cast<float>(engine::Random::RangeInt(500, 1001));
        rb->SetAngularVelocity(throwingPow.x > 0.0f ? spin : -spin);
    }
    // A weightless ball pushes along its flight, while one with gravity starts with no push.
    // IE_CheckBounce keeps to this at the floor by passing floating as withForce.
    a.force = gravity == 0.0f ? throwingPow : engine::Vec2{};

    IMG_AttackZone->color.a = 0.0f;
    sr->SetEnabled(true);
    PlaySFX(Consts::Sfx::MechShield);
    PS_ElectricCircleStarter->Play();
    COL_LightningStunZone->SetEnabled(true);
    PlaySFX(Consts::Sfx::ElectricZap);

    StopCo();
    co[0] = StartCoroutine(IE_DrawShadow());
    if (RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack) {
        co[1] = StartCoroutine(IE_SetDangerPos());
        co[2] = StartCoroutine(IE_CheckSideWall());
    }
    co[3] = StartCoroutine(IE_CheckBounce());
}

// Turns the flight; withForce also turns the push in the hit record, so that a victim is thrown
// the way the ball now moves.
void ElectricShockCircleBullet::SetVelocity(engine::Vec2 v, bool withForce) {
    if (rb) rb->SetVelocity(v);
    if (withForce) SCRT_AttackInfo->force = v;
}

bool ElectricShockCircleBullet::PastBounceTime() const {
    // A bounce at the very moment still reverses.
    return static_cast<float>(engine::Time::time) > bounceTime;
}

// Each edge test asks for a position past the edge and a velocity still heading outward. Without
// the second part, a ball that is still outside one step after its turn would be turned back again
// and stick there. Speed is kept in full at a bounce, as one component just changes its sign.
engine::Routine ElectricShockCircleBullet::IE_CheckBounce() {
    for (;;) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        if (!rb) co_return;
        const engine::Vec2 p = Position2D();
        engine::Vec2 v = rb->velocity();
        const bool floating = rb->gravityScale() == 0.0f;
        // With a view height of 20 the ball turns at 18.4. This edge applies to a weightless ball
        // alone; one with gravity comes down by itself.
        const float top = Cam::Get().screenSize.y * 0.92f;
        if (p.y > top && v.y > 0.0f && floating) {
            if (PastBounceTime()) {
                DeActive();
                co_return;
            }
            SetVelocity({v.x, -v.y}, true);
            Spawn(Consts::Obj::ExplosionEffect3, p);
        } else if (p.y < 1.0f && v.y < 0.0f) {
            Spawn(Consts::Obj::DustEffect1, {p.x, 0.2f});
            // Dust rises for either kind of ball, but the crack, the blast and the shake belong to
            // the weightless one. They come before the time test, so the last touch shows them
            // too.
            if (floating) {
                PlaySFX(Consts::Sfx::Explosion1);
                Spawn(Consts::Obj::GroundCrack, {p.x, 0.0f});
                Spawn(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
                Cam::Get().Shake(0.1f, 0.8f);
            }
            if (PastBounceTime()) {
                DeActive();
                co_return;
            }
            SetVelocity({v.x, -v.y}, floating);
            if (floating) {
                PlaySFX(Consts::Sfx::MetalHit4, 0.9f, 1.0f);
                PlaySFX(Consts::Sfx::Electric1);
            }
        }
        if (bounceSides) {
            // Read the velocity again, because the floor or the top may have just turned it. With
            // the old value, a bounce in a corner would undo the vertical turn.
            v = rb->velocity();
            const float cx = Cam::Get().transform()->position().x;
            const float half = Cam::Get().screenSize.x;
            // The view width is used as the distance from the centre to a side: with the camera at
            // 0 and a width of 20, the ball turns at -18.5 and 18.5.
            if ((p.x < cx - half + kSideInset && v.x < 0.0f) || (p.x > cx + half - kSideInset && v.x > 0.0f)) {
                if (PastBounceTime()) {
                    DeActive();
                    co_return;
                }
                SetVelocity({-v.x, v.y}, true);
                Spawn(Consts::Obj::ExplosionEffect3, p);
            }
        }
    }
}

engine::Routine ElectricShockCircleBullet::IE_CheckSideWall() {
    for (;;) {
        // The record's push is left as it was: only the flight turns.
        BounceOffSideWalls(Consts::Sfx::HitTheWall);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine ElectricShockCircleBullet::IE_SetDangerPos() {
    co_await YieldInstructionCache::WaitForSeconds(0.3f);
    StartDangerMarking(0.5f, {9.0f, 18.0f});
}

engine::Routine ElectricShockCircleBullet::IE_DrawShadow() {
    for (;;) {
        // The children inherit the ball's spin, so their world rotation is written again on each
        // physics step.
        const engine::Vec3 p = tf->position();
        // The shadow and the circle ride on the spinning ball but stay upright.
        TF_Shadow->SetPosition({p.x, 0.0f, 0.0f});
        TF_Shadow->SetRotation(0.0f);
        TF_LightningShock->SetRotation(0.0f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void ElectricShockCircleBullet::DeActive() {
    // The pieces start from the ball's position, so they are made before the base class takes the
    // ball out of play.
    BreakIntoMechPieces(Position2D(), 0.5f);
    IMG_AttackZone->color.a = 0.0f;
    AttackObject::DeActive();
}
