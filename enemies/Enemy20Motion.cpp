/*
 * Drives the spider through its entrance, its decisions, its ride on another spider and its
 * volleys. SpiderMotions is the main loop: it places the spider, then calls Tick at a fixed pace
 * and performs the one move that needs waits, the leap. A separate routine looks for a carrier
 * and, once mounted, pins the body to the seat and starts volleys. The routines meet through
 * connecting and shootingMotion: Tick decides nothing while connecting is 2, and facing and eye
 * turning stop while shootingMotion is set. The volley passes its state on to the carrier by
 * messages.
 */
#include <algorithm>
#include <cmath>

#include "characters/EnemySelecter.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/Enemy20.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"

using Anim = Consts::Anim;
using engine::Random;

namespace {
// A null animator counts as neither clip, so a caller that gets true may use the pointer without
// its own check.
bool InIdleOrRun(const engine::Animator* at) { return at && (at->IsName(Anim::idle[0]) || at->IsName(Anim::run[0])); }
}  // namespace

// Picks an entrance from one roll, then loops until health runs out. A roll of 1 drops it from
// above, 0 uses AppearJump, and the rest stand it on the floor where it is. A frozen spider takes
// the plain floor placement whatever the roll.
engine::Routine Enemy20::SpiderMotions() {
    if (shootingMotion == 0) LookAtThePlayer(walkingToThePlayer);
    int r = Random::RangeInt(0, 5);
    // Keeps the roll itself; the HiddenBoss stage replaces r afterwards, so the two can differ
    // there.
    temp = r;
    if (RealTimeData::kindOfStage == Consts::Stage::HiddenBoss) r = 1;
    engine::Vec3 p = tf->position();
    bool frozen = freezingTime > 0.0f;
    if (r == 1 && !frozen) {
        float camX = Cam::Get().transform()->position().x;
        // Starts 30 units up, within 20 units of the camera's centre, and falls at 80 units per
        // second.
        tf->SetPosition({camX + static_cast<float>(Random::RangeInt(-20, 21)), 30.0f, 0.0f});
        if (rb) rb->SetVelocity({0.0f, -80.0f});
    } else if (r == 0 && !frozen) {
        AppearJump();
    } else {
        tf->SetPosition({p.x, 0.0f, 0.0f});
    }
    // Gives the two moving entrances time to finish before the first decision. It tests r alone,
    // so a frozen spider with a roll of 0 or 1 waits as well.
    if (r <= 1) co_await YieldInstructionCache::WaitForSeconds(2.0f);
    while (hp > 0.0f) {
        lastMove = Tick();
        // Tick only reports the leap, because a plain method cannot wait; the crouch and the
        // flight time have to be spent here.
        if (lastMove == Move::JumpUp) {
            // The leap: a crouch, the jump, and no decisions while it flies.
            Play(Anim::landing[0], 0.0f);
            co_await YieldInstructionCache::WaitForSeconds(0.2f);
            JumpToTheTarget(100, 60.0f, 0.0f, 0.0f, 0.0f, 0.0f);
            co_await YieldInstructionCache::WaitForSeconds(2.0f);
        }
        // Health may have run out during the waits above, so it is tested again before the next
        // pause.
        if (hp <= 0.0f) co_return;
        co_await YieldInstructionCache::WaitForSeconds(kTick);
    }
}

