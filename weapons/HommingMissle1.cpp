/*
 * Runs a homing missile as a set of coroutines started together by Init: one steers, others watch
 * the walls, the ground and screen, and the life time. Whichever end condition comes first calls
 * DeActive, which stops the rest through the shared co slots and hands the copy back to the pool.
 * Steering reads target and rotationSpeed on each physics step, so the flight routine changes
 * phase just by writing rotationSpeed.
 */
#include "weapons/HommingMissle1.hpp"

#include <algorithm>

#include "characters/AttackInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/HomingSteer.hpp"

namespace {
constexpr float kSmokeRate = 40.0f;
// The tail of the picture, behind the centre along its heading.
constexpr float kTail = -0.55f;
}  // namespace

void HommingMissle1::Awake() {
    AttackObject::Awake();
    // A second Awake must not add the pictures and the smoke again.
    if (GO_IMG_HommingMissle1) return;
    GO_IMG_HommingMissle1 = AddLook("IMG_HommingMissle1", "homing_missile", 31, false);
    TF_PS_LightLoop = AddLook("TF_PS_LightLoop", "missile_exhaust", 30);
    TF_PS_LightLoop->transform()->SetLocalPosition({kTail, 0.0f, 0.0f});
    engine::GameObject* smoke = go->scene()->CreateGameObject("PS_Smoke", go->transform());
    smoke->transform()->SetLocalPosition({kTail, 0.0f, 0.0f});
    PS_Smoke = smoke->AddComponent<engine::ParticleSystem>();
    PS_Smoke->main.startLifetime = {0.5f, 0.9f};
    PS_Smoke->main.startSpeed = {0.2f, 0.8f};
    PS_Smoke->main.startSize = {0.35f, 0.7f};
    // World space leaves the puffs where they were emitted, so they form a trail instead of moving
    // with the missile.
    PS_Smoke->main.simulationSpace = engine::ParticleSimulationSpace::World;
    PS_Smoke->shape.angle = 30.0f;
    PS_Smoke->shape.radius = 0.05f;
    PS_Smoke->sizeOverLifetime.enabled = true;
    PS_Smoke->sizeOverLifetime.size = engine::Curve{{{0.0f, 0.6f}, {1.0f, 1.8f}}};
    PS_Smoke->colorOverLifetime.enabled = true;
    PS_Smoke->colorOverLifetime.color.keys = {{0.0f, {0.55f, 0.55f, 0.55f, 0.85f}}, {1.0f, {0.3f, 0.3f, 0.3f, 0.0f}}};
    PS_Smoke->sprite = engine::SpriteLibrary::Find("smoke_puff");
    PS_Smoke->SetSortingLayerName("Effect");
    PS_Smoke->sortingOrder = 29;
    // Nothing is emitted until PS_SmokeControl raises the rate.
    PS_Smoke->emission.rateOverTime = 0.0f;
}

// Faster missiles turn sooner: speed 20 gives (70 - 20) x 0.01 = 0.5 s, and from speed 70 upward
// the clamp gives 0.
float HommingMissle1::StraightSeconds(float s) { return std::max(0.0f, (70.0f - s) * 0.01f); }

// Switching off only sets the emission rate to 0; the particle system is not stopped, so puffs
// already in the air can fade out.
void HommingMissle1::PS_SmokeControl(bool swt) {
    if (PS_Smoke) {
        PS_Smoke->emission.rateOverTime = swt ? kSmokeRate : 0.0f;
        if (swt) PS_Smoke->Play();
    }
    if (TF_PS_LightLoop) TF_PS_LightLoop->SetEnabled(swt);
}

void HommingMissle1::Init(engine::Transform* TF_Target, std::vector<float> data) {
    // Short data is filled up with zeros. A missing turn factor therefore makes both turn rates 0.
    data.resize(6, 0.0f);
    // The collider stays off while the layer, owner and record are rewritten for this flight;
    // IE_MovingMissle turns it on.
    if (col) col->SetEnabled(false);
    SetAttackLayer(static_cast<int>(data[0]));
    speed = data[3];
    // Speed 20 with turn factor 2 gives 20 x 0.05 x 2 = 2 for the chase and 10 for the sharp turn.
    defaultRotationSpeed = speed * 0.05f * data[5];
    rotationSpeed = defaultRotationSpeed;
    SetOwner(static_cast<int>(data[1]));
    const engine::Vec2 v = HomingSteer::Direction(data[2]) * speed;
    // The force is written at the contact, from the velocity of that moment.
    SetRecord(data[4], 5, v, 0.1f);
    if (SCRT_AttackInfo) SCRT_AttackInfo->weaponID = 0;
    target = TF_Target;
    if (rb) {
        rb->SetAngularVelocity(0.0f);
        rb->SetVelocity(v);
    }
    HomingSteer::FaceAlong(*tf, v);
    // Routines left from an earlier use of the copy must end before their slots are filled again.
    StopCo();
    co[0] = StartCoroutine(IE_MovingMissle());
    StartDangerMarking(0.2f, {9.0f, 18.0f});
    GO_IMG_HommingMissle1->SetEnabled(true);
    PS_SmokeControl(true);
    co[5] = StartCoroutine(ExplosionTimer());
    PlaySFX(Consts::Sfx::Explosion2);
    co[3] = StartCoroutine(IE_CheckSideWall());
    co[4] = StartCoroutine(IE_CheckHitGround());
}

