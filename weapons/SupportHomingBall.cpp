/*
 * Launches a ball that coasts for half a second, then steers toward a target picked anew on each
 * pass. Three coroutines share its life: ground and view checks, a time limit and the steering.
 * Each of them can end the ball, so a path that does so must not go on driving it.
 */
#include "weapons/SupportHomingBall.hpp"

#include "core/AllObjectsInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/HomingSteer.hpp"

void SupportHomingBall::Awake() {
    AttackObject::Awake();
    // Nothing of it may reach a hurt box: it helps by distance, not by contact.
    if (col) col->gameObject()->SetTag("Untagged");
    if (!sr) sr = AddLook("Ball", Picture(), 30);
}

void SupportHomingBall::Launch(float angle, float moveSpeed, float launchFactor) {
    vel = HomingSteer::Direction(angle) * moveSpeed;
    // Steering works with 100 times the launch value: a moveSpeed of 0.2 gives speed 20 and
    // rotationSpeed 0.2. The first velocity is scaled by launchFactor instead.
    speed = moveSpeed * 100.0f;
    rotationSpeed = speed * 0.01f;
    target = nullptr;
    foundEnemyArrayNumber = engine::kNone;
    if (rb) rb->SetVelocity(vel * launchFactor);
    HomingSteer::FaceAlong(*tf, vel);
    if (col) col->SetEnabled(true);
    StopCo();
    co[0] = StartCoroutine(CO_CheckHitGround());
    co[1] = StartCoroutine(ExplosionTimer());
    co[2] = StartCoroutine(CO_MovingMissle());
}

// The range check also covers the "none found" case. An enemy counts as reached inside its hit
// size and only while it has hp.
bool SupportHomingBall::ReachedFoundEnemy() {
    if (foundEnemyArrayNumber < 0 || foundEnemyArrayNumber >= AllObjectsInfo::ArrayLength) return false;
    const Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(foundEnemyArrayNumber)];
    dist = engine::Vec2::Distance(Position2D(), row.pos);
    return dist < row.hitSize && row.hp > 0.0f;
}

engine::Routine SupportHomingBall::CO_MovingMissle() {
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    while (true) {
        FindTarget();
        if (target) {
            fixedTargetPos = target->position().xy() + engine::Vec2{0.0f, 2.0f};
            HomingSteer::Toward(*tf, *rb, fixedTargetPos, rotationSpeed, speed);
            CheckHitTheEnemy();
            // The hit check can end the ball and empty this slot; the loop must then stop before
            // it steers again.
            if (!co[2]) co_return;
        } else {
            HomingSteer::Straight(*tf, *rb, speed);
        }
        co_await YieldInstructionCache::WaitForSeconds(0.02f);
    }
}

engine::Routine SupportHomingBall::CO_CheckHitGround() {
    // The first pass skips only the ground test, so a ball launched low and downward does not
    // burst at once.
    for (bool first = true;; first = false) {
        engine::Vec2 p = Position2D();
        if (!first && p.y < 1.0f && rb && rb->velocity().y < 0.0f) {
            GroundEffects();
            DeActive();
            co_return;
        }
        isVisibleOnScreen = ScreenMargin();
        if (isVisibleOnScreen.x < ScreenLimit() || isVisibleOnScreen.y < ScreenLimit()) {
            DeActive();
            co_return;
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

engine::Routine SupportHomingBall::ExplosionTimer() {
    co_await YieldInstructionCache::WaitForSeconds(kLife);
    if (col) col->SetEnabled(false);
    // The ground check is stopped first, so it cannot end the ball a second time.
    StopCoroutine(co[0]);
    co[0] = {};
    if (rb) rb->SetVelocity({});
    DeActive();
}
