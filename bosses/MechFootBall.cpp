/*
 * Launches a ball and then referees its flight by position instead of leaving every bounce to the
 * physics engine. Init unpacks the spawn numbers and starts two routines: one turns the collider
 * back on after a short rest, the other spins the picture, reflects the ball at the top, ground
 * and walls, and retires it far outside the view. Touching a fighter mirrors the horizontal speed
 * and restarts the collider rest. Bounces go through SetVelocity so that the attack record's force
 * follows the direction of flight.
 */
#include "bosses/MechFootBall.hpp"

#include <cmath>

#include "characters/AttackInfo.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/HomingSteer.hpp"

namespace {
// Degrees per second; a physics step of 0.02 s turns the picture by 40 degrees.
constexpr float kSpin = 2000.0f;
// How far inside a wall the ball is set after hitting it, so the next step does not find it past
// the wall again.
constexpr float kWallPutBack = 0.1f;
// Relative speed a collision must exceed to raise the ground effects.
constexpr float kLoudImpact = 4.0f;
}  // namespace

void MechFootBall::Awake() {
    AttackObject::Awake();
    // The picture is built once; a later call stops here.
    if (TF_Rotator) return;
    // Only the picture spins: the ball's own rotation stays level.
    TF_Rotator = AddLook("Rotator", "mech_foot_ball", 30, false)->transform();
    if (rb) rb->SetFreezeRotation(true);
}

void MechFootBall::Init(engine::Transform* parentCharacter, std::vector<float> data) {
    // Short lists are filled up with zeros. With five entries the ball gets gravity scale 0, ends
    // at the ground line and has no time for top bounces.
    data.resize(8, 0.0f);
    SetAttackLayer(static_cast<int>(data[0]));
    powerON = true;
    TF_ParentCharacter = parentCharacter;
    SCRT_ParentCharacter = parentCharacter ? parentCharacter->gameObject()->GetComponent<TypeOfEnemy>() : nullptr;
    SetOwner(static_cast<int>(data[1]));
    SetRecord(data[2], 5, {0.0f, 40.0f}, 0.1f);
    if (SCRT_AttackInfo) {
        SCRT_AttackInfo->time = 0.0f;
        SCRT_AttackInfo->chance = 0.0f;
    }
    if (rb) {
        rb->SetAngularVelocity(0.0f);
        // The body is set directly here, so the record keeps the force SetRecord left until the
        // first bounce or collision.
        rb->SetVelocity(HomingSteer::Direction(data[3]) * data[4]);
        rb->SetGravityScale(data[5]);
    }
    bounceGround = data[6] != 0.0f;
    // Stored as a point on the game clock: launched at 12 s with data[7] = 3, the ball stops
    // bouncing off the top at 15 s.
    bounceTime = static_cast<float>(engine::Time::time) + data[7];
    margin = {RealTimeData::kindOfStage == Consts::Stage::BattleShipAttack ? -100.0f : -20.0f, -20.0f};
    rotatorSpeed = engine::Random::RangeInt(0, 2) == 0 ? kSpin : -kSpin;
    // Routines of an earlier flight must end before the slots are reused, or two of them would
    // move the same ball.
    StopCo();
    // Off for a moment at the kick, so the kicker is not struck by its own ball.
    if (col) col->SetEnabled(false);
    co[0] = StartCoroutine(IE_ColliderBack());
    co[1] = StartCoroutine(IE_CheckBounce());
}

void MechFootBall::DeActive() {
    StopCo();
    if (col) col->SetEnabled(false);
    go->SetActive(false);
}

// Gravity changes the speed between bounces without passing through here, so the force is that of
// the last turn, not of the present moment.
void MechFootBall::SetVelocity(engine::Vec2 v) {
    if (rb) rb->SetVelocity(v);
    if (SCRT_AttackInfo) SCRT_AttackInfo->force = v;
}

engine::Routine MechFootBall::IE_ColliderBack() {
    co_await YieldInstructionCache::WaitForSeconds(kColliderRest);
    if (col) col->SetEnabled(true);
}

