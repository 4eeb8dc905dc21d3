/*
 * Steers the blade once per fixed step from the throw until it is caught. The loop runs the
 * timers, ends a grind that has lost contact, pulls the blade home while movingProgress is 3, then
 * looks for a swipe, a catch and a bounce, in that order. Rebound puts the blade back to the
 * outward phase with a fresh timer, while an edge hit or an expired timer moves it to the homing
 * phase. If the player is dead when it hits the top, a side or the floor, it drops instead.
 */
#include <algorithm>
#include <cmath>

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "weapons/ThrowingWeapon4.hpp"

engine::Routine ThrowingWeapon4::MovingThrowingWeapon() {
    while (true) {
        const float dt = engine::Time::fixedDeltaTime;
        returnTimer -= dt;
        flyingTime += dt;
        if (chargingAttackON && slowMoving) {
            stopAttackTime += dt;
            // No contact for 0.2 s means the blade has left its targets, so it takes up full speed
            // again in the direction it was grinding.
            if (engine::Time::time - hittedTime > 0.2) {
                rb->SetVelocity(rb->velocity().normalized() * speed);
                slowMoving = false;
                COL_WallSensor->SetEnabled(false);
            }
            if (stopAttackTime > 0.3f && SCRT_AttackInfo->force.x != kGrindForceCode) {
                SCRT_AttackInfo->force = {kGrindForceCode, 30.0f};
            }
        }
        if (movingProgress == 3)
            MoveToThePlayer();
        else if (returnTimer <= 0.0f)
            movingProgress = 3;
        if (!dropON && WhooshDue()) {
            isVisibleOnScreen = ScreenMargin();
            if (isVisibleOnScreen.x > -10.0f && isVisibleOnScreen.y > -10.0f) PlayWhoosh();
        }
        // Tested before the catch because its reach of 4, or 3 while grinding, encloses the catch
        // distance of 2; in the other order a close blade would be caught in mid-swipe. The 0.2 s
        // keeps a blade that has just left the hand from being batted or caught at once, and
        // Rebound restarts that wait.
        if (bladeComboLevel > 0 && !dropON && flyingTime > 0.2f && SwipeNear()) {
            Rebound();
            CheckBounce();
            co_await YieldInstructionCache::WaitForFixedUpdate;
            continue;
        }
        if (flyingTime > 0.2f && (InHandPos() - Position2D()).magnitude() < kCatchDistance && PlayerAlive()) {
            SCRT_ParentPlayer->GrabThrowingWeapon(weaponID);
            PlaySFX(Consts::Sfx::WeaponGrabing);
            DeActive();
            co_return;
        }
        CheckBounce();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

bool ThrowingWeapon4::SwipeNear() const {
    const Player* p = SCRT_ParentPlayer;
    if (!p || !p->at || !p->at->IsName(Consts::Anim::swipeAttack[0])) return false;
    float reach = slowMoving ? kGrindingReboundDistance : kReboundDistance;
    return (InHandPos() - Position2D()).magnitude() < reach;
}

// Relies on SwipeNear having just found the player, so the pointer is used without a test.
void ThrowingWeapon4::Rebound() {
    movingProgress = 0;
    ++reboundToPlayer;
    returnTimer = orgReturnTimer;
    // The last rolled power becomes the new base, so rebounds build on each other: a base of 100
    // that rolled 130 now rolls 130 to 195.
    power = static_cast<float>(SCRT_AttackInfo->power);
    if (reboundToPlayer > 1) {
        chargingAttackON = true;
        WeaponChargingColor(orgReturnTimer == 3.0f ? engine::Color{0.8f, 1.0f, 0.8f, 1.0f}
                                                   : engine::Color{1.0f, 1.0f, 0.0f, 1.0f});
    }
    Player* p = SCRT_ParentPlayer;
    if (p->at) p->at->Play(Consts::Anim::guard[0], -1, 0.05f);
    flyingTime = 0.0f;
    engine::Vec2 d = p->velocityForSwipeAttack.normalized();
    StartCoroutine(IE_Recoil(d));
    // Has to precede ShootSidearmBlades, which takes the fan's base angle from this velocity.
    rb->SetVelocity(d * speed);
    if (orgReturnTimer == 5.0f) {
        ShootSidearmBlades(sidearmBladeSize, power * 0.8f, speed * 0.7f, 0.0f);
    } else if (!chargingAttackON) {
        WeaponChargingColor(engine::Color::black());
    }
    Spawn(Consts::Obj::ExplosionEffect3, InHandPos());
    PlaySFX(Consts::Sfx::HitTheWall);
    PlaySFX(Consts::Sfx::MetalHit1, 0.8f, 0.9f);
}

// Pushes the player against the swipe one fixed step later: at speed 40 the recoil is 12. Life is
// tested after the wait, as the player may have died meanwhile.
engine::Routine ThrowingWeapon4::IE_Recoil(engine::Vec2 d) {
    co_await YieldInstructionCache::WaitForFixedUpdate;
    if (PlayerAlive() && SCRT_ParentPlayer->rb) SCRT_ParentPlayer->rb->SetVelocity(d * speed * -0.3f);
}

void ThrowingWeapon4::MoveToThePlayer() {
    if (!PlayerAlive()) return;
    engine::Vec2 f = (InHandPos() - Position2D()).normalized() * speed;
    engine::Vec2 v = rb->velocity();
    // On an axis where the blade is not yet moving home faster than a fifth of its speed, the pull
    // is multiplied by that fifth. At speed 40, v.x = 5 and f.x = -40 give -40 x 8 = -320; once
    // v.x is below -8 the pull is a plain -40. This makes the turn sharp and the rest of the way
    // smooth.
    const float slow = 0.2f * speed;
    if ((v.x > -slow && f.x < 0.0f) || (v.x < slow && f.x > 0.0f)) f.x *= slow;
    if ((v.y > -slow && f.y < 0.0f) || (v.y < slow && f.y > 0.0f)) f.y *= slow;
    xy = f;
    rb->AddForce(f);
    v = rb->velocity();
    // Each axis is limited on its own, so at speed 40 a diagonal return can reach about 56.6.
    rb->SetVelocity({std::clamp(v.x, -speed, speed), std::clamp(v.y, -speed, speed)});
}

void ThrowingWeapon4::StartReturn() {
    returnTimer = 0.0f;
    movingProgress = 3;
    if (!PlayerAlive())
        Drop();
    else
        MoveToThePlayer();
}

void ThrowingWeapon4::TurnAround() {
    engine::Vec3 s = tf->localScale();
    tf->SetLocalScale({-s.x, s.y, s.z});
    SCRT_AttackInfo->force.x = -SCRT_AttackInfo->force.x;
}

void ThrowingWeapon4::CheckBounce() {
    View view = CurrentView();
    engine::Vec3 p = tf->position();
    engine::Vec2 v = rb->velocity();
    const float top = view.size.y - 3.0f;
    if (!dropON && p.y > top) {
        if (v.y > 0.0f) {
            v.y = -v.y;
            rb->SetVelocity(v);
            if (v.y < -20.0f) {
                Spawn(Consts::Obj::ExplosionEffect3, {p.x, view.size.y - 1.0f});
                PlaySFX(Consts::Sfx::HitTheWall);
                PlaySFX(Consts::Sfx::MetalHit1, 0.9f, 1.1f, 0.12f);
            }
            p.y = top;
            tf->SetPosition(p);
            StartReturn();
        }
    } else if (p.y < 1.5f && !COL_WallSensor->enabled()) {
        p.y = 2.0f;
        tf->SetPosition(p);
        if (v.y < 0.0f) {
            v.y = -v.y;
            rb->SetVelocity(v);
            if (v.y > 20.0f) {
                Spawn(Consts::Obj::GroundCrack, {p.x, 0.0f});
                Spawn(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
                PlaySFX(Consts::Sfx::GroundHit1, 0.9f, 1.1f);
                if (movingProgress == 3) MoveToThePlayer();
                Spawn(Consts::Obj::DustEffect1, {p.x, 0.0f});
                PlaySFX(Consts::Sfx::SpearHitGround1, 0.9f, 1.1f);
                Shake(0.1f, 0.3f);
            }
            if (!PlayerAlive()) Drop();
        }
    }
    if (dropON) return;
    // Read again because the branches above may have reversed the velocity or begun the return.
    v = rb->velocity();
    if (slowMoving || v.magnitude() <= 10.0f) return;
    const float left = view.camX - view.size.x + 2.5f;
    const float right = view.camX + view.size.x - 2.5f;
    int side = p.x < left ? -1 : p.x > right ? 1 : 0;
    if (side == 0) return;
    p.x = side < 0 ? left : right;
    tf->SetPosition(p);
    // A blade already heading inward is set back to the edge but not turned again; a second
    // reversal would send it out of view.
    if (v.x * static_cast<float>(side) <= 0.0f) return;
    v.x = -v.x;
    rb->SetVelocity(v);
    // The product is negative after the turn: leaving on the right at 30 gives -30 x 1, which is
    // below -20, so the impact is shown.
    if (v.x * static_cast<float>(side) < -20.0f) {
        Spawn(Consts::Obj::ExplosionEffect3,
              {side < 0 ? view.camX - view.size.x + 1.0f : view.camX + view.size.x - 1.0f, p.y});
        PlaySFX(Consts::Sfx::HitTheWall);
        PlaySFX(Consts::Sfx::MetalHit1, 0.9f, 1.1f, 0.12f);
    }
    TurnAround();
    StartReturn();
}

void ThrowingWeapon4::ShootSidearmBlades(float size, float bladePower, float bladeSpeed, float bounceTime) {
    engine::Vec2 v = rb->velocity();
    float base = Calc::VelocityToEulerAngle({v.x, v.y, 0.0f}).z;
    // Keeps the row index within the table's three rows. The first rebound fires three blades, the
    // second and later ones five, each sent the same base angle and its own offset.
    if (reboundToPlayer > 2) reboundToPlayer = 2;
    engine::Vec2 at = Position2D();
    for (int offset : sidearmBladesAngleList[static_cast<size_t>(reboundToPlayer)]) {
        Spawn(Consts::Obj::ThrowingSidearmBlade, at,
              {-1, static_cast<float>(weaponID), size, base, static_cast<float>(offset), bladeSpeed, bladePower,
               bounceTime});
    }
}