// Makes one physics step of steering. The aim point is read afresh from the target each time, so a
// moving target is followed; without a target the missile holds its course.
void HommingMissle1::Steer(float factor) {
    if (!rb) return;
    if (target) {
        fixedTargetPos = target->position().xy() + engine::Vec2{0.0f, 2.0f};
        HomingSteer::Toward(*tf, *rb, fixedTargetPos, rotationSpeed, speed, factor);
    } else {
        HomingSteer::Straight(*tf, *rb, speed, factor);
    }
}

engine::Routine HommingMissle1::IE_MovingMissle() {
    if (col) col->SetEnabled(true);
    co_await YieldInstructionCache::WaitForSeconds(StraightSeconds(speed));
    rotationSpeed = 5.0f * defaultRotationSpeed;
    // Time is counted in physics steps: with a step of 0.02 s the sharp turn takes about 25
    // passes.
    for (float turned = 0.0f; turned < kSharpTurnSeconds; turned += engine::Time::fixedDeltaTime) {
        Steer(kTurnFactor);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    rotationSpeed = defaultRotationSpeed;
    for (;;) {
        Steer(kChaseFactor);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

// Shows and sounds the burst only. Ending the missile is left to the caller, which follows up with
// DeActive.
void HommingMissle1::Explode() {
    const engine::Vec2 p = Position2D();
    Spawn(Consts::Obj::ExplosionEffect4, p);
    Spawn(Consts::Obj::DustEffect1, {p.x, 0.2f});
    Spawn(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
    PlaySFX(Consts::Sfx::Explosion1);
}

engine::Routine HommingMissle1::ExplosionTimer() {
    co_await YieldInstructionCache::WaitForSeconds(kLife);
    if (col) col->SetEnabled(false);
    // This stops the watchers before the burst, so none of them can end the missile a second time.
    // No wait may follow, as this routine sits in one of the stopped slots.
    StopCo();
    if (rb) rb->SetVelocity({});
    Explode();
    DeActive();
}

engine::Routine HommingMissle1::IE_CheckSideWall() {
    for (;;) {
        if (SideWallsStand()) {
            const engine::Vec2 p = Position2D();
            const bool left = p.x<LeftWallX(), right = p.x> RightWallX();
            if (left || right) {
                // The wall's own burst is placed on the wall line, since the missile may already
                // be past it by up to a step's travel.
                Spawn(Consts::Obj::ExplosionEffect3, {left ? LeftWallX() : RightWallX(), p.y});
                if (rb) rb->SetVelocity({});
                Explode();
                DeActive();
                co_return;
            }
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine HommingMissle1::IE_CheckHitGround() {
    // The ground test is skipped on the first pass, so a missile launched downward from below
    // height 1 is not ended at its start. The screen test runs on that pass too.
    for (bool first = true;; first = false) {
        const engine::Vec2 p = Position2D();
        if (!first && p.y < 1.0f && rb && rb->velocity().y < 0.0f) {
            Spawn(Consts::Obj::ExplosionEffect4, p);
            GroundImpactBurst(p.x);
            Cam::Get().Shake(0.1f, 0.4f);
            PlaySFX(Consts::Sfx::Explosion1);
            DeActive();
            co_return;
        }
        isVisibleOnScreen = ScreenMargin();
        // Leaving the view by more than 30 on either axis ends the missile without a burst.
        if (isVisibleOnScreen.x < -30.0f || isVisibleOnScreen.y < -30.0f) {
            DeActive();
            co_return;
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void HommingMissle1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!col || !col->enabled() || !IsTargetTag(other)) return;
    // The knock-back follows the heading at the contact and has to be taken before DeActive sets
    // the velocity to zero.
    if (SCRT_AttackInfo && rb) SCRT_AttackInfo->force = rb->velocity();
    Explode();
    Cam::Get().Shake(0.1f, 0.4f);
    DeActive();
}

// StopCo comes first, because the return routine started at the end lives in slot 2 and would be
// stopped with the others. The puffs live 0.9 s at most, less than the 1.0 handed to that routine.
void HommingMissle1::DeActive() {
    StopCo();
    if (GO_IMG_HommingMissle1) GO_IMG_HommingMissle1->SetEnabled(false);
    if (rb) rb->SetVelocity({});
    PS_SmokeControl(false);
    co[2] = StartCoroutine(IE_ReturnToPool(1.0f));
}