// The effects are placed at fixed heights near the ground, whatever the height of the ball; only x
// comes from the caller.
void MechFootBall::GroundHit(float x) {
    PlaySFX(Consts::Sfx::Explosion1);
    Spawn(Consts::Obj::DustEffect1, {x, 0.2f});
    Spawn(Consts::Obj::GroundCrack, {x, 0.0f});
    Spawn(Consts::Obj::ExplosionParticle, {x, 1.0f});
    Cam::Get().Shake(0.1f, 0.8f);
}

// Each reflection tests the direction as well as the position, so a ball already on its way back
// is not flipped twice. The first pass only spins and checks the margins, leaving the launch
// velocity untouched.
engine::Routine MechFootBall::IE_CheckBounce() {
    bool first = true;
    for (;;) {
        if (TF_Rotator)
            TF_Rotator->SetLocalRotation(TF_Rotator->localRotation() + rotatorSpeed * engine::Time::fixedDeltaTime);
        if (!first && rb) {
            const engine::Vec2 p = Position2D();
            const engine::Vec2 v = rb->velocity();
            const float top = Cam::Get().screenSize.y * kTopFraction;
            if (v.y > 0.0f && p.y > top) {
                // Once the time is up a rising ball keeps going. It still takes this branch, so
                // the walls are not tested while it climbs above the top.
                if (static_cast<float>(engine::Time::time) < bounceTime) {
                    tf->SetPosition({p.x, top, 0.0f});
                    SetVelocity({v.x, -v.y});
                }
            } else if (v.y < 0.0f && p.y < kGroundY) {
                GroundHit(p.x);
                if (!bounceGround) {
                    DeActive();
                    co_return;
                }
                // No speed is lost: at y = 0.8 with velocity (10, -15) the ball is set to y = 1
                // and leaves with (10, 15).
                tf->SetPosition({p.x, kGroundY, 0.0f});
                SetVelocity({v.x, -v.y});
            } else if (SideWallsStand()) {
                if (p.x < LeftWallX()) {
                    Spawn(Consts::Obj::ExplosionEffect3, {LeftWallX(), p.y});
                    tf->SetPosition({LeftWallX() + kWallPutBack, p.y, 0.0f});
                    // The absolute value points the ball inward whichever way it was moving; the
                    // right wall does the same with a minus sign.
                    SetVelocity({std::fabs(v.x), v.y});
                } else if (p.x > RightWallX()) {
                    Spawn(Consts::Obj::ExplosionEffect3, {RightWallX(), p.y});
                    tf->SetPosition({RightWallX() - kWallPutBack, p.y, 0.0f});
                    SetVelocity({-std::fabs(v.x), v.y});
                }
            }
        }
        first = false;
        isVisibleOnScreen = ScreenMargin();
        // Either axis alone is enough to retire the ball, and the check comes after the bounces so
        // that it sees the corrected position.
        if (isVisibleOnScreen.x < margin.x || isVisibleOnScreen.y < margin.y) {
            DeActive();
            co_return;
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void MechFootBall::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.gameObject()->tag();
    if (tag != "Player" && tag != "Enemy") return;
    // The collider goes off before the rebound so the ball can leave the fighter without striking
    // again at once. Stopping the old routine first keeps a single re-enable pending, a full rest
    // after this touch.
    if (col) col->SetEnabled(false);
    if (rb) {
        engine::Vec2 v = rb->velocity();
        SetVelocity({-v.x, v.y});
    }
    StopCoroutine(co[0]);
    co[0] = StartCoroutine(IE_ColliderBack());
}

void MechFootBall::OnCollisionEnter2D(const engine::Collision2D& c) {
    const float speed = c.relativeVelocity.magnitude();
    engine::Log::Debug("hit ground : ", speed);
    if (speed > kLoudImpact) GroundHit(Position2D().x);
    // The collision has changed the velocity without SetVelocity, so the force is brought up to
    // date here, even for a soft touch.
    if (rb && SCRT_AttackInfo) SCRT_AttackInfo->force = rb->velocity();
}
