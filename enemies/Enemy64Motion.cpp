// The saw boss's decisions and moves: entry, tick, throw, recall, jump and the saw's control.
#include <cmath>

#include "bosses/MechSawTooth.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/Enemy64.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

using Anim = Consts::Anim;
using engine::Random;

// temp equal to 1 forces a ground entry in the Area stage; in the other stages the entry is on the
// ground whatever temp holds.
bool Enemy64::EntersOnTheGround() const { return temp == 1 || RealTimeData::kindOfStage != Consts::Stage::Area; }

// Works down a ladder and returns the first move that applies: stun, busy, an attack on a player
// inside the attack zone, then GroundedRules or the airborne moves. While freezingTime is positive
// each call only takes kTick off it, so other code can hold the boss still by setting that one
// field.
AreaBoss::Move Enemy64::Tick() {
    if (freezingTime > 0.0f) {
        freezingTime -= kTick;
        return Move::Stunned;
    }
    // The guard and landing clips count as free even while CheckAction reports an action, so the
    // boss can act straight out of them.
    bool free = !CheckAction("") || (at && (at->IsName(Anim::guard[0]) || at->IsName(Anim::landing[0])));
    if (!free) return Move::Busy;
    LookAtThePlayer(true);
    bool grounded = Grounded();
    if (Player::Alive() && PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f)) {
        if (!grounded) {
            float vy = rb ? rb->velocity().y : 0.0f;
            // The vy window picks the top of a jump: 0.5 passes, while 3 (still climbing) and -5
            // (falling) do not. Unlike the airborne throw further down, this one ignores
            // sameAttackCount.
            if (BodyY() > 4.0f && SawHeld() && vy > -2.0f && vy < 1.0f) {
                AerialThrowMove();
                return AerialThrow;
            }
        } else if (isVisibleOnScreen.x > 4.0f) {
            // With the saw out there is nothing to throw, so the boss calls it back if the saw
            // allows it and otherwise strikes without it.
            if (SawOut()) {
                if (SCRT_MechSawTooth->isPossibleToReturn()) {
                    ShowMotionOfEnemy(2);
                    return Recall;
                }
                motionCommander = 1;
                Attack();
                return Move::Attack;
            }
            // Each throw raises sameAttackCount, so after two of them the boss turns to melee
            // until the count is cleared.
            if (SawHeld() && sameAttackCount < 2) {
                ShowMotionOfEnemy(0);
                return Throw;
            }
            if (SawHeld()) motionCommander = 1;
            Attack();
            return Move::Attack;
        }
    }
    if (grounded) return GroundedRules();
    float vy = rb ? rb->velocity().y : 0.0f;
    bool jumping = at && (at->IsName(Anim::jumping[0]) || at->IsName(Anim::jumpingLoop[0]));
    if (SawHeld() && jumping && BodyY() > 4.0f && vy > -2.0f && vy < 1.0f && Player::Alive() && sameAttackCount < 2) {
        AerialThrowMove();
        return AerialThrow;
    }
    return AirborneMove();
}

AreaBoss::Move Enemy64::GroundedRules() {
    Move m = Move::None;
    bool inReach = DistanceToPlayer() < Reach(10.0f);
    // A throw or jump is considered for a near player overhead, or for a far one while the boss is
    // well on screen and has throws left; otherwise it just moves.
    bool choose = SawHeld() &&
                  ((inReach && PlayerAbove(2.0f)) || (!inReach && isVisibleOnScreen.x > 4.0f && sameAttackCount < 2));
    if (choose) {
        if (Random::RangeInt(0, 2) == 0) {
            JumpToThePlayer();
            m = JumpAtPlayer;
        } else if (Player::Alive() && sameAttackCount < 2) {
            ShowMotionOfEnemy(0);
            m = Throw;
        }
    } else {
        m = CatchUpOrRun();
    }
    // One grounded tick in ten, on average, clears the count and so opens up throwing again.
    if (Random::RangeInt(0, 10) == 0) sameAttackCount = 0;
    // Checked after the move choice and replaces its result, so a saw that is ready to return
    // takes precedence. The landing clip may be cut sooner at higher difficulty: level 5 gives 0.3
    // - 0.1, so from 0.2 of the clip on.
    if (SCRT_MechSawTooth && SCRT_MechSawTooth->isPossibleToReturn() && at) {
        bool landed = at->IsName(Anim::landing[0]) && at->GetCurrentAnimatorStateInfo().normalizedTime >
                                                          0.3f - 0.02f * static_cast<float>(difficultyLevel);
        if (at->IsName(Anim::idle[0]) || at->IsName(Anim::run[0]) || landed) {
            ShowMotionOfEnemy(2);
            m = Recall;
        }
    }
    return m;
}

