// The helm boss's entrance, its decisions and its moves.
#include "bosses/Enemy103.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"

using Anim = Consts::Anim;
using engine::Random;

namespace {

// True when the animator is in one of the named states; a missing animator counts as none of them.
bool RigIn(const engine::Animator* at, std::initializer_list<const char*> states) {
    if (!at) return false;
    for (const char* s : states)
        if (at->IsName(s)) return true;
    return false;
}

}  // namespace

void Enemy103::MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    if (rb) rb->SetVelocity({0.0f, 10.0f});
    // Weapon kind 6 moves without the dash clip.
    if (GetKindOfWeaponNumber() != 6) Play(Anim::dash[0], 0.0f);
    BodyTrailSwtich(2.0f);
    LookAtTheTarget(touchedPos, targetPos);
    if (targetPos.x == kNoTarget)
        tf->SetPosition({touchedPos.x, touchedPos.y - 2.0f, 0.0f});
    else
        StandUpTheEnemyFront(targetPos);
}

AreaBoss::Move Enemy103::Gate() {
    if (freezingTime > 0.0f) {
        freezingTime -= LoopDelay();
        return Move::Stunned;
    }
    // The catch after a throw plays the guard, and a landing may be cut short by the next move.
    if (CheckAction("") && !RigIn(at, {Anim::guard[0], Anim::landing[0]})) return Move::Busy;
    return Move::None;
}

AreaBoss::Move Enemy103::Tick() {
    // The gate runs even when the player is dead, so a stun still counts down.
    Move m = Gate();
    if (m != Move::None || !Player::Alive()) return m;
    return Decide();
}

AreaBoss::Move Enemy103::Decide() {
    LookAtThePlayer(true);
    const bool grounded = Grounded();
    const float vy = rb ? rb->velocity().y : 0.0f;
    const bool visible = isVisibleOnScreen.x > -2.0f;

    // With the player in the attack zone, a visible boss on the ground strikes once in three and
    // otherwise leaps if it holds the spear. In the air it must be above 4 and still rising. Cases
    // that fit neither fall through to the distance rules below.
    if (Player::Alive() && PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f)) {
        if (grounded && visible) {
            if (Random::RangeInt(0, 3) == 0) {
                motionCommander = 1;
                Attack();
                return Move::Attack;
            }
            if (!HoldsSpear()) return Move::None;
            OtherJumpToTheTarget();
            return Move::LeapOrHop;
        }
        if (!grounded && BodyY() > 4.0f && vy > 1.0f) {
            if (HoldsSpear()) {
                ShowMotionOfEnemy();
                return Move::Special;
            }
            motionCommander = 1;
            Attack();
            return Move::Attack;
        }
    }

    if (grounded) {
        const float d = DistanceToPlayer();
        const float reach = Reach(10.0f);
        const bool close = d < reach && PlayerAbove(2.0f);
        // Jumps at a player overhead within reach, or at a far one while visible; the rest catch
        // up or run.
        if (close || (d > reach && visible)) {
            // Without the spear it has nothing to throw from the top of a jump.
            if (Random::RangeInt(0, HoldsSpear() ? 3 : 15) == 0) {
                Move jumped = JumpToThePlayer();
                // A refused jump ends the decision with None instead of turning into a run.
                return jumped == Move::None ? Move::None : (close ? Move::CloseJump : Move::LongJump);
            }
        }
        return CatchUpOrRun();
    }

    // Outside the attack zone the throw also needs a rising jump, but no minimum height.
    if (HoldsSpear() && vy > 1.0f && RigIn(at, {Anim::guard[0], Anim::jumping[0], Anim::jumpingLoop[0]})) {
        ShowMotionOfEnemy();
        return Move::Special;
    }
    return AirborneMove();
}

void Enemy103::OtherJumpToTheTarget() {
    if (!rb) return;
    // Points towards the player, so the steep leap, 25 to 30 up against 3 to 7 sideways, carries
    // the boss over him. It is still rising on the way, as the throw in Decide requires.
    float side = Player::Get().transform()->position().x < tf->position().x ? -1.0f : 1.0f;
    rb->SetVelocity({side * static_cast<float>(Random::RangeInt(3, 8)), static_cast<float>(Random::RangeInt(25, 31))});
}

void Enemy103::ShowMotionOfEnemy() {
    // Stays set while the spear is away; GrabThrowingSpear clears it.
    attackingNow = true;
    motionCommander = 1;
    // This only starts the clip; its events call GetTagetPos and then ShootThrowingSpear.
    Play(Anim::specialMotion[0], 0.0f);
    LookAtThePlayer(true);
    AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
    SlowMotionControl(0.4f);
}
