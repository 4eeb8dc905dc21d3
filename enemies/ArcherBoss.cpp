/*
 * Decides and carries out the moves of a boss that fights with arrows. Tick first picks a movement
 * from the ground state and the player's distance, then may add a volley or a shot in the same
 * decision. Attack and AttackMultipleShoot start a clip and spawn no arrow themselves; arrows come
 * from ShootArrow and ShootMultipleArrow, which share SpawnArrow. AfterHit can start the same
 * attacks as a counter.
 */
#include "enemies/ArcherBoss.hpp"

#include <cmath>

#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

using Anim = Consts::Anim;
using engine::Random;

// The name alone is the key, so the weapon kind does not split the count as it does in AreaBoss.
std::string ArcherBoss::AppearanceKey(int /*value*/) const { return gameObject()->name(); }

// Each appearance moves one full set of weapon types up: the third takes BowId() + 2 *
// amountOfTypeOfWeapon.
int ArcherBoss::WeaponIdFor(int /*value*/) const { return BowId() + GM::amountOfTypeOfWeapon * (appearedCount - 1); }

float ArcherBoss::LevelOneBonus(int /*power*/, bool /*blocked*/) const { return 0.0f; }

// Unlike DistanceToPlayer this reads the boss's transform, so it needs no registry row.
float ArcherBoss::PlayerDistance() const {
    return (Player::Get().transform()->position().xy() - tf->position().xy()).magnitude();
}

