// The boss's motion loop: entrance, ticks, the melee and approach rules and the moves.
#include <cmath>

#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/AreaBoss.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"

using Anim = Consts::Anim;
using engine::Random;

// A boss without a floor sensor counts as airborne.
bool AreaBoss::Grounded() const { return SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag; }

float AreaBoss::BodyY() const { return tf->position().y; }

float AreaBoss::DistanceToPlayer() const {
    const Enemy* row = Row();
    // With no registry row the player counts as very far away, so the close rules fail.
    if (!row) return 1e9f;
    return (Player::Get().transform()->position().xy() - row->pos).magnitude();
}

float AreaBoss::Reach(float extra) const {
    float playerHit = Player::Get().hitSize;
    // With a player hit size of 1, an attack range of 3 and an extra of 10 the reach is 14.
    return playerHit + attackRange.x + extra;
}

bool AreaBoss::PlayerAbove(float by) const {
    const Enemy* row = Row();
    return row && Player::Get().transform()->position().y > row->pos.y + by;
}

// Runs the entrance once and then loops over Tick, wait, Tick. A positive wait from Entrance marks
// a jump that needs time; 0 skips the entrance move and goes straight to the first decision.
engine::Routine AreaBoss::Motions() {
    if (const float wait = Entrance(); wait > 0.0f) {
        co_await YieldInstructionCache::WaitForSeconds(wait);
        if (ShowsEntranceMove()) {
            // The boss may have died during the wait, so its row is checked before it moves again.
            if (!RowAlive()) co_return;
            ShowMotionOfEnemy();
            co_await YieldInstructionCache::WaitForSeconds(EntryWait());
        }
    }
    for (;;) {
        if (!RowAlive()) co_return;
        lastMove = Tick();
        if (FollowUpPending()) {
            // FollowUp runs after this step with no new check of the row, so an override must cope
            // with a boss that died meanwhile.
            co_await YieldInstructionCache::WaitForFixedUpdate;
            FollowUp();
        }
        // Tick or FollowUp may have ended the boss; leaving here spares one more wait.
        if (!RowAlive()) co_return;
        co_await YieldInstructionCache::WaitForSeconds(TickSeconds());
    }
}

float AreaBoss::Entrance() {
    LookAtThePlayer(true);
    temp = Random::RangeInt(0, 2);
    // Forcing temp to 1 decides the entrance through the default EntersOnTheGround; a class that
    // overrides that hook need not follow temp.
    if (EntryScoreRule() && RealTimeData::kindOfStage == Consts::Stage::Area && RealTimeData::score <= 11999) temp = 1;
    if (EntersOnTheGround()) {
        engine::Vec3 p = tf->position();
        tf->SetPosition({p.x, 0.0f, 0.0f});
        return 0.0f;
    }
    // A frozen boss neither jumps nor waits, and its first ticks count the freeze down.
    if (freezingTime > 0.0f) return 0.0f;
    AppearJump();
    return 0.3f;
}

// The first rule that applies ends the decision: the class's own step, the stun, a busy action,
// melee, then approach. Melee has to come before approach, or a boss in reach would run or leap
// instead of striking.
AreaBoss::Move AreaBoss::Tick() {
    Move m = Move::None;
    if (BeforeStun(m)) return m;
    if (freezingTime > 0.0f) {
        freezingTime -= kTick;
        return Move::Stunned;
    }
    if (CheckAction("")) return Move::Busy;
    LookAtThePlayer(true);
    if (MeleeRule(m)) return m;
    return ApproachRules();
}

bool AreaBoss::MeleeRule(Move& move) {
    if (!Player::Alive() || !PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f)) return false;
    bool grounded = Grounded();
    // In the air the special move needs a height above 4; lower down the tick goes on to
    // AirborneMove.
    if (!grounded && BodyY() > 4.0f) {
        ShowMotionOfEnemy();
        move = Move::Special;
        return true;
    }
    if (grounded && isVisibleOnScreen.x > MeleeMargin()) {
        move = GroundedMelee();
        return true;
    }
    return false;
}

AreaBoss::Move AreaBoss::GroundedMelee() {
    // The roll gives 0, 1 or 2, so the plain attack comes in 2 of 3 cases.
    if (Random::RangeInt(0, 3) < 2) {
        motionCommander = 1;
        Attack();
        return Move::Attack;
    }
    // The hop sets the velocity first and the special clip plays over it. Without a rigidbody the
    // hop does nothing and the special still starts.
    OtherJumpToTheTarget();
    ShowMotionOfEnemy();
    return Move::HopAndSpecial;
}

