/*
 * Runs the rider's entrance and its decision loop. Motions places the rider, spawns the spider,
 * opens it to damage and then calls Tick at intervals from TickLength. Tick deals with stun,
 * mounting, unfinished actions and a dead player before it hands over to Decide, which picks
 * riding, an attack or Movement by the spider's connectStatus. The look field carries the facing
 * rule from one tick to the next, and the returned Move records what was done.
 */
#include <cmath>

#include "bosses/Enemy110.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/Enemy21.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/routine/Waits.hpp"
#include "frontend/TextBubble.hpp"

using Anim = Consts::Anim;
using engine::Random;

engine::Routine Enemy110::Motions() {
    co_await YieldInstructionCache::WaitForFixedUpdate;
    BodyTrailSwtich(2.0f);
    co_await YieldInstructionCache::WaitForFixedUpdate;
    currentOnTheFloorFlag = false;
    LookAtThePlayer(true);
    // With the player at x 10 this is 27: the rider lands at x 22 and y -0.5, the spider starts at
    // x 27 and height 30.
    const float x0 = Player::Get().transform()->position().x + 17.0f;
    MoveToThePosition({x0 - 5.0f, 1.5f}, {kNoTarget, kNoTarget});
    // The spider receives the rider's array number, which tells it whose spider it is.
    Generator::Get().SpawnObj(kBigMechSpiderKind, {x0, 30.0f}, {static_cast<float>(arrayNumForAllObjectsInfo)});
    if (RealTimeData::kindOfStage == Consts::Stage::HiddenBoss) {
        if (RB_IKList[0]) {
            const auto& lines = VariousInfo::gemBoss7SpeechList;
            engine::Vec2 at = RB_IKList[0]->transform()->position().xy() + engine::Vec2{-2.0f, 7.0f};
            TextBubble::Get().Show(at, lines[static_cast<size_t>(Random::RangeInt(0, static_cast<int>(lines.size())))],
                                   1.5f);
        }
        co_await YieldInstructionCache::WaitForSeconds(1.5f);
    }
    // Hits cost hp only from here on, after the speech pause of the hidden stage.
    defenseType = DefenseType::normal;
    entranceDone = true;
    co_await YieldInstructionCache::WaitForSeconds(TickLength());

    for (;;) {
        // A dead rider decides nothing more; its death routine parks it.
        if (hp > 0.0f) {
            lastMove = Tick();
            if (lastMove == Move::PlayerDown) {
                while (!Player::Alive()) co_await engine::NextFrame{};
                MoveToNearScreenBorderLine();
                co_await YieldInstructionCache::WaitForSeconds(1.0f);
                // Calls Decide directly, so this one decision skips the stun, mount and busy tests
                // of Tick. The hp is read again because the rider may have died during the waits.
                if (hp > 0.0f) lastMove = Decide();
            }
        }
        co_await YieldInstructionCache::WaitForSeconds(TickLength());
    }
}

// The order matters: stun blocks everything else, and the mount is tested before the busy check so
// that an unfinished jump cannot hide the catch.
Enemy110::Move Enemy110::Tick() {
    if (freezingTime > 0.0f) {
        // Stun is paid off in whole ticks: 1.0 s with a delay of 0.4 s blocks three decisions.
        freezingTime -= LoopDelay();
        return Move::Stunned;
    }
    if (CanTakeTheBigMechSpider()) {
        StopCoroutine(CO_Taking);
        CO_Taking = StartCoroutine(IE_Taking());
        return Move::Mount;
    }
    // The landing clip is let through because IE_Taking plays it as the seated pose; Decide can
    // then keep turning the rider with the spider.
    if (CheckAction("") && !(at && at->IsName(Anim::landing[0]))) return Move::Busy;
    if (!Player::Alive()) return Move::PlayerDown;
    return Decide();
}

Enemy110::Move Enemy110::Decide() {
    // Uses the rule left by the previous tick; a rule chosen below shows at the next Look.
    Look();
    if (CheckConnection(BigMechSpiderStatus::Empty)) {
        look = LookAt::ToBigMechSpider;
    } else if (CheckConnection(BigMechSpiderStatus::Carrying)) {
        look = LookAt::WithBigMechSpider;
        return Move::Riding;
    }
    // On foot and within reach, a grounded rider too far off screen, or an airborne one at height
    // 4 or lower, falls through to Movement.
    const float y = tf->position().y;
    if (Player::Alive() && PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f) &&
        CheckConnection(BigMechSpiderStatus::Broken)) {
        if (Grounded()) {
            if (isVisibleOnScreen.x > -2.0f) {
                // Strikes one time in two, or each time with weapon kind 0. Move::Attack is
                // returned even when the roll fails, so the rider then holds its place for a tick.
                if (Random::RangeInt(0, 2) == 0 || GetKindOfWeaponNumber() == 0) NormalAttack();
                return Move::Attack;
            }
        } else if (y > 4.0f) {
            if (Random::RangeInt(0, 2) == 0) NormalAttack();
            return Move::Attack;
        }
    } else if (Player::Alive() && y > 4.0f) {
        return Move::HoldHigh;
    }
    return Movement();
}

