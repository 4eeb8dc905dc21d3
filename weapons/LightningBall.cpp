/*
 * Moves a ball in a straight line and checks on each physics step whether it should bounce, be put
 * back inside a wall or end. Init turns the data into velocity, attack record and bounce flags,
 * and starts CO_CheckBounce. Bounces go through SetVelocity, which keeps the record's force equal
 * to the motion. Ground hits and characters end the ball through DeActive, which delays the
 * switch-off by one physics step.
 */
#include "weapons/LightningBall.hpp"

#include <cmath>

#include "characters/AttackInfo.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/HomingSteer.hpp"

namespace {
constexpr float kSideInset = 1.5f;
constexpr float kWallPutBack = 0.1f;
}  // namespace

void LightningBall::Awake() {
    AttackObject::Awake();
    if (!sr) sr = AddLook("Ball", "lightning_ball", 31);
}

void LightningBall::Init(std::vector<float> data) {
    // Missing entries become 0, which leaves the bounces and the pass-through off.
    data.resize(11, 0.0f);
    SetAttackLayer(static_cast<int>(data[0]));
    SetOwner(static_cast<int>(data[1]));
    const engine::Vec2 v{data[3], data[4]};
    if (rb) {
        rb->SetAngularVelocity(0.0f);
        rb->SetVelocity(v);
    }
    HomingSteer::FaceAlong(*tf, v);
    SetRecord(data[2], 5, v, 0.1f);
    if (SCRT_AttackInfo) {
        SCRT_AttackInfo->chance = data[5];
        SCRT_AttackInfo->time = data[6];
    }
    bounceGround = data[7] != 0.0f;
    passThrough = data[8] != 0.0f;
    bounceSideScreen = data[9] != 0.0f;
    // The duration becomes a moment on the game clock: started at 100 s with 3 s, the ball bounces
    // at the top and sides until 103 s.
    bounceTime = static_cast<float>(engine::Time::time) + data[10];
    // This stage lets the ball fly much farther out at the sides; the limit for y is the same in
    // both cases.
    margin = {RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack ? -100.0f : -20.0f, -20.0f};
    ending_ = false;
    if (col) col->SetEnabled(true);
    StopCo();
    co[0] = StartCoroutine(CO_CheckBounce());
    StartDangerMarking(0.2f, {9.0f, 18.0f});
}

void LightningBall::SetVelocity(engine::Vec2 v) {
    if (rb) rb->SetVelocity(v);
    if (SCRT_AttackInfo) SCRT_AttackInfo->force = v;
}

void LightningBall::DeActive() {
    // Set before the delayed switch-off, this makes OnTriggerEnter2D ignore further contacts,
    // which would otherwise restart the delay.
    ending_ = true;
    StopCo();
    co[1] = StartCoroutine(IE_Deactive());
}

engine::Routine LightningBall::IE_Deactive() {
    // The collider stays on for one more physics step: a second character touched in it is hit too.
    co_await YieldInstructionCache::WaitForFixedUpdate;
    if (col) col->SetEnabled(false);
    go->SetActive(false);
}

engine::Routine LightningBall::CO_CheckBounce() {
    bool first = true;
    for (;;) {
        // No bounce is tested on the first pass, so a ball spawned beyond a limit first gets a
        // step to move.
        if (!first && rb) {
            const engine::Vec2 p = Position2D();
            engine::Vec2 v = rb->velocity();
            const bool beforeBounceTime = static_cast<float>(engine::Time::time) < bounceTime;
            const float top = Cam::Get().screenSize.y * 0.92f;
            // The direction is tested as well as the height. Once turned, the ball can still be
            // above the line for some steps and must not be turned back up.
            if (p.y > top && v.y > 0.0f) {
                // After the bounce time the ball keeps rising and is left to the off-screen check.
                if (beforeBounceTime) SetVelocity({v.x, -v.y});
            } else if (p.y < 1.0f && v.y < 0.0f) {
                PlaySFX(Consts::Sfx::Explosion1);
                Spawn(Consts::Obj::DustEffect1, {p.x, 0.2f});
                Spawn(Consts::Obj::GroundCrack, {p.x, 0.0f});
                Spawn(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
                Cam::Get().Shake(0.1f, 0.6f);
                // The impact effects above belong to both outcomes, so a bouncing ball repeats
                // them at each ground contact.
                if (!bounceGround) {
                    DeActive();
                    co_return;
                }
                SetVelocity({v.x, -v.y});
            }
            // The top or ground bounce may just have changed the velocity, so the side test reads
            // it again.
            v = rb->velocity();
            if (bounceSideScreen && beforeBounceTime) {
                const float cx = Cam::Get().transform()->position().x;
                const float half = Cam::Get().screenSize.x;
                // With the camera at x 10 and a screenSize.x of 16, the bounce lines are 10 - 16 +
                // 1.5 = -4.5 and 10 + 16 - 1.5 = 24.5.
                if ((p.x < cx - half + kSideInset && v.x < 0.0f) || (p.x > cx + half - kSideInset && v.x > 0.0f)) {
                    SetVelocity({-v.x, v.y});
                }
            }
            if (SideWallsStand()) {
                v = rb->velocity();
                if (p.x < LeftWallX()) {
                    Spawn(Consts::Obj::ExplosionEffect3, {LeftWallX(), p.y});
                    // The ball is set 0.1 inside the wall, so the next step does not find it
                    // outside again. The absolute value sends it inward whichever way it was
                    // moving.
                    tf->SetPosition({LeftWallX() + kWallPutBack, p.y, 0.0f});
                    SetVelocity({std::fabs(v.x), v.y});
                } else if (p.x > RightWallX()) {
                    Spawn(Consts::Obj::ExplosionEffect3, {RightWallX(), p.y});
                    tf->SetPosition({RightWallX() - kWallPutBack, p.y, 0.0f});
                    SetVelocity({-std::fabs(v.x), v.y});
                }
            }
        }
        first = false;
        if (EndOffScreen(margin, isVisibleOnScreen)) co_return;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void LightningBall::OnTriggerEnter2D(engine::Collider2D& other) {
    // A passing ball is not ended by a contact.
    if (passThrough || ending_) return;
    const std::string& tag = other.gameObject()->tag();
    if (tag != "Player" && tag != "Enemy") return;
    DeActive();
}