// Makes one decision, with the first matching rule winning: frozen, busy, mounted, attack, ground
// rules, then the airborne clip. Apart from JumpUp, the chosen move has already been started when
// it returns.
CommonEnemy::Move Enemy20::Tick() {
    if (freezingTime > 0.0f) {
        // Counts the freeze down by the loop's own pause, so the time is right only if Tick runs
        // once per kTick.
        freezingTime -= kTick;
        return Move::Stunned;
    }
    if (CheckAction("")) return Move::Busy;
    if (shootingMotion == 0) EyeRotation();
    // When mounted, the riding routine sets position and facing. The eye has already been turned
    // above, so it still follows the player.
    if (connecting == 2) return Move::None;
    if (shootingMotion == 0) LookAtThePlayer(walkingToThePlayer);
    const float dx = std::fabs(tf->position().x - Player::Get().transform()->position().x);
    if (connecting == 1) {
        // The gap between 10 and 20 stops it from switching back and forth. At a distance of 15 it
        // keeps whichever mode it has; it must come under 10 or go beyond 20 to change. The facing
        // was set above, so a change shows from the next tick.
        if (walkingToThePlayer && dx < 10.0f) {
            walkingToThePlayer = false;
            runningSpeed = 12;
        } else if (!walkingToThePlayer && dx > 20.0f) {
            walkingToThePlayer = true;
            runningSpeed = 18;
        }
    }
    if (connecting == 0) {
        // A shooting flag left over while unconnected would keep blocking the eye and the facing;
        // both resume on the next tick.
        if (shootingMotion == 1) shootingMotion = 0;
        // Attacks from the floor, or from above 4 units in the air, but not while falling at 2
        // units per second or faster.
        if (Player::Alive() && PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f) &&
            (Grounded() || tf->position().y > 4.0f) && isVisibleOnScreen.x > -2.0f && isVisibleOnScreen.y > -2.0f &&
            (!rb || rb->velocity().y > -2.0f)) {
            return StartAttack();
        }
    }
    if (Grounded()) {
        const Enemy* row = Row();
        // Without a row the distance is 0, which fails the test for more than 20 and so rules out
        // the leap.
        float distance = row ? (Player::Get().transform()->position().xy() - row->pos).magnitude() : 0.0f;
        if (connecting == 0 && Player::Alive() && JumpAtPlayerHolds() && Random::RangeInt(0, 5) == 0)
            return JumpAtPlayer();
        if (connecting == 0 && Player::Alive() && distance > 20.0f && isVisibleOnScreen.x > 2.0f &&
            isVisibleOnScreen.y > 2.0f && Random::RangeInt(0, 5) == 0) {
            return Move::JumpUp;
        }
        // Stands still when closing in on the player within 20 units, or during a volley.
        // InIdleOrRun also proves that the animator exists for the lines below.
        if (connecting == 1 && InIdleOrRun(at) &&
            ((walkingToThePlayer && Player::Alive() && dx < 20.0f) || shootingMotion == 1)) {
            if (!at->IsName(Anim::idle[0])) at->CrossFade(Anim::idle[0], 0.1f);
            return Move::Guard;
        }
        if (isVisibleOnScreen.x < -50.0f) {
            JumpToTheTarget(3, 1000.0f, 0.8f, 0.8f, 0.5f, 0.5f);
            return Move::CatchUpJump;
        }
        return RunFromIdle() ? Move::Run : Move::None;
    }
    // Off the floor but still in a ground clip, as after walking off without a jump: the jump clip
    // is entered at 0.9 instead of from its start.
    if (InIdleOrRun(at)) {
        currentOnTheFloorFlag = false;
        Play(Anim::jumping[0], 0.9f);
        return Move::Airborne;
    }
    return Move::None;
}

// Puts the body exactly on the floor at height 0 and removes the vertical speed, while the
// horizontal speed carries on.
void Enemy20::Landed() {
    float x = tf->position().x;
    tf->SetPosition({x, 0.0f, 0.0f});
    if (rb) rb->SetVelocity({rb->velocity().x, 0.0f});
    Play(Anim::landing[0], 0.0f);
    LandingEffects(x, Consts::Sfx::MechFootStep1, 1.0f, 1.1f);
}

// An attack clip must not be replaced by the jump clip, so an attacking spider changes only if it
// is still in the run clip. A mounted one is moved by its seat and never counts as jumping here.
void Enemy20::TookOff() {
    if ((!attackingNow || (at && at->IsName(Anim::run[0]))) && connecting != 2) Play(Anim::jumping[0], 0.0f);
}

