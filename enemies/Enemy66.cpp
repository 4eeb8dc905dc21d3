/*
 * Drives a blade boss that strikes a player in reach, throws from any distance and can start a
 * special move while its blade flies back. Tick tries melee, then a throw, then movement, and
 * PassByChance has the last word on the result. The distance limits passed to the throw tests are
 * infinite, so only their other conditions decide.
 */
#include "enemies/Enemy66.hpp"

#include <cmath>
#include <limits>

#include "characters/Cloak.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/ThrowingBladeForEnemiesData.hpp"
#include "core/VariousInfo.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"

using Anim = Consts::Anim;

namespace {
// Every finite distance is below infinity, so passing this switches a range limit off.
constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
}

void Enemy66::AfterSetUp() {
    BladeBoss::AfterSetUp();
    if (SCRT_Cloak) SCRT_Cloak->ChangeColor(VariousInfo::cloakInfo[static_cast<size_t>(appearedCount)].C);
}

bool Enemy66::GroundThrowTest() const { return IsThePlayerInMyThrowingBladeAttackRange(25, kAnyDistance); }

bool Enemy66::AirThrowTest() const {
    float vy = rb ? rb->velocity().y : 0.0f;
    // Accepts only the top of a jump, with a shorter fall allowed than a speed of -5 would give.
    return vy > -2.0f && vy < 1.0f && (PlayerInZone(25.0f, -2.0f) || IsThePlayerUnderMe(kAnyDistance));
}

AreaBoss::Move Enemy66::Tick() {
    if (freezingTime > 0.0f) {
        freezingTime -= kTick;
        return Move::Stunned;
    }
    bool free = !CheckAction("") || InState(Anim::landing[0]);
    if (!free || InState(Anim::guard[0])) return Move::Busy;
    LookAtThePlayer(true);
    if (isVisibleOnScreen.x > 2.0f && Player::Alive()) {
        if (PlayerInZone(0.0f, 0.0f)) {
            motionCommander = 1;
            Attack();
            return Move::Attack;
        }
        Move m = Move::None;
        if (HoldsBlade() && TryThrow(m)) return m;
    }
    Move m = Move::None;
    if (!Grounded()) {
        m = AirborneMove();
    } else if (Player::Alive()) {
        float dx = std::fabs(PlayerX() - tf->position().x);
        // Jumps only when a ground throw would not reach the player from here, to get a better
        // position for one.
        if (HoldsBlade() && isVisibleOnScreen.x > 2.0f && dx < 25.0f && PlayerY() > 1.0f && !GroundThrowTest()) {
            JumpToTheTarget(1, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
            m = Move::LongJump;
        } else {
            m = CatchUpOrRun();
        }
    }
    // Runs after the movement choice, so the pass-by motion can replace a move begun in this same
    // tick.
    if (PassByChance()) {
        ShowMotionOfEnemy(5);
        return Move::PassBy;
    }
    return m;
}

bool Enemy66::PassByChance() const {
    if (HoldsBlade() || !Player::Alive()) return false;
    const ThrowingBladeForEnemiesData* r = BladeRecord();
    if (!r || !r->ON || !r->Returning || !r->TF || !r->RB) return false;
    engine::Vec2 me = tf->position().xy(), blade = r->TF->position().xy();
    float d = (blade - me).magnitude();
    float v = r->RB->velocity().magnitude();
    // Distance over speed is the time to arrival, so this asks for a blade 0.28 to 0.38 seconds
    // away: at speed 50, between 14 and 19 units.
    if (!(0.28f * v < d && d < 0.38f * v)) return false;
    // Back toward the boss's front, between it and the player.
    float vx = r->RB->velocity().x;
    bool facingLeft = tf->localScale().x > 0.0f;
    if (facingLeft ? !(vx > 0.0f) : !(vx < 0.0f)) return false;
    if (!PlayerInZone(35.0f, -2.0f)) return false;
    float px = PlayerX();
    // The blade must lie between the two: boss at 0, blade at 15 and player at 30 passes, player
    // at 10 does not.
    return (blade.x > me.x && px > blade.x) || (blade.x < me.x && px < blade.x);
}

void Enemy66::ShowMotionOfEnemy(int kind) {
    BladeBoss::ShowMotionOfEnemy(kind);
    if (kind == 5) Play(Anim::specialMotion[1], 0.0f);
}
