/*
 * Turns a guard boss's falling special clip into a stomp on the floor, which fires a fan of homing
 * balls, and picks its grounded melee.
 */
#include "enemies/Enemy59.hpp"

#include "core/Consts.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"

using Anim = Consts::Anim;

const GuardBoss::Settings& Enemy59::Own() const {
    static constexpr Settings s{4, 28, false, 7, 3, 5, 0.3f, 30.0f, true};
    return s;
}

bool Enemy59::BeforeStun(Move& move) {
    if (!at || !rb || !at->IsName(Anim::specialMotion[0])) return false;
    if (!(at->GetCurrentAnimatorStateInfo().normalizedTime > 0.1f)) return false;
    float vy = rb->velocity().y;
    float y = tf->position().y;
    // Tests the height one tick ahead so a fast fall lands before it passes the floor: y 3 with vy
    // * kTick of -1.5 gives 1.5, under 2.
    if (!(vy < 0.0f) || !(y + vy * kTick < 2.0f)) return false;
    currentOnTheFloorFlag = true;
    tf->SetPosition({tf->position().x, 0.0f, 0.0f});
    Play(Anim::specialMotion[1], 0.0f);
    move = Move::Landing;
    return true;
}

AreaBoss::Move Enemy59::GroundedMelee() {
    // One roll in three swings; the other two hop into the special.
    if (engine::Random::RangeInt(0, 3) == 0) {
        motionCommander = 1;
        Attack();
        return Move::Attack;
    }
    OtherJumpToTheTarget();
    ShowMotionOfEnemy();
    return Move::HopAndSpecial;
}

void Enemy59::ShootHommingMagic3AtStomp() {
    float x = tf->position().x;
    for (float angle : hammerStompAngleList) ShootHommingMagicAt({x, 1.0f}, angle);
}