AreaBoss::Move AreaBoss::LeapOnPlayer() {
    JumpToTheTarget(0, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ShowMotionOfEnemy();
    return Move::JumpAndSpecial;
}

// Once the distance, margin, stage and score tests pass, the rule has decided even with a dead
// player: it returns true with None, so the boss stands still instead of running on.
bool AreaBoss::LongJumpRule(Move& move) {
    if (DistanceToPlayer() > Reach(10.0f) && isVisibleOnScreen.x > 10.0f && isVisibleOnScreen.y > 10.0f &&
        RealTimeData::kindOfStage == Consts::Stage::Area && RealTimeData::score > 5000) {
        move = Move::None;
        if (Player::Alive()) {
            Move m = LeapOnPlayer();
            // The default leap is renamed to LongJump; another result from an overridden
            // LeapOnPlayer passes through unchanged.
            move = m == Move::JumpAndSpecial ? Move::LongJump : m;
        }
        return true;
    }
    return false;
}

AreaBoss::Move AreaBoss::ApproachRules() {
    if (!Grounded()) return AirborneMove();
    // Close and above: the player must be nearer than the reach and more than 2 higher. Exactly at
    // the reach neither this rule nor the long jump applies.
    if (DistanceToPlayer() < Reach(10.0f) && PlayerAbove(2.0f)) {
        if (!Player::Alive()) return Move::None;
        Move m = LeapOnPlayer();
        return m == Move::JumpAndSpecial ? Move::CloseJump : m;
    }
    Move m = Move::None;
    if (LongJumpRule(m)) return m;
    if (FarMove(m)) return m;
    return CatchUpOrRun();
}

AreaBoss::Move AreaBoss::CatchUpOrRun() {
    // Beyond this margin the boss jumps to catch up rather than running, but not after a dead
    // player.
    if (isVisibleOnScreen.x < -50.0f) {
        if (!Player::Alive()) return Move::None;
        JumpToTheTarget(3, 1000.0f, 0.8f, 0.8f, 0.5f, 0.5f);
        return Move::CatchUpJump;
    }
    // RunFromIdle tells whether the run began, so None here means that nothing changed.
    return RunFromIdle() ? Move::Run : Move::None;
}

AreaBoss::Move AreaBoss::AirborneMove() { return TakeOffFromIdleOrRun() ? Move::Airborne : Move::None; }

void AreaBoss::ShowMotionOfEnemy() {
    // While this is set, the default AfterHit does not replace the clip with the damaged motion.
    attackingNow = true;
    motionCommander = 1;
    Play(Anim::specialMotion[0], 0.0f);
    AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
    SlowMotionControl(0.5f);
}

void AreaBoss::DashRun(float hitStop) {
    attackingNow = true;
    motionCommander = 1;
    comboProgress = 0;
    Play(Anim::specialMotion[1], 0.0f);
    AttackZoneController("BoxCol", 19.0f, -0.5f, 0.0f, "Default");
    SlowMotionControl(hitStop);
}

void AreaBoss::OtherJumpToTheTarget() {
    if (!rb) return;
    float side = Player::Get().transform()->position().x > tf->position().x ? 1.0f : -1.0f;
    // Sideways speed is 3 to 7 toward the player and upward speed 15 to 21, as the upper bounds
    // are left out.
    rb->SetVelocity({side * static_cast<float>(Random::RangeInt(3, 8)), static_cast<float>(Random::RangeInt(15, 22))});
}

void AreaBoss::DefenceAndAttack(int rnd) {
    // The roll must be 0: rnd 3 acts in 1 of 3 calls and rnd 1 in each call that passes the first
    // two tests.
    if (!Player::Alive() || freezingTime > 0.0f || Random::RangeInt(0, rnd) > 0) return;
    // Out of reach the leap follows without a further roll. In reach with rnd 3, the strike comes
    // in 1/3 * 2/3, or 2 of 9 calls, and the leap in 1 of 9.
    if (PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f) && Random::RangeInt(0, 3) > 0) {
        motionCommander = 1;
        Attack();
        return;
    }
    JumpToTheTarget(0, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ShowMotionOfEnemy();
    LookAtThePlayer(true);
}
