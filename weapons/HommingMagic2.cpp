/*
 * Runs the player's homing ball from launch to its end. Init sets the look, the speeds and the
 * record, then starts three coroutines: the timer, the steering, and the check for the ground and
 * the screen edge. The timer and a hit on an enemy both finish in DeActive, which stops the
 * coroutines and lets a large ball spawn two small ones through Split before it returns to the
 * pool.
 */
#include "weapons/HommingMagic2.hpp"

#include "characters/AttackInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "weapons/HomingSteer.hpp"

void HommingMagic2::Awake() {
    AttackObject::Awake();
    if (!sr) {
        PS_DustEffect = AddLook("Dust", "homing_magic_dust", 29);
        sr = AddLook("Ball", "homing_magic", 30);
        if (col) col->gameObject()->SetTag("AttackZone");
        if (SCRT_AttackInfo) {
            SCRT_AttackInfo->kindOfWeapon = 6;
            SCRT_AttackInfo->basicHitSlowMotionTime = 0.05f;
        }
    }
}

void HommingMagic2::Init(float kind, float launchAngle, float moveSpeed, float power) {
    // Only a kind of exactly 1 makes a large ball; any other value gives a small one.
    kindOfAttack = kind == 1.0f ? 1 : 0;
    bool large = kindOfAttack == 1;
    // The particles' start size: 3 large, 2 small, against the picture's 1.
    float look = large ? 1.5f : 1.0f;
    sr->transform()->SetLocalScale({look, look, 1.0f});
    PS_DustEffect->gameObject()->SetActive(large);
    vel = HomingSteer::Direction(launchAngle) * moveSpeed;
    // A moveSpeed of 20 launches at 20 units/s. Here speed becomes 2000, so steering at a 0.02 s
    // step flies at 40, and the turn rate of 10 closes a fifth of the remaining angle per step.
    speed = moveSpeed * 100.0f;
    rotationSpeed = speed * 0.005f;
    targetTag = "Enemy";
    if (SCRT_AttackInfo) {
        SCRT_AttackInfo->type = 1;
        SCRT_AttackInfo->arrayNumber = -1;
        SCRT_AttackInfo->weaponID = 0;
        SCRT_AttackInfo->power = static_cast<int>(power);
    }
    target = nullptr;
    foundEnemyNumber = engine::kNone;
    if (rb) rb->SetVelocity(vel);
    HomingSteer::FaceAlong(*tf, vel);
    if (col) col->SetEnabled(false);
    StopCo();
    co[1] = StartCoroutine(ExplosionTimer());
    co[2] = StartCoroutine(CO_MovingMissle());
    co[3] = StartCoroutine(CO_CheckHitGround());
}

void HommingMagic2::FindTarget() {
    foundEnemyNumber = Calc::FindClosestEnemyNumberThePosition(Position2D(), -2.0f, std::nullopt);
    target = Calc::FindTargetTransform(foundEnemyNumber);
}

engine::Routine HommingMagic2::CO_MovingMissle() {
    // For 0.3 s the ball keeps its launch velocity with the collider off. The halves of a split
    // start the same way, so they cannot hit at once the enemy their parent burst on.
    co_await YieldInstructionCache::WaitForSeconds(0.3f);
    if (col) col->SetEnabled(true);
    while (true) {
        // The search is repeated at each step, so the ball changes over when another enemy comes
        // closer and flies straight while there is none.
        FindTarget();
        if (target) {
            fixedTargetPos = target->position().xy() + engine::Vec2{0.0f, 2.0f};
            HomingSteer::Toward(*tf, *rb, fixedTargetPos, rotationSpeed, speed);
        } else {
            HomingSteer::Straight(*tf, *rb, speed);
        }
        co_await YieldInstructionCache::WaitForSeconds(0.02f);
    }
}

engine::Routine HommingMagic2::CO_CheckHitGround() {
    // The flag first is true for the opening test alone; the loop ends as soon as the call reports
    // true.
    for (bool first = true; !EndOnGroundOrOffScreen(first, 1.0f, isVisibleOnScreen); first = false) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine HommingMagic2::ExplosionTimer() {
    co_await YieldInstructionCache::WaitForSeconds(kLife);
    if (col) col->SetEnabled(false);
    if (rb) rb->SetVelocity({});
    Spawn(Consts::Obj::ExplosionEffect4, Position2D());
    PlaySFX(Consts::Sfx::Explosion2);
    DeActive();
}

void HommingMagic2::DeActive() {
    // The coroutines stop and the collider goes off before the split. A later trigger call then
    // returns at its first test, so one ball does not split twice.
    StopCo();
    if (col) col->SetEnabled(false);
    if (kindOfAttack == 1) Split();
    StartCoroutine(IE_ReturnToPool(0.0f));
}

void HommingMagic2::Split() {
    engine::Vec2 v = rb ? rb->velocity() : engine::Vec2{};
    // A heading of 90 sends the halves to -50 and -130, each 40 degrees away from straight back.
    // Without a body or any velocity the heading counts as 0.
    angle = HomingSteer::AngleOf(v);
    engine::Vec2 at = Position2D();
    // Kind 0 makes the halves small, which keeps them from splitting again.
    Spawn(Consts::Obj::HommingMagic2, at, {0.0f, angle - 140.0f, kHalfMoveSpeed, kHalfPower});
    Spawn(Consts::Obj::HommingMagic2, at, {0.0f, angle - 220.0f, kHalfMoveSpeed, kHalfPower});
}

void HommingMagic2::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!col || !col->enabled()) return;
    if (other.gameObject()->tag() != "Enemy") return;
    if (SCRT_AttackInfo && rb) SCRT_AttackInfo->force = rb->velocity();
    Spawn(Consts::Obj::ExplosionEffect4, Position2D());
    PlaySFX(Consts::Sfx::Explosion2);
    DeActive();
}
