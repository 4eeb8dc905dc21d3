/*
 * Flies a magic ball that homes on a target and ends in an explosion. Init reads the launch data,
 * fills the attack record and starts two coroutines: one steers, the other ends the ball after its
 * life. The layer decides whether the steering keeps the transform it was given or looks for the
 * closest character at each step. A trigger contact can end the ball earlier, and these endings go
 * through DeActive.
 */
#include "weapons/HommingMagic1.hpp"

#include "characters/AttackInfo.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/None.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "weapons/HomingSteer.hpp"

void HommingMagic1::Awake() {
    AttackObject::Awake();
    // A second Awake must not add a second picture, so a set sr also marks the set-up as done.
    if (sr) return;
    sr = AddLook("Ball", "homing_magic", 30);
    // The trigger sits on a child: the hurt boxes read the zone tag there.
    if (col) col->gameObject()->SetTag("AttackZone");
}

void HommingMagic1::Init(engine::Transform* TF_Target, std::vector<float> data) {
    // Missing entries count as 0, and the indexing below stays in range for a short list.
    data.resize(5, 0.0f);
    int layer = static_cast<int>(data[0]);
    SetAttackLayer(layer);
    speed = data[3];
    // For a speed of 500 the turn rate is 1 and the launch runs at 25 units/s. Steering at a 0.02
    // s step then gives 10 in layer 12, and 20 in the other layers, where the factor is 2.
    rotationSpeed = speed * 0.002f;
    SetOwner(static_cast<int>(data[1]));
    engine::Vec2 v = HomingSteer::Direction(data[2]) * (speed * 0.05f);
    SetRecord(data[4], 5, v, 0.1f);
    if (SCRT_AttackInfo) SCRT_AttackInfo->weaponID = 0;
    target = TF_Target;
    if (rb) rb->SetVelocity(v);
    HomingSteer::FaceAlong(*tf, v);
    // The collider stays off until the steering coroutine turns it on: before its first wait in
    // layer 12, after 0.1 s in the other layers.
    if (col) col->SetEnabled(false);
    StopCo();
    if (layer == 12) {
        co[0] = StartCoroutine(IE_MoveToOnlyOneTarget());
        co[1] = StartCoroutine(IE_ExplosionTimer(kLifeOneTarget));
    } else {
        co[0] = StartCoroutine(IE_MoveToAllCharaters());
        co[1] = StartCoroutine(IE_ExplosionTimer(kLifeAllCharacters));
    }
    StartDangerMarking(0.2f, {9.0f, 18.0f});
    PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
}

engine::Routine HommingMagic1::IE_MoveToOnlyOneTarget() {
    if (col) col->SetEnabled(true);
    co_await YieldInstructionCache::WaitForSeconds(0.3f);
    while (true) {
        if (target) {
            fixedTargetPos = target->position().xy();
            HomingSteer::Toward(*tf, *rb, fixedTargetPos, rotationSpeed, speed);
        } else {
            HomingSteer::Straight(*tf, *rb, speed);
        }
        // The record follows the flight, so its force matches the current heading and not the
        // launch direction.
        SCRT_AttackInfo->force = rb->velocity();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine HommingMagic1::IE_MoveToAllCharaters() {
    co_await YieldInstructionCache::WaitForSeconds(0.1f);
    if (col) col->SetEnabled(true);
    co_await YieldInstructionCache::WaitForSeconds(0.1f);
    while (true) {
        // This replaces the transform given to Init before the steering reads it, so in this mode
        // the argument does not choose whom the ball follows.
        FindTarget();
        if (target) {
            fixedTargetPos = target->position().xy() + engine::Vec2{0.0f, 2.0f};
            HomingSteer::Toward(*tf, *rb, fixedTargetPos, rotationSpeed, speed, 2.0f);
        } else {
            HomingSteer::Straight(*tf, *rb, speed, 2.0f);
        }
        SCRT_AttackInfo->force = rb->velocity();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void HommingMagic1::FindTarget() {
    int n = Calc::FindClosestCharacterNumberThePosition(Position2D(), engine::kNone, std::nullopt);
    target = Calc::FindTargetTransform(n);
}

float HommingMagic1::LifeOnThisStage(float life) {
    int hidden = HiddenLevelController::hiddenLevel;
    // Hidden levels 0, 1 and 2 give 0.5, 1 and 1.5 s in both modes; from level 3 on the given life
    // stands.
    if (RealTimeData::kindOfStage == Consts::Stage::HiddenBoss && hidden <= 2)
        return 0.5f + 0.5f * static_cast<float>(hidden);
    return life;
}

engine::Routine HommingMagic1::IE_ExplosionTimer(float life) {
    co_await YieldInstructionCache::WaitForSeconds(LifeOnThisStage(life));
    if (col) col->SetEnabled(false);
    if (rb) rb->SetVelocity({});
    Spawn(Consts::Obj::ExplosionEffect4, Position2D());
    PlaySFX(Consts::Sfx::Explosion2);
    DeActive();
}

void HommingMagic1::Burst(int sound) {
    Spawn(Consts::Obj::ExplosionEffect4, Position2D());
    Cam::Get().Shake(0.1f, 0.6f);
    PlaySFX(sound);
    DeActive();
}

void HommingMagic1::OnTriggerEnter2D(engine::Collider2D& other) {
    // Contacts do not count while the collider is off, as during the delay after the launch.
    if (!col || !col->enabled()) return;
    // The floor is tested before the target tag because it has its own ending, with a ground
    // impact at the ball's x. With another target tag the ball does not end here.
    if (targetTag == "All" && other.gameObject()->tag() == "Floor") {
        Spawn(Consts::Obj::ExplosionEffect4, Position2D());
        GroundImpactBurst(Position2D().x);
        Cam::Get().Shake(0.1f, 0.6f);
        PlaySFX(Consts::Sfx::Explosion2);
        DeActive();
        return;
    }
    if (!IsTargetTag(other)) return;
    if (SCRT_AttackInfo && rb) SCRT_AttackInfo->force = rb->velocity();
    Burst(Consts::Sfx::Explosion1);
}
