// The gorilla's decisions, its punch, slam and spin, the ricochets and its landing watcher.
#include <cmath>

#include "bosses/Enemy101.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"

using Anim = Consts::Anim;
using engine::Random;

namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

// Spinning, the ricochet loop and Landed all go by this name, so an override has to name the state
// in which its spin clip really plays.
const char* Enemy101::SpinState() const { return Anim::specialMotion[0]; }

// Without an animator this is false, which also ends the ricochet loop.
bool Enemy101::Spinning() const { return at && at->IsName(SpinState()); }

// The running speed is set before the busy check, so it follows the distance even in the middle of
// an action: a value of -80.5 gives a speed of 80, and from -50 upward the normal speed returns.
// Choices are then made on the ground, and the take-off test is reached just in the air.
AreaBoss::Move Enemy101::Tick() {
    // Far beyond a side it runs back at the speed of the distance.
    runningSpeed = isVisibleOnScreen.x < -50.0f ? static_cast<int>(-isVisibleOnScreen.x) : orgRunningSpeed;
    if (CheckAction("")) return Move::Busy;
    if (!Player::Alive()) return Move::None;
    LookAtThePlayer(true);
    const bool grounded = Grounded();

    if (PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, characterScale * 3.0f, 0.0f) && grounded &&
        isVisibleOnScreen.x > -2.0f) {
        // One time in ten it spins. Of the rest two thirds are punches and one third slams, so 60%
        // and 30% overall; after two slams in a row the slam share goes to the punch.
        if (Random::RangeInt(0, 10) == 0) {
            ShowMotionOfEnemy();
            // A count left from the last spin would let Landed end the new one too early.
            bounceCount = groundHitCount = 0;
            return Move::Spin;
        }
        // At most two slams between punches.
        if (groundHitCount > 1 || Random::RangeInt(0, 3) != 1) {
            motionCommander = 1;
            BasicPunchAttack(0);
            return Move::Attack;
        }
        HitTheGround();
        ++groundHitCount;
        return Move::GroundSlam;
    }
    if (grounded) return AtRange();
    if (TakeOffFromIdleOrRun()) return Move::Airborne;
    return Move::None;
}

// Handles a player who is out of punching reach or above it. Reach here grows from a base of 5,
// and running starts from idle alone, so a run under way is not restarted at each decision.
AreaBoss::Move Enemy101::AtRange() {
    const Enemy* row = Row();
    const float d = DistanceToPlayer();
    const float reach = Reach(5.0f);
    const bool onScreen = isVisibleOnScreen.x > -2.0f && isVisibleOnScreen.y > -2.0f;
    // With no row to measure from, the distance counts as huge, which reads as far away.
    const float dx = row ? std::fabs(PlayerPos().x - row->pos.x) : 1e9f;
    const bool idle = at && at->IsName(Anim::idle[0]);
    if ((d < reach && PlayerAbove(2.0f)) || (d > reach && onScreen)) {
        // One time in five it spins. Otherwise two thirds of the choices close in and one third
        // slam, about 53% and 27% overall, until two slams have been made.
        if (Random::RangeInt(0, 5) == 0) {
            ShowMotionOfEnemy();
            bounceCount = groundHitCount = 0;
            return Move::Spin;
        }
        if (groundHitCount > 1 || Random::RangeInt(0, 3) != 1) {
            if (dx > 5.0f && idle) {
                at->CrossFade(Anim::run[0], 0.0f);
                return Move::Run;
            }
            // Within 5 units it drops back to idle, which also stops a run that has arrived.
            if (dx <= 5.0f && at) at->CrossFade(Anim::idle[0], 0.0f);
            return Move::None;
        }
        HitTheGround();
        ++groundHitCount;
        return Move::GroundSlam;
    }
    if (idle && dx > 5.0f) {
        at->CrossFade(Anim::run[0], 0.0f);
        return Move::Run;
    }
    return Move::None;
}

// The number picks the attack clip. Clearing groundHitCount here is what allows slams again after
// two in a row.
void Enemy101::BasicPunchAttack(int num) {
    currentAttackNumber = num;
    attackingNow = true;
    motionCommander = 1;
    bounceCount = groundHitCount = 0;
    AttackZoneController("BoxCol", 0.0f, 0.0f, 0.0f, "Default");
    Play(Anim::attack[static_cast<size_t>(num)], 0.0f);
    // On the ground half of the sideways speed is taken away, 8 becoming 4, so that the blow does
    // not slide on. In the air the movement is left alone.
    if (rb && Grounded()) rb->SetVelocity({rb->velocity().x * 0.5f, rb->velocity().y});
    SlowMotionControl(0.5f);
}

// The callers raise groundHitCount, not this method, so a new caller has to count its slam as
// well.
void Enemy101::HitTheGround() {
    attackingNow = true;
    motionCommander = 1;
    Play(Anim::attack[1], 0.0f);
    AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
    // The value shrinks with the level: 0.5 at level 0 and 0.3 at level 10.
    SlowMotionControl(0.5f - 0.02f * static_cast<float>(difficultyLevel));
    if (rb && Grounded()) rb->SetVelocity({rb->velocity().x * 0.5f, rb->velocity().y});
}

// This just starts the clip and the zone. The body is launched later, when the clip's event calls
// GorillaSpinAttack.
void Enemy101::ShowMotionOfEnemy() {
    attackingNow = true;
    motionCommander = 1;
    Play(Anim::specialMotion[0], static_cast<float>(difficultyLevel) * 0.005f);
    AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
    if (rb && Grounded()) rb->SetVelocity({rb->velocity().x * 0.5f, rb->velocity().y});
}

