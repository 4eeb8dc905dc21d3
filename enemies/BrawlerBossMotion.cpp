// The brawler's loop, its rules in the tick and its moves.
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/BrawlerBoss.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Transform.hpp"

using Anim = Consts::Anim;
using engine::Random;

// Puts the boss on the ground at height zero while keeping its x and z, so it starts where it was
// placed.
float BrawlerBoss::Entrance() {
    // No entrance jump: it faces the player on the ground.
    LookAtThePlayer(true);
    engine::Vec3 p = tf->position();
    tf->SetPosition({p.x, 0.0f, p.z});
    return 0.0f;
}

// move is written on the paths that return true, and by then the chosen action has already begun,
// so the caller must not start it again.
bool BrawlerBoss::MeleeRule(Move& move) {
    if (!Player::Alive() || !PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 2.0f, 0.0f)) return false;
    bool grounded = Grounded();
    // An airborne strike needs a body height above 4. At height 3 off the ground this test and the
    // next one both end in no move.
    if (!grounded && BodyY() > 4.0f) {
        motionCommander = 1;
        Attack();
        move = Move::Attack;
        return true;
    }
    if (!grounded || !InZoneMargin()) return false;
    move = InZoneChoice();
    return true;
}

AreaBoss::Move BrawlerBoss::ApproachRules() {
    if (!Grounded()) return AirborneMove();
    if (!Player::Alive()) return Move::None;
    int n = arrayNumForAllObjectsInfo;
    runningSpeed = Calc::IsTherePlayerInTheEnemyRangeOfAttack(n, attackRange, 15.0f) ? 25 : 30;
    float playerY = Player::Get().transform()->position().y;
    // Both height tests are strict, so a player at exactly 4 matches neither and the boss goes on
    // to catch up or run.
    if (Calc::IsTherePlayerInTheEnemyRangeOfAttack(n, attackRange, 12.0f) && playerY < 4.0f && ApproachMargin())
        return ApproachPunch();
    if (Calc::IsTherePlayerInTheEnemyRangeOfAttack(n, attackRange, 13.0f) && playerY > 4.0f && ApproachMargin()) {
        if (AllAreasInfo::areaNumber > 3) {
            SpecialAttack1();
            return Move::JumpSlam;
        }
        JumpToTheTarget(0, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        return Move::CloseJump;
    }
    return CatchUpOrRun();
}

AreaBoss::Move BrawlerBoss::InZoneChoice() {
    switch (Random::RangeInt(0, 3)) {
        case 0:
            motionCommander = 1;
            Attack();
            return Move::Attack;
        case 1: SpecialAttack0(); return Move::DashPunch;
        default: StartDashThrough(); return Move::DashThrough;
    }
}

AreaBoss::Move BrawlerBoss::ApproachPunch() {
    SpecialAttack0();
    return Move::DashPunch;
}

// The gap before Dash lets a physics step run with the box already off, so the body gets its speed
// afterwards.
void BrawlerBoss::StartDashThrough() {
    if (COL_HitBox) COL_HitBox->SetEnabled(false);
    dashPending = true;
}

void BrawlerBoss::Dash() {
    // Cleared before the health check, so a boss that died between the two halves keeps no dash
    // waiting.
    dashPending = false;
    const Enemy* row = Row();
    if (!row || row->hp <= 0.0f) return;
    Play(Anim::dash[0], 0.0f);
    if (rb) {
        // A positive x scale means facing left: with scale 1 and the default speed the velocity
        // becomes -200, while the vertical speed is kept.
        float forward = tf->localScale().x > 0.0f ? -1.0f : 1.0f;
        rb->SetVelocity({forward * DashSpeed(), rb->velocity().y});
    }
    // Needed to get the hit box back. At 200 units per second the 0.04 s covers about 8 units.
    FlashInvincibility();
}

void BrawlerBoss::SpecialAttack0() {
    attackingNow = true;
    motionCommander = 1;
    Play(Anim::specialMotion[0], 0.0f);
    AttackZoneController("BoxCol", 17.0f, -0.5f, 0.0f, "Default");
    if (PS_ElectricParticle) PS_ElectricParticle->Play();
    Audio::Get().PlaySFX(Consts::Sfx::ElectricZap, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    // The default hit stop shrinks with difficulty: 0.6 - 0.02 * 5 gives 0.5 at level 5.
    SlowMotionControl(DashPunchHitStop());
}

// Opens no attack zone and moves nothing itself, unlike the dash punch;
// JumpingGroundAttackOverPlayer does the placing over the player.
void BrawlerBoss::SpecialAttack1() {
    attackingNow = true;
    motionCommander = 1;
    Play(Anim::specialMotion[1], 0.0f);
    if (PS_ElectricParticle) PS_ElectricParticle->Play();
}
