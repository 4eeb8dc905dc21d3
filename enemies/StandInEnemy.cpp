/*
 * Gives an enemy a simple life of its own: it runs up to the player, waits at arm's length and
 * leaves when its time is over. Init sets up the base enemy and starts IE_Motion, which ticks
 * every 0.1 seconds and calls Approach unless the enemy is frozen. The loop ends by itself when
 * the registry row is gone or its health has run out.
 */
#include "enemies/StandInEnemy.hpp"

#include <cmath>
#include "characters/EnemySelecter.hpp"

#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

// Class 65 or 105 gives 1.15, class 500 gives 1, and a number outside the listed ranges gives 1.2.
float StandInEnemy::BasicHpMultiply(int classNumber) {
    if (classNumber == 500 || classNumber == 501) return 1.0f;
    if ((classNumber >= 64 && classNumber <= 66) || (classNumber >= 100 && classNumber <= 110)) return 1.15f;
    return 1.2f;
}

void StandInEnemy::Init(int arrayNum, int value) {
    arrayNumForAllObjectsInfo = arrayNum;
    lastInitValue = value;
    SetEnemy(BasicHpMultiply(EnemySelecter::KindOfName(gameObject()->name())));
    // Clears routines of an earlier use, which would otherwise run beside the new ones. It has to
    // precede both starts below, or it would end them as well.
    StopAllCoroutines();
    CO_Motion = StartCoroutine(IE_Motion());
    StartBaseRoutines();
}

void StandInEnemy::Approach() {
    if (!Player::Alive() || attackingNow || !rb) return;
    LookAtThePlayer(true);
    float dx = Player::Get().transform()->position().x - tf->position().x;
    bool onFloor = SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag;
    // In the air the enemy has turned to the player but keeps its velocity, so a jump or fall is
    // not disturbed.
    if (!onFloor) return;
    // Close in to arm's length and wait there.
    if (std::fabs(dx) > kStopDistance) {
        // Started only when not already playing, since this runs every tick and would keep
        // restarting the clip.
        if (at && !at->IsName(Consts::Anim::run[0])) Play(Consts::Anim::run[0], 0.0f);
        RunningSpeed(1.0f);
    } else {
        // Stops the sideways motion only, leaving the vertical speed to physics.
        rb->SetVelocity({0.0f, rb->velocity().y});
        // Just the run clip gives way to idle; other clips are left to play out.
        if (at && at->IsName(Consts::Anim::run[0])) Play(Consts::Anim::idle[0], 0.0f);
    }
}

engine::Routine StandInEnemy::IE_Motion() {
    constexpr float kTick = 0.1f;
    float alive = 0.0f;
    for (;;) {
        // Read afresh after every wait, because the row can disappear or change in between.
        const Enemy* row = Row();
        if (!row || row->hp <= 0.0f) co_return;
        // Frozen ticks count towards the lifetime too, so 30 seconds is about 300 ticks whether or
        // not the enemy could move.
        if (alive >= lifeSeconds) {
            CO_DeActive = StartCoroutine(IE_DeActive(0));
            co_return;
        }
        if (freezingTime > 0.0f)
            freezingTime -= kTick;
        else
            Approach();
        co_await YieldInstructionCache::WaitForSeconds(kTick);
        alive += kTick;
    }
}
