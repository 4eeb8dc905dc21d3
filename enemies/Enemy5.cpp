/*
 * Decides each tick whether an archer shoots, gets away from a close player, jumps up after him or
 * closes in, and carries out the shot and the escape. Tick tests for an attack twice, before and
 * after choosing a move, so a jump and a shot can fall in the same tick. Attack only starts the
 * clip and the attack zone; ShootArrow launches the arrow separately.
 */
#include "enemies/Enemy5.hpp"

#include <cmath>
#include <vector>

#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"

using Anim = Consts::Anim;

void Enemy5::Init(int arrayNum, int /*value*/) { SetUp(arrayNum, 1.2f, kBow, -1); }

// Straight-line distance, height included: a player 9 across and 12 up is 15 away and so outside
// kKeepAway.
float Enemy5::DistanceToPlayer() const {
    return (Player::Get().transform()->position().xy() - tf->position().xy()).magnitude();
}

CommonEnemy::Move Enemy5::Tick() {
    Move m = Move::None;
    // A true result means the tick is already spent, and m then holds the move to report.
    if (StunnedOrBusy(m)) return m;
    LookAtThePlayer(true);
    // Never from the screen edge.
    if (AttackRuleHolds(2.0f)) return StartAttack();
    if (Grounded() && Player::Alive()) {
        engine::Vec3 p = Player::Get().transform()->position();
        if (DistanceToPlayer() < kKeepAway) {
            JumpAwayToTheTarget();
            m = Move::Retreat;
        } else if (isVisibleOnScreen.x > 2.0f && std::fabs(p.x - tf->position().x) < 25.0f && p.y > 1.0f) {
            JumpToTheTarget(1, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
            m = Move::JumpUp;
        } else {
            m = CatchUpOrRun();
        }
    } else if (!Grounded()) {
        m = AirborneMove();
    }
    // Second chance to shoot, after the move. On the ground it needs more than kKeepAway between
    // the two; in the air any distance will do. The move chosen above still takes place, but the
    // attack's result is returned in its stead.
    if (isVisibleOnScreen.x > 2.0f && isVisibleOnScreen.y > 2.0f && Player::Alive() && !attackingNow &&
        std::fabs(Player::Get().transform()->position().y - tf->position().y) < 5.0f &&
        (!Grounded() || DistanceToPlayer() > kKeepAway)) {
        return StartAttack();
    }
    return m;
}

// Both jumps replace the present velocity. With the player on the right, the leap goes right over
// him and the hop goes left at 24 upwards.
void Enemy5::JumpAwayToTheTarget() {
    if (!rb) return;
    float towards = Player::Get().transform()->position().x > tf->position().x ? 1.0f : -1.0f;
    if (engine::Random::RangeInt(0, 2) == 1) {
        // Over the player's head; the stun keeps the next four ticks for the flight.
        rb->SetVelocity({towards * static_cast<float>(engine::Random::RangeInt(16, 20)),
                         static_cast<float>(engine::Random::RangeInt(15, 22))});
        freezingTime = 0.3f;
    } else {
        rb->SetVelocity({-towards * static_cast<float>(engine::Random::RangeInt(5, 8)), 24.0f});
    }
}

void Enemy5::Attack() {
    const Enemy* row = Row();
    if (!row || row->hp <= 0.0f) return;
    attackingNow = true;
    LookAtThePlayer(true);
    AttackZoneController("BoxCol", 60.0f, 0.0f, 0.0f, "Default");
    // A number beyond the clip list falls back to clip 0, and so does a negative one, which the
    // cast turns into a huge value.
    size_t n = static_cast<size_t>(currentAttackNumber) < Anim::weaponAttack.size()
                   ? static_cast<size_t>(currentAttackNumber)
                   : 0;
    Play(Anim::weaponAttack[n], 0.15f);
    SlowMotionControl(0.5f);
}

void Enemy5::ShootArrow(float angle) {
    engine::Vec3 dir = Calc::AngleToVelocity(angle);
    // A negative x scale faces right. Only the x part is mirrored, so an upward shot stays upward:
    // a direction of 0.6 and 0.8 gives 30 and 40 to the right, -30 and 40 to the left.
    bool facingRight = tf->localScale().x < 0.0f;
    float vx = (facingRight ? dir.x : -dir.x) * 50.0f;
    float vy = dir.y * 50.0f;
    engine::Vec3 p = tf->position();
    std::vector<float> data{12.0f,
                            static_cast<float>(arrayNumForAllObjectsInfo),
                            0.4f * static_cast<float>(AttackPower(1.0f, 1.5f)),
                            vx,
                            vy,
                            0.0f,
                            0.0f,
                            0.0f};
    Generator::Get().SpawnObj(Consts::Obj::Arrow1, {p.x, p.y + 2.0f}, std::span<const float>(data));
    Audio::Get().PlaySFX(Consts::Sfx::BowRelease, 1.0f, 1.0f, 0.0f, transform()->position().xy());
}
