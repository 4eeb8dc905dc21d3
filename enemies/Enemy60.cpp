/*
 * Runs a guard boss that leaps, leaps again on landing, or spins at the player and rebounds from
 * the view's edges. The leap and the spin both start CO_CheckBounce, which calls BounceOffTheView
 * each physics step while either clip plays. The spin works in two steps: ShowMotionOfEnemy3 fixes
 * dir, and the clip's later SpecialSpinAttack call launches the body along it.
 * bounceCountForSpecialMotion limits a first leap to one repeat.
 */
#include "enemies/Enemy60.hpp"

#include <cmath>

#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"

using Anim = Consts::Anim;
using engine::Random;

const GuardBoss::Settings& Enemy60::Own() const {
    static constexpr Settings s{3, 29, false, 8, 3, 5, 0.3f, 99.0f, true};
    return s;
}

void Enemy60::AfterSetUp() {
    GuardBoss::AfterSetUp();
    bounceCountForSpecialMotion = 0;
    specialSpinAttackSpeed = 50.0f + 3.0f * static_cast<float>(difficultyLevel);
}

bool Enemy60::BeforeStun(Move& move) {
    if (!at || !rb || !at->IsName(Anim::specialMotion[0])) return false;
    engine::Vec2 v = rb->velocity();
    if (!(v.y < 0.0f) || !(tf->position().y + v.y * kTick < 1.0f) || !(v.magnitude() > 10.0f)) return false;
    // The second leap plays the same clip, so without this count its own landing would start a
    // third.
    if (bounceCountForSpecialMotion > 0) return false;
    ShowMotionOfEnemy2();
    move = Move::Landing;
    return true;
}

AreaBoss::Move Enemy60::GroundedMelee() {
    if (Random::RangeInt(0, 2) != 0) {
        ShowMotionOfEnemy3();
        return Move::Spin;
    }
    motionCommander = 1;
    Attack();
    return Move::Attack;
}

AreaBoss::Move Enemy60::LeapOnPlayer() {
    if (Random::RangeInt(0, 2) == 0) {
        JumpToTheTarget(0, 99.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        ShowMotionOfEnemy();
        return Move::JumpAndSpecial;
    }
    ShowMotionOfEnemy3();
    return Move::Spin;
}

void Enemy60::ShowMotionOfEnemy() {
    GuardBoss::ShowMotionOfEnemy();
    bounceCountForSpecialMotion = 0;
    RestartBounce();
}

void Enemy60::ShowMotionOfEnemy2() {
    if (!Player::Alive()) return;
    attackingNow = true;
    motionCommander = 1;
    ++bounceCountForSpecialMotion;
    // Put on the floor first, so the new leap starts from height 0 instead of the height at which
    // the landing was foreseen.
    tf->SetPosition({tf->position().x, 0.0f, 0.0f});
    JumpToTheTarget(0, 40.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    LookingTowardsVelocity();
    Play(Anim::specialMotion[0], 0.0f);
    ShowCustomEffect(0);
    RestartBounce();
}

void Enemy60::ShowMotionOfEnemy3() {
    if (!Player::Alive()) return;
    attackingNow = true;
    motionCommander = 1;
    LookAtThePlayer(true);
    engine::Vec2 d = Player::Get().transform()->position().xy() - tf->position().xy();
    float len = d.magnitude();
    dir = len > 0.0f ? d * (1.0f / len) : engine::Vec2{0.0f, 0.0f};
    // Keeps the spin rising: a level aim of (1, 0) becomes (1, 0.2), so it flies slightly faster
    // than specialSpinAttackSpeed.
    if (dir.y < 0.2f) dir.y = 0.2f;
    Play(Anim::specialMotion[1], 0.0f);
    // Negative x scale means facing right, where dir.x is kept; facing left flips it, so the
    // zone's angle is worked out as for one side.
    float facing = tf->localScale().x < 0.0f ? 1.0f : -1.0f;
    float angle = Calc::FindAngleFromVelocity({dir.x * facing, dir.y}) + 180.0f;
    AttackZoneController("BoxCol", 10.0f, 5.0f, angle, "Default");
    SlowMotionControl(0.5f - 0.01f * static_cast<float>(difficultyLevel));
}

void Enemy60::SpecialSpinAttack() {
    if (rb) rb->SetVelocity(dir * specialSpinAttackSpeed);
    RestartBounce();
}

void Enemy60::RestartBounce() {
    // Ends the previous watch, so two loops never turn the same velocity around.
    StopCoroutine(CO_Bounce);
    CO_Bounce = StartCoroutine(CO_CheckBounce());
}

bool Enemy60::BounceOffTheView() {
    if (!rb) return false;
    engine::Vec2 v = rb->velocity();
    float x = tf->position().x, y = tf->position().y;
    float camX = Cam::Get().transform()->position().x;
    float half = Cam::Get().screenSize.x;
    bool bounced = false;
    // The velocity test keeps a body still outside the edge from being turned back again on the
    // next step.
    if (x < camX - half + characterScale && v.x < 0.0f) {
        v.x = -v.x;
        FaceLeft(false);
        bounced = true;
    } else if (x > camX + half - characterScale && v.x > 0.0f) {
        v.x = -v.x;
        FaceLeft(true);
        bounced = true;
    }
    if (y > Cam::Get().screenSize.y - 2.0f * characterScale && v.y > 0.0f) {
        v.y = -v.y;
        bounced = true;
    }
    if (!bounced) return false;
    rb->SetVelocity(v);
    if (SCRT_AttackInfo) SCRT_AttackInfo->force = v;
    Spark(Consts::Obj::ExplosionEffect3);
    Audio::Get().PlaySFX(Consts::Sfx::HitTheWall, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    return true;
}

engine::Routine Enemy60::CO_CheckBounce() {
    // The loop ends as soon as neither clip is current, so the wait gives the started clip time to
    // become the current state.
    co_await YieldInstructionCache::WaitForSeconds(0.1f);
    while (at && (at->IsName(Anim::specialMotion[0]) || at->IsName(Anim::specialMotion[1]))) {
        BounceOffTheView();
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}
