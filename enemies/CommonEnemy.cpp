/*
 * Drives a ground enemy from one coroutine: SetUp prepares the body and starts Motions, which
 * makes the entry and then calls Tick until the health in the enemy's row is used up. Tick is a
 * priority list in which the first rule that holds starts its move and returns its name, so the
 * order of the rules is the behaviour. Derived classes reuse the same rule and move helpers in
 * their own order.
 */
#include "enemies/CommonEnemy.hpp"

#include <cmath>

#include "characters/Cloak.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"

using Anim = Consts::Anim;

void CommonEnemy::SetUp(int arrayNum, float hpMultiply, int weaponId, int animType) {
    arrayNumForAllObjectsInfo = arrayNum;
    SetEnemy(hpMultiply);
    // Has to run before the new loop starts: later it would end that loop too, and without it a
    // reused enemy would run two loops at once.
    StopAllCoroutines();
    lastMove = Move::None;
    CO_Motions = StartCoroutine(Motions());
    StartBaseRoutines();
    if (RealTimeData::difficultOfArea == 1) SetColor({0.8f, 1.0f, 1.0f, 1.0f});
    if (SCRT_Cloak) {
        engine::Color a = Accent();
        // Adding 0.5 rounds to the nearest byte instead of cutting off: 0.85 * 255 is 216.75,
        // which becomes 217.
        auto byte = [](float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); };
        SCRT_Cloak->ChangeColor({byte(a.r), byte(a.g), byte(a.b), byte(a.a)});
    }
    if (weaponId >= 0) {
        WeaponGetOrDrop("Enemy", true, 1, weaponId, arrayNum);
        // The weapon is taken first because a negative animType reads the kind from the weapon
        // held.
        ChangeCharacterAnimType(animType >= 0 ? animType : GetKindOfWeaponNumber());
    } else {
        WeaponGetOrDrop("Enemy", true, 0, 0, arrayNum);
    }
}

// An enemy without a floor sensor counts as airborne.
bool CommonEnemy::Grounded() const { return SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag; }

bool CommonEnemy::PlayerHigherThan(float y) const { return Player::Get().transform()->position().y > y; }

// In the air the body must be above 3, so an enemy that has barely left the ground does not
// strike. A margin of -2 still allows a strike slightly outside the view.
bool CommonEnemy::AttackRuleHolds(float margin) const {
    return PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f) && Player::Alive() &&
           (Grounded() || tf->position().y > 3.0f) && isVisibleOnScreen.x > margin && isVisibleOnScreen.y > margin;
}

bool CommonEnemy::JumpAtPlayerHolds() const {
    const Enemy* row = Row();
    if (!row) return false;
    engine::Vec2 p = Player::Get().transform()->position().xy();
    // With a hit size of 2 and an attack range of 5 the reach is 17, measured in a straight line;
    // the player must also stand more than 2 higher.
    float reach = Player::Get().hitSize + attackRange.x + 10.0f;
    return (p - row->pos).magnitude() < reach && p.y > row->pos.y + 2.0f;
}

CommonEnemy::Move CommonEnemy::StartAttack() {
    motionCommander = 1;
    Attack();
    return Move::Attack;
}

CommonEnemy::Move CommonEnemy::JumpAtPlayer() {
    JumpToTheTarget(0, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    return Move::JumpAtPlayer;
}

CommonEnemy::Move CommonEnemy::CatchUpOrRun() {
    if (isVisibleOnScreen.x < -50.0f && Player::Alive()) {
        JumpToTheTarget(3, 1000.0f, 0.8f, 0.8f, 0.5f, 0.5f);
        return Move::CatchUpJump;
    }
    return RunFromIdle() ? Move::Run : Move::None;
}

CommonEnemy::Move CommonEnemy::AirborneMove() { return TakeOffFromIdleOrRun() ? Move::Airborne : Move::None; }

bool CommonEnemy::StunnedOrBusy(Move& move) {
    // The stun is counted in ticks, not frames: 0.35 s blocks four decisions, the last one
    // starting with about 0.05 left.
    if (freezingTime > 0.0f) {
        freezingTime -= kTick;
        move = Move::Stunned;
        return true;
    }
    if (CheckAction("damaged")) {
        move = Move::Busy;
        return true;
    }
    return false;
}

CommonEnemy::Move CommonEnemy::Tick() {
    Move m = Move::None;
    if (StunnedOrBusy(m)) return m;
    LookAtThePlayer(true);
    if (AttackRuleHolds(-2.0f)) return StartAttack();
    // Comes after the attack rule so that strikes in the air stay possible, and before the leap
    // and the run, which start from the ground.
    if (!Grounded()) return AirborneMove();
    if (Player::Alive() && JumpAtPlayerHolds()) return JumpAtPlayer();
    return CatchUpOrRun();
}

engine::Routine CommonEnemy::Motions() {
    LookAtThePlayer(true);
    temp = engine::Random::RangeInt(0, 2);
    bool jumped = false;
    if (temp == 1) {
        engine::Vec3 p = tf->position();
        tf->SetPosition({p.x, 0.0f, 0.0f});
    } else if (freezingTime <= 0.0f) {
        AppearJump();
        jumped = true;
    }
    // Gets the roll, not whether the jump happened: a stunned enemy that rolled 0 skips the jump,
    // yet the hook can still ask for the wait.
    bool waitAnyway = AfterEntryRoll(temp == 0);
    if (jumped || waitAnyway) {
        const Enemy* row = Row();
        if (!row || row->hp <= 0.0f) co_return;
        co_await YieldInstructionCache::WaitForSeconds(2.0f);
    }
    for (;;) {
        const Enemy* row = Row();
        if (!row || row->hp <= 0.0f) co_return;
        lastMove = Tick();
        // The row is fetched again because the tick may have changed it; a dead enemy ends here
        // without another wait.
        row = Row();
        if (!row || row->hp <= 0.0f) co_return;
        co_await YieldInstructionCache::WaitForSeconds(kTick);
    }
}