// Searches once per physics step after a one-second delay, and gives up when it dies or when
// connecting becomes 1. After mounting, the second loop carries it along; once that ends, this
// routine does not search again.
engine::Routine Enemy20::IE_FindOtherMechSpider() {
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    for (;;) {
        int j = CheckToPossibleToTakingOtherMechSpider();
        if (j != kNone) {
            Mount(j);
            break;
        }
        if (hp <= 0.0f || connecting == 1) co_return;
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    while (hp > 0.0f && connecting == 2 && TF_Target) {
        if (CarrierGone()) {
            SetConnecting(0, "Set", kNone);
            break;
        }
        // The position is written directly each step, so speed gathered from falling must be
        // cleared or it would pull the body off the seat.
        if (rb) rb->SetVelocity({0.0f, 0.0f});
        engine::Vec3 seat = TF_Target->position();
        tf->SetPosition({seat.x, seat.y + 0.7f, 0.0f});
        // A positive x scale means facing left, so this copies the carrier's facing.
        if (TF_Parent) FaceLeft(TF_Parent->localScale().x > 0.0f);
        // The pause runs only between volleys. At a physics step of 0.02 s, a delay of 1 s takes
        // about 50 steps. The new delay is drawn before the call, so a refused volley is simply
        // tried again later.
        if (shootDelay < 0.0f) {
            shootDelay = Random::RangeFloat(0.5f, 2.0f);
            ShootingMotion();
        } else if (shootingMotion == 0) {
            shootDelay -= engine::Time::fixedDeltaTime;
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
}

void Enemy20::ShootingMotion() {
    if (shootingMotion == 1 || !Player::Alive() || isVisibleOnScreen.x < 2.0f || connecting != 2) return;
    shootingMotion = 1;
    StopCoroutine(CO_Shooting);
    CO_Shooting = StartCoroutine(IE_Shooting());
}

// Announces the volley to the carrier, then either raises a shield or fires a series of balls at
// points around the player. Both ways end by clearing the shooting flag.
engine::Routine Enemy20::IE_Shooting() {
    Send(foundCharacterArrayNumber, "SetShootingMotion", 1);
    // The list's size caps the count so that the indexes below stay inside it. Up to level 5 the
    // random range is empty and the base is 3; at level 8 it is 3 plus RangeInt(0, 3). The list
    // needs at least one entry, as slot 0 is written at once.
    shootingAmount = std::min(3 + Random::RangeInt(0, std::max(0, difficultyLevel - 5)),
                              static_cast<int>(electricShockPosList.size()));
    Player& player = Player::Get();
    engine::Transform* aim = player.TF_CenterBone ? player.TF_CenterBone : player.transform();
    electricShockPosList[0] = aim ? aim->position().xy() : tf->position().xy();
    bool shield = defenseType == DefenseType::normal &&
                  std::fabs(tf->position().x - player.transform()->position().x) < 15.0f && Random::RangeInt(0, 3) == 0;
    if (shield) {
        if (TF_CenterBone) {
            Generator::Get().SpawnObj(Consts::Obj::LightningShield, TF_CenterBone->position().xy(), {0.0f, 5.0f},
                                      TF_CenterBone);
        }
        co_await YieldInstructionCache::WaitForSeconds(0.7f);
    } else {
        for (int i = 1; i < shootingAmount; ++i) {
            // Slot 0 stays the aim point itself; the others scatter around it by up to 5 units
            // each way and are kept at least 2 units above the floor.
            engine::Vec2 q = electricShockPosList[0] + engine::Vec2{static_cast<float>(Random::RangeInt(-5, 6)),
                                                                    static_cast<float>(Random::RangeInt(-5, 6))};
            q.y = std::max(q.y, 2.0f);
            electricShockPosList[static_cast<size_t>(i)] = q;
        }
        for (int i = 0; i < shootingAmount; ++i) {
            // Skips instead of leaving, so a rider who falls off or dies passes quickly over the
            // remaining shots and still reaches the reset at the end.
            if (connecting != 2 || hp <= 0.0f) continue;
            engine::Vec2 q = electricShockPosList[static_cast<size_t>(i)];
            float power = Random::RangeFloat(0.2f * electricShockBallPower, electricShockBallPower);
            engine::Vec2 muzzle = TF_ShootingPoint ? TF_ShootingPoint->position().xy() : tf->position().xy();
            // The zone appears at the target point, while the ball starts at the muzzle and
            // carries the same point in its parameters.
            Generator::Get().SpawnObj(Consts::Obj::CustomAttackZone, q, {5.0f});
            Generator::Get().SpawnObj(
                Consts::Obj::ElectricShockBall1, muzzle,
                {12.0f, static_cast<float>(arrayNumForAllObjectsInfo), power, q.x, q.y, 100.0f, 1.0f});
            Generator::Get().SpawnObj(Consts::Obj::DustEffect1, {tf->position().x, 0.0f});
            Play(Anim::attack[1], 0.0f);
            Send(foundCharacterArrayNumber, "PlayAnimation", 0, Anim::throwing[0], {0.0f, 0.0f});
            Audio::Get().PlaySFX(Consts::Sfx::ShootingMech1, 1.0f, 1.0f, 0.0f, transform()->position().xy());
            co_await YieldInstructionCache::WaitForSeconds(0.2f);
        }
        co_await YieldInstructionCache::WaitForSeconds(0.7f);
    }
    shootingMotion = 0;
    if (connecting == 2) Send(foundCharacterArrayNumber, "SetShootingMotion", 0);
}

void Enemy20::EyeRotation() {
    Player& player = Player::Get();
    if (!TF_EyeRotator) return;
    engine::Transform* head = player.TF_Head ? player.TF_Head : player.transform();
    destAngle = Calc::FindAngleFromVelocity(head->position().xy() - TF_EyeRotator->position().xy());
    float now = TF_EyeRotator->rotation();
    // Eases towards the angle rather than snapping, taking the short way round. At a step of 0.02
    // s each call covers 0.6 of the remaining turn. A destAngle of 90 corresponds to a rotation of
    // 0.
    TF_EyeRotator->SetRotation(engine::Mathf::LerpAngle(now, destAngle - 90.0f, engine::Time::fixedDeltaTime * 30.0f));
}

engine::Routine Enemy20::IE_LED() {
    for (;;) {
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
        // Only the alpha drops to 0, for 0.05 s in each cycle of about 0.15 s.
        if (SR_LED) SR_LED->color = {ledColor.r, ledColor.g, ledColor.b, 0.0f};
        co_await YieldInstructionCache::WaitForSeconds(0.05f);
        if (SR_LED) SR_LED->color = ledColor;
    }
}

engine::Routine Enemy20::IE_EyeFlash() {
    for (;;) {
        co_await YieldInstructionCache::WaitForSeconds(Random::RangeFloat(0.1f, 1.0f));
        // Squashing the eye to a twentieth of its height for 0.1 s makes the blink.
        if (TF_Eye) TF_Eye->SetLocalScale({1.0f, 0.05f, 1.0f});
        co_await YieldInstructionCache::WaitForSeconds(0.1f);
        if (TF_Eye) TF_Eye->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}
