// The companion gem bosses' decisions.
#include "bosses/CompanionGemBoss.hpp"

#include "characters/Player.hpp"
#include "core/Consts.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"

using Anim = Consts::Anim;
using engine::Random;

// Turns a call of Tick into at most one move: the gate returns early while the boss is stunned or
// busy, then the player's reach, the boss's height and sameAttackCount choose between a strike and
// an order to the companion. What these do not settle goes to Approach, which jumps, runs or
// orders from afar. A special refused because the companion is busy comes back as None, with no
// strike in its place, so that tick passes without a move.
AreaBoss::Move CompanionGemBoss::Gate() {
    if (freezingTime > 0.0f) {
        freezingTime -= LoopDelay();
        return Move::Stunned;
    }
    // A landing or a guard may be cut short by the next move.
    if (CheckAction("") && !(at && (at->IsName(Anim::guard[0]) || at->IsName(Anim::landing[0])))) return Move::Busy;
    return Move::None;
}

AreaBoss::Move CompanionGemBoss::Special() {
    if (CompanionBusy()) return Move::None;
    ShowMotionOfEnemy();
    return Move::Special;
}

AreaBoss::Move CompanionGemBoss::Strike() {
    motionCommander = 1;
    Attack();
    return Move::Attack;
}

AreaBoss::Move CompanionGemBoss::Tick() {
    Move m = Gate();
    if (m != Move::None) return m;
    LookAtThePlayer(true);
    const bool visible = isVisibleOnScreen.x > -2.0f;
    if (!Player::Alive()) return Approach(visible);

    const bool high = BodyY() > 4.0f;
    if (PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f)) {
        if (!Grounded()) {
            if (high) return Random::RangeInt(0, 2) == 0 ? Strike() : Special();
        } else if (visible) {
            // After a strike the count is 1, so a special follows and lowers it to 0; there an
            // armed boss has an even chance, and a special drawn then leaves -1, which forces a
            // strike.
            if (sameAttackCount > 0) return Special();
            // Bare-handed it always strikes here.
            if (Random::RangeInt(0, 2) == 0 || !SCRT_WeaponAbility || sameAttackCount < 0) {
                sameAttackCount = 1;
                return Strike();
            }
            return Special();
        }
    } else if (high) {
        return Special();
    }
    return Approach(visible);
}

AreaBoss::Move CompanionGemBoss::Approach(bool visible) {
    if (!Grounded()) return AirborneMove();
    const float d = DistanceToPlayer();
    const float reach = Reach(10.0f);
    const bool close = d < reach && PlayerAbove(2.0f);
    // A negative count (specials in a row) holds back the far special or jump.
    if (close || (d > reach && visible && sameAttackCount >= 0)) {
        if (Random::RangeInt(0, 2) == 0) return Special();
        Move jumped = JumpToThePlayer();
        return jumped == Move::None ? Move::None : (close ? Move::CloseJump : Move::LongJump);
    }
    Move m = CatchUpOrRun();
    // Lifts a negative count, so far specials and jumps open up again.
    if (m == Move::Run && Random::RangeInt(0, 3) == 0) sameAttackCount = 0;
    return m;
}
