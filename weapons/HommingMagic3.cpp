/*
 * Flies a ball straight for a set distance, then steers it at the transform it was given. Init
 * launches it and starts the ground check, the timer and the movement side by side. MovingMissle
 * measures from the start point Init stored, so the ball has to be in place before Init runs. The
 * timer and a contact with the player both spawn an explosion and call DeActive.
 */
#include "weapons/HommingMagic3.hpp"

#include "characters/AttackInfo.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "weapons/HomingSteer.hpp"

void HommingMagic3::Awake() {
    AttackObject::Awake();
    if (sr) return;
    sr = AddLook("Ball", "homing_lightning", 30);
    if (col) col->gameObject()->SetTag(kBallTag);
    if (SCRT_AttackInfo) {
        SCRT_AttackInfo->kindOfAttack = "AttackZone";
        SCRT_AttackInfo->kindOfWeapon = 6;
        SCRT_AttackInfo->basicHitSlowMotionTime = 0.1f;
    }
}

void HommingMagic3::Init(engine::Transform* TF_Target, std::vector<float> data) {
    data.resize(7, 0.0f);
    int layer = static_cast<int>(data[0]);
    // The layer without SetAttackLayer: the collider keeps the tag no hurt box takes.
    go->SetLayer(layer);
    if (col) col->gameObject()->SetLayer(layer);
    targetTag = "Player";
    startPos = Position2D();
    speed = data[5];
    rotationSpeed = data[6];
    if (SCRT_AttackInfo) {
        SCRT_AttackInfo->type = layer == 13 ? 0 : 1;
        SCRT_AttackInfo->arrayNumber = static_cast<int>(data[1]);
        SCRT_AttackInfo->weaponID = 0;
        SCRT_AttackInfo->power = static_cast<int>(data[2]);
    }
    target = TF_Target;
    if (rb) rb->SetVelocity(engine::Vec2{data[3], data[4]} * speed);
    // The collider is live from the launch, so the ball can also hit during its straight run.
    if (col) col->SetEnabled(true);
    StopCo();
    co[0] = StartCoroutine(CO_CheckHitGround());
    co[1] = StartCoroutine(ExplosionTimer());
    co[2] = StartCoroutine(MovingMissle());
    PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
}

engine::Routine HommingMagic3::MovingMissle() {
    // Init sets the velocity but not the rotation. The facing is aligned here because the steering
    // calls below derive the velocity from it. The wait loop then leaves the velocity alone until
    // the ball is 5 units from its start point.
    HomingSteer::FaceAlong(*tf, rb->velocity());
    while ((Position2D() - startPos).magnitude() < kStraightRun) co_await YieldInstructionCache::WaitForFixedUpdate;
    while (true) {
        // The factor of 50 cancels a 0.02 s step: 0.02 x speed x 50 = speed, so the ball goes on
        // as fast as it was launched.
        if (target)
            HomingSteer::Toward(*tf, *rb, target->position().xy(), rotationSpeed, speed, 50.0f);
        else
            HomingSteer::Straight(*tf, *rb, speed, 50.0f);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine HommingMagic3::CO_CheckHitGround() {
    for (bool first = true; !EndOnGroundOrOffScreen(first, 0.5f, isVisibleOnScreen); first = false) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine HommingMagic3::ExplosionTimer() {
    co_await YieldInstructionCache::WaitForSeconds(kLife);
    if (col) col->SetEnabled(false);
    // The ground check stops first, so it cannot end the ball a second time during this ending.
    StopCoroutine(co[0]);
    rb->SetVelocity({});
    Spawn(Consts::Obj::ExplosionEffect4, Position2D());
    PlaySFX(Consts::Sfx::Explosion2);
    DeActive();
}

void HommingMagic3::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!col || !col->enabled()) return;
    if (other.gameObject()->tag() != "Player") return;
    // The steering here does not update the force, so it is written at the contact, before
    // HitDirect gives the hit.
    if (SCRT_AttackInfo) SCRT_AttackInfo->force = rb->velocity();
    HitDirect(-1);
    Spawn(Consts::Obj::ExplosionEffect4, Position2D());
    PlaySFX(Consts::Sfx::Explosion2);
    DeActive();
}
