/*
 * Extends a brawler boss with a dash punch, a backward leap slam, a backward slide and a counter
 * after a hit it survives. The decision hooks start a move and report which one it was to the
 * base. tempInt links hits and decisions: Damaged rolls it, and InZoneChoice keeps reading that
 * roll until another counter roll replaces it.
 */
#include "enemies/Enemy62.hpp"

#include "characters/AnimClips.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/Cloak.hpp"
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"

using Anim = Consts::Anim;
using engine::Random;

void Enemy62::ChangeMotionOfEnemy(int num) {
    BrawlerBoss::ChangeMotionOfEnemy(num);
    SetSlot("Figgan_SpecialMotion2", AnimClips::Get().specialAttack, 9);
    SetSlot("Figgan_SpecialMotion3", AnimClips::Get().specialAttack, 11);
}

void Enemy62::AfterSetUp() {
    BrawlerBoss::AfterSetUp();
    if (SCRT_Cloak) SCRT_Cloak->ChangeColor(VariousInfo::cloakInfo[static_cast<size_t>(appearedCount)].C);
}

// Between 120 and 150, drawn anew on each call.
float Enemy62::DashSpeed() const { return 150.0f * Random::RangeFloat(0.8f, 1.0f); }

// Cuts a dash short from a point that comes earlier with the level: at level 5, once StateTime
// passes 0.35.
bool Enemy62::BeforeStun(Move& move) {
    // A dash punch straight out of a dash.
    if (!InState(Anim::dash[0]) || !(StateTime() > 0.5f - 0.03f * static_cast<float>(difficultyLevel))) return false;
    if (!Calc::IsTherePlayerInTheEnemyRangeOfAttack(arrayNumForAllObjectsInfo, attackRange, 12.0f)) return false;
    if (!(Player::Get().transform()->position().y < 4.0f)) return false;
    if (Random::RangeInt(0, 3) != 0) return false;
    LookAtThePlayer(true);
    SpecialAttack0();
    move = Move::DashPunch;
    return true;
}

bool Enemy62::ProtectedWindow() {
    if (BrawlerBoss::ProtectedWindow()) return true;
    if (!InState(Anim::specialMotion[2])) return false;
    // Hits are also ignored while the leap slam's StateTime is under 0.08; tempf is left holding
    // that time.
    tempf = StateTime();
    return tempf < 0.08f;
}

AreaBoss::Move Enemy62::InZoneChoice() {
    if (Random::RangeInt(0, 3) == 0) {
        motionCommander = 1;
        Attack();
        return Move::Attack;
    }
    // A stored roll of 0 or 3 falls to the default, the dash-through.
    switch (tempInt) {
        case 2: SpecialAttack3(); return Move::Slide;
        case 1: SpecialAttack0(); return Move::DashPunch;
        default: StartDashThrough(); return Move::DashThrough;
    }
}

AreaBoss::Move Enemy62::ApproachPunch() {
    if (Random::RangeInt(0, 5) == 0) {
        SpecialAttack2();
        return Move::LeapSlam;
    }
    SpecialAttack0();
    return Move::DashPunch;
}

bool Enemy62::SlamState() const { return InState(Anim::specialMotion[1]) || InState(Anim::specialMotion[2]); }

float Enemy62::SlamOffset() {
    addPosX = 0.0f;
    if (InState(Anim::specialMotion[2])) addPosX = tf->localScale().x > 0.0f ? -3.0f : 3.0f;
    // Asking for the offset also stops the body dead.
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    return addPosX;
}

void Enemy62::SpecialAttack2() {
    attackingNow = true;
    motionCommander = 1;
    LookAtThePlayer(true);
    dist = DistanceToPlayer();
    // Away from the player it faces: a close player makes a long backward leap.
    float back = tf->localScale().x > 0.0f ? 1.0f : -1.0f;
    // Distance shortens the leap: at 4 a roll of 30 gives 24 away from the player, at 20 it gives
    // 0, and beyond that the sign turns toward the player.
    float x = static_cast<float>(Random::RangeInt(30, 35)) - 1.5f * dist;
    if (rb) rb->SetVelocity({back * x, 25.0f});
    Play(Anim::specialMotion[2], 0.0f);
}

void Enemy62::SpecialAttack3() {
    attackingNow = true;
    motionCommander = 1;
    float back = tf->localScale().x > 0.0f ? 1.0f : -1.0f;
    if (rb) rb->SetVelocity({back * 25.0f, 0.0f});
    Play(Anim::specialMotion[3], 0.0f);
}

void Enemy62::Damaged(AttackInfo& attackInfo) {
    if (hp <= 0.0f || ProtectedWindow()) return;
    // Its order: the blast's push and the shields first, and only then the stun roll.
    if (BlastAndShield(attackInfo)) return;
    // A broken shield or armour ends the hit here, before the stun, the hp loss and the counter.
    if (defenseType == DefenseType::brokenShield || defenseType == DefenseType::brokenArmor) return;
    SetFreezing(attackInfo);

    int power = attackInfo.power;
    Spark(Consts::Obj::ExplosionEffect3);
    lastHP = hp;
    SetHP(hp - (static_cast<float>(power) + LevelOneBonus(power, false)));
    ShowLandedHit(attackInfo, power, true);
    if (hp <= 0.0f) {
        BossDeath(attackInfo);
        return;
    }
    bool playerLow = Player::Get().transform()->position().y < 4.0f;
    // The counter needs a free, unfrozen boss on the ground and a low player; rolls 2 and 3 start
    // nothing now, yet 2 still chooses the slide in InZoneChoice.
    if (AllAreasInfo::areaNumber > 1 && Grounded() && playerLow && !attackingNow && !(freezingTime > 0.0f)) {
        tempInt = Random::RangeInt(0, 4);
        if (tempInt == 1) {
            LookAtThePlayer(true);
            SpecialAttack3();
        } else if (tempInt == 0) {
            SpecialAttack2();
        }
    } else if (!attackingNow) {
        ShowDamagedMotion(3, 0.3f);
    }
}