AreaBoss::Move ArcherBoss::Tick() {
    if (freezingTime > 0.0f) {
        // A fixed 0.1 comes off per decision, not the time that really passed.
        freezingTime -= kTick;
        return Move::Stunned;
    }
    if (CheckAction("")) return Move::Busy;
    LookAtThePlayer(true);
    Move m = Move::None;
    const bool grounded = Grounded();
    engine::Vec3 me = tf->position();
    engine::Vec3 player = Player::Get().transform()->position();
    if (grounded && Player::Alive()) {
        if (PlayerDistance() < kCloseRange) {
            m = CloseRangeMove();
        } else if (JumpUpWindow() && std::fabs(player.x - me.x) < 25.0f && player.y > 1.0f) {
            JumpToTheTarget(1, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
            m = Move::JumpUp;
        } else {
            m = CatchUpOrRun();
        }
    } else if (!grounded) {
        m = AirborneMove();
    }

    // A movement above that set attackingNow, such as LeapAndVolley, ends the tick with its own
    // result. The ground state is read again below because the movement may have changed it.
    if (isVisibleOnScreen.x > 2.0f && isVisibleOnScreen.y > 2.0f && Player::Alive() && !attackingNow) {
        bool airborne = !Grounded();
        float vy = rb ? rb->velocity().y : 0.0f;
        bool areaAllows = !AirVolleyNeedsArea() || AllAreasInfo::areaNumber > 1;
        // A vertical speed above 3 means the boss is still rising. A failed roll falls through to
        // the single shot.
        if (airborne && areaAllows && PlayerDistance() < kVolleyRange && me.y > player.y && vy > 3.0f &&
            Random::RangeInt(0, 2) == 0) {
            motionCommander = 1;
            AttackMultipleShoot();
            return Move::Volley;
        }
        // The heights must lie within 5 of each other. On the ground the player must also be
        // farther than 12, while in the air any distance will do.
        if (std::fabs(player.y - me.y) < 5.0f && (airborne || PlayerDistance() > kCloseRange)) {
            motionCommander = 1;
            Attack();
            return Move::Shot;
        }
    }
    return m;
}

void ArcherBoss::Attack() {
    const Enemy* row = Row();
    // A missing row or spent hp starts no clip, though Tick still reports Shot.
    if (!row || row->hp <= 0.0f) return;
    attackingNow = true;
    LookAtThePlayer(true);
    AttackZoneController("BoxCol", 60.0f, 0.0f, 0.0f, "Default");
    // A negative number turns into a huge size_t, so this one comparison sends both -1 and a too
    // large value to clip 0.
    size_t n = static_cast<size_t>(currentAttackNumber) < Anim::weaponAttack.size()
                   ? static_cast<size_t>(currentAttackNumber)
                   : 0;
    Play(Anim::weaponAttack[n], 0.15f);
    SlowMotionControl(0.3f);
}

void ArcherBoss::AttackMultipleShoot() {
    const Enemy* row = Row();
    if (!row || row->hp <= 0.0f) return;
    attackingNow = true;
    LookAtThePlayer(true);
    AttackZoneController("CircleCol", -7.0f, 0.0f, 0.0f, "Default");
    // Later levels skip more of the wind-up.
    Play(Anim::specialMotion[0], static_cast<float>(difficultyLevel) * 0.01f);
}

void ArcherBoss::JumpAwayToTheTarget() {
    if (!rb) return;
    float towards = Player::Get().transform()->position().x > tf->position().x ? 1.0f : -1.0f;
    // With a side margin below 4 the boss leaps toward the player without a roll; elsewhere it is
    // an even chance between leap and hop.
    if (isVisibleOnScreen.x < 4.0f || Random::RangeInt(0, 2) == 0) {
        rb->SetVelocity(
            {towards * static_cast<float>(Random::RangeInt(16, 20)), static_cast<float>(Random::RangeInt(15, 22))});
        // The leap alone sets the pause; after a hop back the next tick decides at once.
        freezingTime = kLeapPause;
    } else {
        rb->SetVelocity({-towards * static_cast<float>(Random::RangeInt(5, 8)), 24.0f});
    }
}

// The leap's pause does not hold the volley back, because AttackMultipleShoot does not look at
// freezingTime. Without a rigidbody the jump is skipped and the volley still starts.
void ArcherBoss::LeapAndVolley() {
    JumpAwayToTheTarget();
    motionCommander = 1;
    AttackMultipleShoot();
}

void ArcherBoss::SpawnArrow(float angle, float power) {
    engine::Vec3 d = Calc::AngleToVelocity(angle);
    bool facingLeft = tf->localScale().x > 0.0f;
    float speed = ArrowSpeed();
    // A positive x scale means facing left, so just the x part is mirrored: d of (0.8, 0.6) at
    // speed 30 flies at (-24, 18) to the left and (24, 18) to the right.
    float vx = (facingLeft ? -d.x : d.x) * speed;
    engine::Vec3 p = tf->position();
    // The values are told apart by their place in the list: the boss's registry index is second,
    // then power, x speed and y speed. The arrow starts 2 above the boss's transform.
    Generator::Get().SpawnObj(Consts::Obj::Arrow1, {p.x, p.y + 2.0f},
                              {12.0f, static_cast<float>(arrayNumForAllObjectsInfo), power, vx, d.y * speed, 0, 0, 0});
}

void ArcherBoss::ShootArrow(float angle) {
    SpawnArrow(angle, SingleArrowPower() * static_cast<float>(AttackPower(1.0f, 1.5f)));
    Audio::Get().PlaySFX(Consts::Sfx::BowRelease, 1.0f, 1.0f, 0.0f, transform()->position().xy());
}

void ArcherBoss::ShootMultipleArrow(float angle) {
    // Each arrow rolls its own critical factor.
    for (float a : VolleyAngles(angle)) SpawnArrow(a, VolleyArrowPower() * static_cast<float>(AttackPower(1.0f, 1.5f)));
    // One release sound serves the whole volley.
    Audio::Get().PlaySFX(Consts::Sfx::BowRelease, 1.0f, 1.0f, 0.0f, transform()->position().xy());
}

void ArcherBoss::AfterHit(AttackInfo& /*attackInfo*/, bool /*blocked*/) {
    // Counters need a grounded, idle, unfrozen boss outside area 1. With the player close and odds
    // of 4, the close counter comes in 1 of 3 hits and the shot in 2/3 * 1/4, or 1 of 6.
    if (AllAreasInfo::areaNumber > 1 && Grounded() && !attackingNow && freezingTime <= 0.0f) {
        if (DistanceToPlayer() < kVolleyRange && Random::RangeInt(0, 3) == 0) {
            CloseCounter();
            return;
        }
        if (Random::RangeInt(0, CounterShotOdds()) == 0) {
            motionCommander = 1;
            Attack();
            return;
        }
    }
    // A running attack is not cut short by the damaged motion.
    if (!attackingNow) ShowDamagedMotion(3, 0.3f);
}