Enemy110::Move Enemy110::Movement() {
    if (!Grounded()) {
        // Off the floor but still in a standing or running clip, as after running off an edge, so
        // the jump clip is put in.
        if (at && (at->IsName(Anim::idle[0]) || at->IsName(Anim::run[0]))) {
            currentOnTheFloorFlag = false;
            Play(Anim::jumping[0], 0.0f);
            return Move::Airborne;
        }
        return Move::None;
    }
    if (CheckConnection(BigMechSpiderStatus::Empty)) {
        // This limit must match the one in GoesToTheBigMechSpider, or the returned Move would not
        // tell what was done.
        const bool near = (SCRT_BigMechSpider->transform()->position() - tf->position()).magnitude() <= 10.0f;
        GoesToTheBigMechSpider();
        return near ? Move::JumpOntoSpider : Move::ToSpider;
    }
    Player& player = Player::Get();
    const Enemy* row = Row();
    if (Player::Alive() && row) {
        const engine::Vec2 p = player.transform()->position().xy();
        if ((p - row->pos).magnitude() < player.hitSize + attackRange.x + 10.0f && p.y > row->pos.y + 2.0f) {
            // With the player close but more than 2 above, it jumps one time in five and otherwise
            // waits instead of running on beneath him.
            if (Random::RangeInt(0, 5) != 0) return Move::None;
            JumpToTheTarget(0, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
            return Move::JumpAtPlayer;
        }
    }
    if (isVisibleOnScreen.x < -50.0f) {
        JumpToTheTarget(3, 1000.0f, 0.8f, 0.8f, 0.5f, 0.5f);
        return Move::CatchUpJump;
    }
    return RunFromIdle() ? Move::Run : Move::None;
}

// A spider rule without a linked spider leaves the facing unchanged.
void Enemy110::Look() {
    if (look == LookAt::ToPlayer) {
        LookAtThePlayer(true);
    } else if (look == LookAt::ToBigMechSpider && SCRT_BigMechSpider) {
        FaceLeft(!(SCRT_BigMechSpider->transform()->position().x > tf->position().x));
    } else if (look == LookAt::WithBigMechSpider && SCRT_BigMechSpider) {
        FaceLeft(SCRT_BigMechSpider->transform()->localScale().x > 0.0f);
    }
}

void Enemy110::GoesToTheBigMechSpider() {
    if (!SCRT_BigMechSpider || !rb) return;
    const engine::Vec3 spider = SCRT_BigMechSpider->transform()->position();
    if ((spider - tf->position()).magnitude() > 10.0f) {
        look = LookAt::ToBigMechSpider;
        Look();
        // Already running: a fresh fade would only restart the gait.
        if (at && !at->IsName(Anim::run[0])) at->CrossFade(Anim::run[0], 0.1f);
        return;
    }
    const float t = Random::RangeFloat(0.0f, 0.5f);
    // A higher jump lasts longer, so it gets less speed across. For a spider 8 away, t = 0 gives
    // 5.6 across and 20 up, t = 0.5 gives 9.6 across and 15 up. The mount itself follows in Tick
    // during the fall.
    rb->SetVelocity({(spider.x - tf->position().x) * (t + 0.7f), 20.0f - 10.0f * t});
}

void Enemy110::NormalAttack() {
    if (!CheckConnection(BigMechSpiderStatus::Broken)) return;
    motionCommander = 1;
    TypeOfEnemy::Attack();
}

void Enemy110::MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    if (rb) rb->SetVelocity({0.0f, 10.0f});
    if (Calc::KindOfWeapon(grabingWeaponID) != 6) Play(Anim::dash[0], 0.0f);
    BodyTrailSwtich(2.0f);
    // Must run before the rider is moved: the facing is worked out from its old position, and once
    // it stood at the target x there would be no side left to compare.
    LookAtTheTarget(touchedPos, targetPos);
    if (targetPos.x == kNoTarget)
        tf->SetPosition({touchedPos.x, touchedPos.y - 2.0f, 0.0f});
    else
        StandUpTheEnemyFront(targetPos);
}

void Enemy110::LookAtTheTarget(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    const float x = targetPos.x == kNoTarget ? touchedPos.x : targetPos.x;
    const float own = tf->position().x;
    // An equal x keeps the present facing.
    if (own > x)
        FaceLeft(true);
    else if (own < x)
        FaceLeft(false);
}

// A rider already within attackRange.x keeps its x; from farther away it stops short on the side
// it came from. Coming from x 0 to a target at 10, with hitSize 1 and attackRange.x 3, it stands
// at 6.
void Enemy110::StandUpTheEnemyFront(engine::Vec2 p) {
    const engine::Vec2 own = tf->position().xy();
    float x = own.x;
    if ((p - own).magnitude() >= attackRange.x) {
        const float gap = Player::Get().hitSize + attackRange.x;
        x = p.x < own.x ? p.x + gap : p.x - gap;
    }
    tf->SetPosition({x, p.y - 2.7f, 0.0f});
}
