/*
 * Runs a robot that hovers by the player and fires volleys of big balls at fixed angles. Init
 * passes the power to the inherited SetUp, stores the other spawn data and starts the hover loop;
 * ShootLightningBall then starts a volley. The shared flag shootingON hands over control: while it
 * is set, the hover and look loops idle, and the volley alone turns and pushes the body. Slot 0 of
 * co holds the look loop, slot 1 the hover and slot 2 the volley with its ending.
 */
#include "weapons/MechOrb_LightningBall.hpp"

#include <algorithm>
#include <cmath>

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/Layers.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace {
constexpr float kHoverShare = 0.1f;
constexpr float kShotInterval = 0.1f;
constexpr float kRecoil = 50.0f;
constexpr float kDrift = 5.0f;
constexpr float kHold = 0.01f;
constexpr float kTurnFactor = 3.0f;
}  // namespace

void MechOrb_LightningBall::Init(engine::Vec2 startPos, std::vector<float> data) {
    data.resize(5, 0.0f);
    SetUp(-1, 0.0f, 0.0f, data[4]);
    SCRT_ParentCharacter = Player::instance;
    resizeCircleZone_ = false;
    moveSpeed = data[1];
    lightningBallAmount = static_cast<int>(data[2]);
    lightningBallMoveSpeed = data[3];
    shootIntervalTime = kShotInterval;
    firstAngle = 340.0f;
    angleIntervalSpeed = 5.0f;
    const engine::Vec3 at = tf->position();
    tf->SetPosition({startPos.x, startPos.y, at.z});
    co[1] = StartCoroutine(IE_FollowingTheCharacter());
}

// With the player at (10, 0) and a positive x scale, the result is (13, 6). Without a player it is
// the robot's own position, so a hover step would move nothing.
engine::Vec2 MechOrb_LightningBall::HoverPoint() const {
    if (!SCRT_ParentCharacter) return Position2D();
    const engine::Transform* p = SCRT_ParentCharacter->transform();
    // Behind is away from the player's facing; a positive x scale faces left.
    const float behind = p->localScale().x >= 0.0f ? -mechOrbStandingPos.x : mechOrbStandingPos.x;
    return {p->position().x + behind, p->position().y + mechOrbStandingPos.y};
}

engine::Routine MechOrb_LightningBall::IE_FollowingTheCharacter() {
    while (followingTheCharacter) {
        // Skipping the hover leaves the recoil velocity to move the body. The check for the
        // player's death waits as well while shootingON is set.
        if (!shootingON) {
            if (!SCRT_ParentCharacter || SCRT_ParentCharacter->hp <= 0.0f) {
                DeActive();
                co_return;
            }
            const engine::Vec3 at = tf->position();
            const engine::Vec2 here = at.xy() + (HoverPoint() - at.xy()) * kHoverShare;
            tf->SetPosition({here.x, here.y, at.z});
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void MechOrb_LightningBall::LookAtTheEnemy() {
    StopCoroutine(co[0]);
    co[0] = StartCoroutine(IE_LookAtTheEnemy());
}

engine::Routine MechOrb_LightningBall::IE_LookAtTheEnemy() {
    while (true) {
        if (!shootingON) {
            foundEnemyNumber = Calc::FindClosestEnemyNumberThePosition(Position2D(), -2.0f, std::nullopt);
            target = Calc::FindTargetTransform(foundEnemyNumber);
            if (target) {
                // An enemy straight to the right gives angle 0 and a turn to 180, which brings the
                // -x nose round to face it.
                const float a = Calc::FindAngleFromVelocity(target->position().xy() - Position2D());
                // The nose points to -x at scale 1: the picture turns half round less.
                TurnStep(a + 180.0f, engine::Time::fixedDeltaTime * 5.0f);
            }
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void MechOrb_LightningBall::ShootLightningBall(float shootingCount) {
    if (shootingON) return;
    // Set before the coroutine starts, so a second call right after this one is already dropped.
    shootingON = true;
    StopCoroutine(co[2]);
    // The cap keeps the index into the angle list in range; the cast drops fractions, so 4.9 gives
    // 4 shots.
    co[2] = StartCoroutine(IE_ShootLightningBall(std::min(static_cast<int>(shootingCount), kMaxShots)));
}

engine::Routine MechOrb_LightningBall::IE_ShootLightningBall(int n) {
    const auto& angles = VariousInfo::mechOrb_LightningBallShootingAngleList;
    for (int i = 0; i < n; ++i) {
        // Each later angle is an offset from 340, not from the shot before: an entry of 10 gives
        // 350.
        destAngle = i == 0 ? firstAngle : 340.0f + angles[static_cast<size_t>(i - 1)];
        shootingShort = true;
        // At 0.02 s per step f grows by 0.3, giving 0, 0.3, 0.6 and 0.9; the call after the loop
        // supplies the exact 1.
        for (float f = 0.0f; f < 1.0f; f += engine::Time::fixedDeltaTime * angleIntervalSpeed * kTurnFactor) {
            TurnStep(destAngle, f);
            co_await YieldInstructionCache::WaitForFixedUpdate;
        }
        TurnStep(destAngle, 1.0f);
        ShowAttacking(true);
        // The range picture only blinks: this copy gives no warning.
        if (IMG_AttackZone) {
            IMG_AttackZone->SetEnabled(true);
            IMG_AttackZone->SetEnabled(false);
        }
        const engine::Vec2 d = ShotDirection(destAngle);
        FireBigBall(Layers::PlayerAttack, -1, d * lightningBallMoveSpeed);
        // By the nominal times the kick moves the body back 0.5 (50 for 0.01 s), and the drift
        // brings it forward 0.5 (5 for 0.1 s). The drift then lasts through the next turn, until
        // the next kick.
        if (rb) rb->SetVelocity(d * -kRecoil);
        PlaySFX(Consts::Sfx::ShootMagic1, 0.8f, 0.8f);
        co_await YieldInstructionCache::WaitForSeconds(kHold);
        shootingShort = false;
        if (rb) rb->SetVelocity(d * kDrift);
        co_await YieldInstructionCache::WaitForSeconds(shootIntervalTime);
    }
    // The ending takes over slot 2, so stopping that slot from now on stops the ending. A count of
    // zero or less comes straight here without a shot.
    co[2] = StartCoroutine(IE_FinishVolley(angleIntervalSpeed * kTurnFactor));
}
