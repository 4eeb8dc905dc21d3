/*
 * Runs a boss that throws a blade, fights without it while it is away and can kick it back out on
 * its return. Tick tries melee or a throw first, then movement through Approach, and last the
 * bounce kick. The kick takes several steps: BounceKickChance allows it, motion 4 stores the aim
 * and starts a coroutine, and that coroutine plays motion 5 once the blade is close. These steps
 * share the blade record, whose ReadyForBounceKick flag is raised by the stance and dropped by the
 * kick, by a catch or when the blade stops returning.
 */
#include "enemies/Enemy65.hpp"

#include <cmath>

#include "characters/AnimClips.hpp"
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/ThrowingBladeForEnemiesData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"

using Anim = Consts::Anim;
using engine::Random;

// The first appearance gives 7, and each later one moves up by a full set of amountOfTypeOfWeapon.
int Enemy65::WeaponIdFor(int /*value*/) const { return 7 + GM::amountOfTypeOfWeapon * (appearedCount - 1); }

void Enemy65::ChangeMotionOfEnemy(int num) {
    BladeBoss::ChangeMotionOfEnemy(num);
    SetSlot("Figgan_SpecialMotion2", AnimClips::Get().enemy65Motions, 1);
    SetSlot("Figgan_SpecialMotion3", AnimClips::Get().landing, 3);
}

void Enemy65::AfterSetUp() {
    BladeBoss::AfterSetUp();
    randomForBounceKick = 0;
}

// Allows a throw from just past the top of a jump down to a moderate fall. Without a body the
// speed counts as 0, which lies inside the window.
bool Enemy65::AirThrowTest() const {
    float vy = rb ? rb->velocity().y : 0.0f;
    return vy > -5.0f && vy < 1.0f && (PlayerInZone(15.0f, -2.0f) || IsThePlayerUnderMe(30.0f));
}

// A catch ends any pending kick, and the zeroed counter makes the next roll in BounceKickChance
// certain to pass.
void Enemy65::GrabThrowingWeapon(int weaponIDNumber) {
    BladeBoss::GrabThrowingWeapon(weaponIDNumber);
    if (ThrowingBladeForEnemiesData* r = BladeRecord()) r->ReadyForBounceKick = false;
    randomForBounceKick = 0;
}

AreaBoss::Move Enemy65::Tick() {
    if (freezingTime > 0.0f) {
        freezingTime -= kTick;
        return Move::Stunned;
    }
    bool free = !CheckAction("") || InState(Anim::landing[0]);
    // Landing may be interrupted but guard may not, even when CheckAction reports nothing.
    if (!free || InState(Anim::guard[0])) return Move::Busy;
    LookAtThePlayer(true);
    if (isVisibleOnScreen.x > 2.0f && Player::Alive()) {
        bool inZone = PlayerInZone(0.0f, 0.0f);
        // Without the blade a player in the zone is always attacked; with it only about half the
        // time, which leaves room for the throw below.
        if (inZone && (!HoldsBlade() || Random::RangeInt(0, 2) == 0)) {
            motionCommander = 1;
            Attack();
            return Move::Attack;
        }
        Move m = Move::None;
        if (HoldsBlade() && TryThrow(m)) return m;
    }
    Move m = Approach();
    // The empty-handed motion has just started, so returning here keeps the kick stance from
    // replacing it.
    if (m == Move::EmptyHandedMove) return m;
    if (BounceKickChance()) {
        ShowMotionOfEnemy(4);
        return Move::KickStance;
    }
    return m;
}

AreaBoss::Move Enemy65::Approach() {
    if (!Grounded()) return AirborneMove();
    if (!Player::Alive()) return Move::None;
    float dx = std::fabs(PlayerX() - tf->position().x);
    if (!HoldsBlade() && dx < 8.0f && (PlayerY() > 5.0f || Random::RangeInt(0, 10) == 0)) {
        // Not while its blade is about to come back to the hand.
        const ThrowingBladeForEnemiesData* r = BladeRecord();
        // A returning blade within 30 units holds the empty-handed move back; without a record or
        // transform the blade counts as not near.
        bool bladeNear =
            r && r->Returning && r->TF && (r->TF->position().xy() - tf->position().xy()).magnitude() < 30.0f;
        if (!bladeNear) {
            ShowMotionOfEnemy(10);
            return Move::EmptyHandedMove;
        }
    }
    if (HoldsBlade() && isVisibleOnScreen.x > 2.0f) {
        if (dx < 15.0f && PlayerY() > 5.0f) {
            JumpAwayToTheTarget();
            return Move::LeapOrHop;
        }
        // Rolled every tick that gets here, so the chance is kept at 1 in 30 to make the long jump
        // rare.
        if (!PlayerInZone(15.0f, -2.0f) && Random::RangeInt(0, 30) == 0) {
            JumpToTheTarget(0, 25.0f, 0.0f, 0.0f, 0.0f, 0.0f);
            return Move::LongJump;
        }
    }
    return CatchUpOrRun();
}