// Kind 0 starts a throw and kind 2 a recall; other kinds do nothing. The throw only stores the
// direction in throwingVelocity; the saw leaves later, when PlayAnimationForMechSawTooth receives
// "MechSawToothForSpin".
void Enemy64::ShowMotionOfEnemy(int kind) {
    if (kind == 0) {
        attackingNow = true;
        motionCommander = 1;
        ++sameAttackCount;
        Play(Anim::specialMotion[1], 0.0f);
        // Turning comes first because the sign of the scale is read below, and GetTagetPos must
        // fill targetPos before the direction is taken from it.
        LookAtThePlayer(true);
        GetTagetPos();
        throwingVelocity = (targetPos - tf->position().xy()).normalized();
        bool left = tf->localScale().x > 0.0f;
        // The x part is mirrored when facing right, so the zone angle is always measured as if
        // facing left: aims of (1, 0) to the right and (-1, 0) to the left give the same angle.
        float angle =
            Calc::FindAngleFromVelocity({left ? throwingVelocity.x : -throwingVelocity.x, throwingVelocity.y});
        AttackZoneController("BoxCol", 5.0f, 1.0f, angle + 180.0f, "Default");
        HitStopOfAMove();
    } else if (kind == 2) {
        attackingNow = true;
        motionCommander = 1;
        if (SCRT_MechSawTooth) FaceLeft(SCRT_MechSawTooth->Position2D().x < tf->position().x);
        Play(Anim::specialMotion[2], 0.0f);
        Audio::Get().PlaySFX(Consts::Sfx::ElectricZap, 1.0f, 1.0f, 0.0f, transform()->position().xy());
        // Puts the count at its limit, so the throws that test it stay barred until a jump or the
        // one-in-ten roll clears it.
        sameAttackCount = 2;
    }
}

void Enemy64::AerialThrowMove() {
    // Halves the drift and gives a small lift, so the boss stays up while the throw motion starts.
    if (rb) rb->SetVelocity({rb->velocity().x * 0.5f, 5.0f});
    ShowMotionOfEnemy(0);
}

// Horizontal speed grows with the gap: a player 20 units away gives 8 to 16 units per second
// toward it. The jump also clears sameAttackCount.
void Enemy64::JumpToThePlayer() {
    if (!Player::Alive() || SawOut() || !rb) return;
    const Enemy* row = Row();
    float fromX = row ? row->pos.x : tf->position().x;
    float dx = Player::Get().transform()->position().x - fromX;
    rb->SetVelocity({dx * Random::RangeFloat(0.4f, 0.8f), Random::RangeFloat(20.0f, 28.0f)});
    sameAttackCount = 0;
}

// Aims 2 units above the player's position. If that is below 5 and the boss is grounded, it aims
// almost level instead, at a point 20 units to the player's side: player height 1 gives 3 and a
// level throw, height 4 gives 6 and a direct one.
void Enemy64::GetTagetPos() {
    targetPos = Player::Get().transform()->position().xy() + engine::Vec2{0.0f, 2.0f};
    if (targetPos.y < 5.0f && Grounded()) {
        float side = Player::Get().transform()->position().x < tf->position().x ? -1.0f : 1.0f;
        targetPos = {tf->position().x + 20.0f * side, Random::RangeFloat(1.0f, 2.0f)};
    }
}

// The name doubles as a command. Two names act on the saw and return without playing a clip; the
// others play on the saw's animator, and the two spin names also switch its collider off for the
// wind-up and on again after the launch.
void Enemy64::PlayAnimationForMechSawTooth(const std::string& animName) {
    MechSawTooth* saw = SCRT_MechSawTooth;
    if (!saw) return;
    if (animName == "showChainLightning") {
        saw->showChainLightning = true;
        return;
    }
    if (animName == "ReturnMechSawTooth") {
        saw->ReturnMechSawTooth();
        return;
    }
    if (saw->at) saw->at->Play(animName, -1, 0.0f);
    if (animName == "MechSawToothForSpinReady") {
        if (saw->col) saw->col->SetEnabled(false);
    } else if (animName == "MechSawToothForSpin") {
        ShootMechSawTooth(Calc::FindAngleFromVelocity(throwingVelocity));
        if (saw->col) saw->col->SetEnabled(true);
    }
}

// The angle is in degrees, and a negative cosine means left: 120 gives -0.5, so the boss faces
// left. A saw already out is not launched twice.
void Enemy64::ShootMechSawTooth(float angle) {
    if (!SCRT_MechSawTooth || SawOut()) return;
    SCRT_MechSawTooth->ShootMechSawTooth(angle);
    FaceLeft(std::cos(angle * 3.14159265f / 180.0f) < 0.0f);
    ChangeCharacterAnimType(0);
    attackRange = {static_cast<float>(basicAttackRangeWidth), static_cast<float>(basicAttackRangeHeight)};
}
