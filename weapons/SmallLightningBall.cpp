/*
 * Flies a small ball that hands its attack record to the first character it touches. Init turns
 * the mode value into gravity, a bounce deadline and screen margins, then starts one coroutine
 * that checks the ball against the view's top, the ground, the side walls and the way out of view.
 * Contact and that coroutine can both end the ball, so each path stops the coroutine and disables
 * the collider.
 */
#include "weapons/SmallLightningBall.hpp"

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

void SmallLightningBall::Awake() {
    AttackObject::Awake();
    if (!sr) sr = AddLook("Ball", "small_lightning_ball", 31);
}

void SmallLightningBall::Init(std::vector<float> data) {
    // Missing values become 0. A missing mode therefore means no bounce off the top, while the
    // ground still throws the ball back.
    data.resize(8, 0.0f);
    SetAttackLayer(static_cast<int>(data[0]));
    SetOwner(static_cast<int>(data[1]));
    const engine::Vec2 v{data[3], data[4]};
    SetRecord(data[2], 5, v, 0.1f);
    if (SCRT_AttackInfo) {
        SCRT_AttackInfo->chance = data[5];
        SCRT_AttackInfo->time = data[6];
    }
    if (rb) {
        rb->SetAngularVelocity(0.0f);
        rb->SetVelocity(v);
    }
    HomingSteer::FaceAlong(*tf, v);
    const float mode = data[7];
    const bool battleShip = RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack;
    justExplosion = mode == -1.0f || mode == -2.0f;
    // Mode 3 at clock 100 allows bounces off the top until 103.
    dontBounceTime = justExplosion ? 0.0f : engine::Time::time + mode;
    if (rb) rb->SetGravityScale(mode == -2.0f ? 5.0f : 0.0f);
    margin = {mode == -2.0f || battleShip ? -100.0f : -5.0f, -5.0f};
    if (col) col->SetEnabled(true);
    StopCo();
    co[0] = StartCoroutine(CO_CheckBounce());
    StartDangerMarking(0.2f, {9.0f, 18.0f, 27.0f, 36.0f, 45.0f, 54.0f});
}

void SmallLightningBall::DeActive() {
    // Gone at once: a second contact in the same step must not find it.
    StopCo();
    if (col) col->SetEnabled(false);
    go->SetActive(false);
}

engine::Routine SmallLightningBall::CO_CheckBounce() {
    bool first = true;
    while (true) {
        const engine::Vec2 p = Position2D();
        // Without a body the velocity is zero, so neither bounce branch, which use the body
        // unchecked, is entered.
        engine::Vec2 v = rb ? rb->velocity() : engine::Vec2{};
        const float top = Cam::Get().screenSize.y * 0.92f;
        if (!first) {
            // The upward test keeps a ball that has just been turned, but is still above the line,
            // from being turned back on the next step.
            if (p.y > top && v.y > 0.0f && engine::Time::time < dontBounceTime) {
                v.y = -v.y;
                rb->SetVelocity(v);
                if (SCRT_AttackInfo) SCRT_AttackInfo->force = v;
            } else if (p.y < 1.0f && v.y < 0.0f) {
                PlaySFX(Consts::Sfx::Explosion1);
                Spawn(Consts::Obj::DustEffect1, {p.x, 0.2f});
                Spawn(Consts::Obj::GroundCrack, {p.x, 0.0f});
                Spawn(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
                Cam::Get().Shake(0.1f, 0.5f);
                if (justExplosion) {
                    DeActive();
                    co_return;
                }
                v.y = -v.y;
                rb->SetVelocity(v);
                if (SCRT_AttackInfo) SCRT_AttackInfo->force = v;
            }
            if (SideWallsStand() && (p.x < LeftWallX() || p.x > RightWallX())) {
                PlaySFX(Consts::Sfx::Explosion1);
                Spawn(Consts::Obj::ExplosionEffect3, {p.x < LeftWallX() ? LeftWallX() : RightWallX(), p.y});
                DeActive();
                co_return;
            }
            // Gravity bends the flight, so the push in the record is renewed each step to match
            // it.
            if (rb && rb->gravityScale() != 0.0f && SCRT_AttackInfo) SCRT_AttackInfo->force = rb->velocity();
        }
        first = false;
        if (EndOffScreen(margin, isVisibleOnScreen)) co_return;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void SmallLightningBall::OnTriggerEnter2D(engine::Collider2D& other) {
    // A disabled collider means the ball has already struck or ended, so a second contact does
    // nothing.
    if (!col || !col->enabled()) return;
    const std::string& tag = other.gameObject()->tag();
    if (tag != "Player" && tag != "Enemy") return;
    // Left for the struck hurt box to read the record this step.
    StopCo();
    col->SetEnabled(false);
    StartCoroutine(IE_ReturnToPool(0.0f));
}
