/*
 * Moves a ball to a target point, then swaps its picture for a growing ring and opens its collider
 * for a moment. Awake builds both pictures, Init sets a reused object up again from a float array
 * and starts IE_Move, and IE_Move starts IE_Circle on arrival. The two routines meet in the ring's
 * active flag: IE_Circle clears it when the show ends, and IE_Move waits for that before it calls
 * DeActive.
 */
#include "bosses/ElectricShockBall1.hpp"

#include <algorithm>

#include "characters/AttackInfo.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/HomingSteer.hpp"

namespace {
constexpr float kArriveDistance = 0.5f;
constexpr float kShockSeconds = 0.3f;
constexpr float kCircleSeconds = 0.5f;
}  // namespace

void ElectricShockBall1::Awake() {
    AttackObject::Awake();
    // A set sr marks the pictures as built, so a repeated Awake does not add a second pair.
    if (sr) return;
    sr = AddLook("Ball", "shock_ball", 31);
    engine::SpriteRenderer* ring = AddLook("ElectricCircle", "shock_ball_circle", 30);
    GO_PS_ElectricCircle = ring->gameObject();
    GO_PS_ElectricCircle->SetActive(false);
}

void ElectricShockBall1::Init(std::vector<float> data) {
    // A short array is padded with zeros, so the fixed indexes below stay in range.
    data.resize(7, 0.0f);
    SetAttackLayer(static_cast<int>(data[0]));
    // Undo the last use: IE_Move left the ball's picture off, and a burst cut short by DeActive
    // leaves the ring on.
    if (GO_PS_ElectricCircle) GO_PS_ElectricCircle->SetActive(false);
    if (sr) sr->SetEnabled(true);
    if (col) col->SetEnabled(false);
    electricShockTime = 0.2f;
    if (rb) {
        rb->SetAngularVelocity(0.0f);
        HomingSteer::FaceAlong(*tf, rb->velocity());
    }
    SetOwner(static_cast<int>(data[1]));
    // Angle-coded: a push of 50 away from the ball, whichever side the victim stands.
    SetRecord(data[2], 5, {99000.0f, 50.0f}, 0.1f);
    if (SCRT_AttackInfo) {
        SCRT_AttackInfo->chance = data[5];
        SCRT_AttackInfo->time = data[6];
    }
    // A shock: the struck fighter shows the shock ring while stunned.
    SetZoneType(1, data[6], data[5]);
    // The target must be set before IE_Move starts, since its loop condition reads targetPos.
    SetDestination({data[3], data[4], 0.0f}, 0.2f);
    StopCo();
    co[0] = StartCoroutine(IE_Move());
    StartDangerMarking(0.2f, {9.0f, 18.0f, 27.0f, 36.0f, 45.0f, 54.0f});
}

void ElectricShockBall1::SetDestination(engine::Vec3 destination, float time) {
    startPos = tf->position();
    targetPos = destination;
    timeToReachTarget = time;
}

void ElectricShockBall1::DeActive() {
    StopCo();
    if (col) col->SetEnabled(false);
    go->SetActive(false);
}

engine::Routine ElectricShockBall1::IE_Move() {
    while ((tf->position().xy() - targetPos.xy()).magnitude() > kArriveDistance) {
        engine::Vec3 p = tf->position();
        // The step covers a share of the distance left, so the ball slows down as it nears. With a
        // physics step of 0.02 s and a time of 0.2 the share is 0.1: 10 units shrink to 9, then
        // 8.1, and drop below kArriveDistance after 29 steps. The lower bound avoids a division by
        // zero, and the clamp prevents overshooting.
        float t = std::clamp(engine::Time::fixedDeltaTime / std::max(timeToReachTarget, 1e-4f), 0.0f, 1.0f);
        tf->SetPosition(p + (targetPos - p) * t);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    if (sr) sr->SetEnabled(false);
    if (GO_PS_ElectricCircle) {
        GO_PS_ElectricCircle->SetActive(true);
        co[1] = StartCoroutine(IE_Circle());
    }
    if (col) col->SetEnabled(true);
    // The collider closes after 0.3 s while the ring plays for 0.5 s, so the tail of the show does
    // not hit.
    co_await YieldInstructionCache::WaitForSeconds(kShockSeconds);
    if (col) col->SetEnabled(false);
    PlaySFX(Consts::Sfx::Electric1);
    while (GO_PS_ElectricCircle && GO_PS_ElectricCircle->activeSelf())
        co_await YieldInstructionCache::WaitForFixedUpdate;
    // This stops the running routine itself, so it has to stay the last step.
    DeActive();
}

engine::Routine ElectricShockBall1::IE_Circle() {
    // The ring spins and fades, then switches itself off.
    float t = 0.0f;
    engine::Transform* ring = GO_PS_ElectricCircle->transform();
    auto* rsr = GO_PS_ElectricCircle->GetComponent<engine::SpriteRenderer>();
    while (t < kCircleSeconds) {
        ring->SetLocalRotation(t * 900.0f);
        // Scale grows from 0.8 to 1.4 while alpha falls from 1 to 0.2; halfway, at 0.25 s, they
        // are 1.1 and 0.6. Starting from t = 0 also resets a reused ring.
        float s = 0.8f + 0.6f * (t / kCircleSeconds);
        ring->SetLocalScale({s, s, 1.0f});
        if (rsr) rsr->color.a = 1.0f - 0.8f * (t / kCircleSeconds);
        t += engine::Time::fixedDeltaTime;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    GO_PS_ElectricCircle->SetActive(false);
}