void Enemy101::GorillaSpinAttack() {
    // The rolling clip loops and sends this once a turn: a spin in flight is not launched again.
    if (CO_Bounce.IsRunning() || !rb) return;
    // Without weight the path between ricochets stays straight; EndSpin gives the weight back.
    rb->SetGravityScale(0.0f);
    // The angle is measured from straight up, in whole degrees from 40 to 69, as the upper bound
    // is exclusive.
    const float a = static_cast<float>(Random::RangeInt(40, 70)) * kPi / 180.0f;
    // Straight up turned toward the side it faces.
    const float side = tf->localScale().x < 0.0f ? 1.0f : -1.0f;
    // Facing right at 60 degrees with a speed of 50, this gives about (43.3, 25).
    spinVelocity = engine::Vec2{side * std::sin(a), std::cos(a)} * spinAttackSpeed;
    rb->SetVelocity(spinVelocity);
    StopCoroutine(CO_Bounce);
    CO_Bounce = StartCoroutine(IE_CheckBounce());
}

void Enemy101::WallBounced(engine::Vec2 sparkAt) {
    // The push in the hit record follows the new direction, so a victim is thrown the way the body
    // now rolls.
    if (SCRT_AttackInfo) SCRT_AttackInfo->force = spinVelocity;
    Generator::Get().SpawnObj(Consts::Obj::ExplosionEffect3, sparkAt);
    Audio::Get().PlaySFX(Consts::Sfx::HitTheWall, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    Cam::Get().Shake(0.1f, 0.5f);
    ++bounceCount;
}

// Each test needs the velocity to point outward, so a body still past an edge after its turn is
// not turned twice. Sides and height are tested separately: in a corner both components turn in
// the same step and two ricochets are counted.
engine::Routine Enemy101::IE_CheckBounce() {
    while (Spinning()) {
        const engine::Vec3 p = tf->position();
        const float camX = CamX();
        const engine::Vec2 view = Cam::Get().screenSize;
        const engine::Vec2 bone = TF_CenterBone ? TF_CenterBone->position().xy() : p.xy();
        // The margin grows with the body. With the camera at 0, a view of 20 by 20 and a scale of
        // 2 it turns at -18 and 18 sideways and at 16 in height.
        if ((p.x < camX - view.x + characterScale && spinVelocity.x < 0.0f) ||
            (p.x > camX + view.x - characterScale && spinVelocity.x > 0.0f)) {
            spinVelocity.x = -spinVelocity.x;
            FaceLeft(spinVelocity.x < 0.0f);
            WallBounced(bone);
        }
        if (p.y > view.y - 2.0f * characterScale && spinVelocity.y > 0.0f) {
            spinVelocity.y = -spinVelocity.y;
            WallBounced({bone.x, view.y});
        } else if (p.y < FloorBounceHeight() && spinVelocity.y < 0.0f) {
            spinVelocity.y = -spinVelocity.y;
            FloorBounced(p, bone);
        }
        if (rb) rb->SetVelocity(spinVelocity);
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    // This is also reached when another clip has pushed the spin out, so the weight comes back in
    // that case too.
    EndSpin();
    CO_Bounce = {};
}

void Enemy101::FloorBounced(engine::Vec3 p, engine::Vec2 bone) {
    // The floor's own contact would stop the roll first: it counts as the floor.
    tf->SetPosition({p.x, 0.0f, 0.0f});
    if (SCRT_AttackInfo) SCRT_AttackInfo->force = spinVelocity;
    Generator& g = Generator::Get();
    g.SpawnObj(Consts::Obj::ExplosionEffect3, bone);
    g.SpawnObj(Consts::Obj::GroundCrack, {p.x, 0.0f});
    g.SpawnObj(Consts::Obj::ExplosionParticle, {p.x, 1.0f});
    ++bounceCount;
    Audio::Get().PlaySFX(Consts::Sfx::Explosion1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    Cam::Get().Shake(0.1f, 1.5f);
}

void Enemy101::EndSpin() {
    // Undoes the launch and the start of the clip: the weight taken by GorillaSpinAttack, then the
    // attack flag and the circle zone set by ShowMotionOfEnemy.
    if (rb) rb->SetGravityScale(characterGravity);
    // The rolling clip is cut, not finished: what it switched on stays on otherwise.
    attackingNow = false;
    AttackZoneColOn(false, "CircleCol");
    HideAttackZone();
}

void Enemy101::Landed() {
    const float x = tf->position().x;
    // A spin rolls on through touch-downs until it has ricocheted enough.
    if (!Spinning() ||
        static_cast<float>(bounceCount) >= LandingBounces() + static_cast<float>(Random::RangeInt(7, 10))) {
        tf->SetPosition({x, 0.0f, 0.0f});
        if (rb) rb->SetVelocity({0.0f, 0.0f});
        // Leaving the spin's state also ends IE_CheckBounce, which would otherwise write the
        // spin's velocity back.
        Play(Anim::landing[0], 0.0f);
        EndSpin();
    }
    // The effects belong to any touch-down, including one the spin rolls through.
    LandingEffects(x, Consts::Sfx::FootStep, 1.0f, 1.0f);
}

void Enemy101::TookOff() {
    // A spin leaves the ground with attackingNow set. Playing the jump clip then would replace the
    // spin's state and end its ricochets.
    if (!attackingNow) Play(Anim::jumping[0], 0.0f);
}