bool Enemy65::BounceKickChance() {
    if (!(AllAreasInfo::areaNumber > 5) || !(isVisibleOnScreen.x > 2.0f)) return false;
    if (Random::RangeInt(0, randomForBounceKick + 1) != 0) return false;
    if (!Player::Alive() || !Grounded() || HoldsBlade()) return false;
    const ThrowingBladeForEnemiesData* r = BladeRecord();
    if (!r || !r->ON || !r->Returning || !r->TF || !r->RB || r->ReadyForBounceKick) return false;
    if (!IsThePlayerInMyThrowingBladeAttackRange(60, 45.0f)) return false;
    engine::Vec2 me = tf->position().xy(), blade = r->TF->position().xy();
    // The blade must still be more than 25 units off, which leaves time for the stance before the
    // coroutine's band of 10 to 15.
    if (!((blade - me).magnitude() > 25.0f)) return false;
    // It comes back from the player's side toward the boss.
    float vx = r->RB->velocity().x;
    // A positive scale means facing left, so blade and player must both be on the left and the
    // blade must move right faster than 20; the line below mirrors this.
    if (tf->localScale().x > 0.0f) return blade.x < me.x && PlayerX() < me.x && vx > 20.0f;
    return blade.x > me.x && PlayerX() > me.x && vx < -20.0f;
}

void Enemy65::ShowMotionOfEnemy(int kind) {
    BladeBoss::ShowMotionOfEnemy(kind);
    switch (kind) {
        case 4: {
            Play(Anim::specialMotion[1], 0.0f);
            GetTagetPos();
            if (ThrowingBladeForEnemiesData* r = BladeRecord()) {
                // The direction is fixed when the stance starts, so the player's later movement
                // does not change it.
                r->ThrowingBladeBounceVel = (targetPos - tf->position().xy()).normalized();
                r->ReadyForBounceKick = true;
            }
            ++randomForBounceKick;
            AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
            // Stops an earlier watch first, so that two never act on the same blade.
            StopCoroutine(co[0]);
            co[0] = StartCoroutine(IE_WaitingReturningThworingBlade());
            break;
        }
        case 5: Play(Anim::specialMotion[2], 0.0f); break;
        case 10: Play(Anim::specialMotion[3], 0.0f); break;
        default: break;
    }
}

// Checks the blade once per fixed step. The band is 5 units wide, so a blade that closes by less
// than that per step cannot skip it. A missing transform gives distance 0, which is outside the
// band, and the wait goes on.
engine::Routine Enemy65::IE_WaitingReturningThworingBlade() {
    for (;;) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        ThrowingBladeForEnemiesData* r = BladeRecord();
        if (!r) co_return;
        if (!r->Returning) {
            r->ReadyForBounceKick = false;
            co_return;
        }
        float dx = r->TF ? std::fabs(r->TF->position().x - tf->position().x) : 0.0f;
        if (dx > 10.0f && dx < 15.0f) {
            ShowMotionOfEnemy(5);
            r->ReadyForBounceKick = false;
            co_return;
        }
    }
}

// Leaps toward the player when near the screen edge or on a coin flip, and otherwise hops away.
// Both set freezingTime, so the next ticks return Stunned and leave the jump alone.
void Enemy65::JumpAwayToTheTarget() {
    if (!rb) return;
    float side = PlayerX() >= tf->position().x ? 1.0f : -1.0f;
    if (isVisibleOnScreen.x < 4.0f || Random::RangeInt(0, 2) == 0) {
        rb->SetVelocity(
            {side * static_cast<float>(Random::RangeInt(16, 20)), static_cast<float>(Random::RangeInt(18, 25))});
        freezingTime = 0.2f;
        return;
    }
    const Enemy* row = Row();
    float rowY = row ? row->pos.y : tf->position().y + 2.0f;
    // The lift adds the height difference to a base of 18 to 25.5: a player 8 units higher gives
    // 26 to 33.5.
    rb->SetVelocity({-side * static_cast<float>(Random::RangeInt(5, 10)),
                     (PlayerY() - rowY) + 15.0f * Random::RangeFloat(1.2f, 1.7f)});
    freezingTime = 0.3f;
}
