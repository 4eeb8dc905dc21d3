/*
 * Sets up the plasma rifle boss and picks its moves. Decide goes by the ground test, the attack
 * zone and the body's height. Attack and ShowMotionOfEnemy each take one off sameAttackCount, and
 * Decide reads that count to open a dodge and to hold back a distant jump. AfterHit keeps a count
 * of its own, which opens the back jump.
 */
#include "bosses/Enemy107.hpp"

#include <cmath>

#include "characters/AnimClips.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/VariousInfo.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"

using Anim = Consts::Anim;
using engine::Random;

std::string Enemy107::SpeechLine() const { return LineOf(VariousInfo::gemBoss4SpeechList); }

void Enemy107::SetClips() {
    SetSlot("Figgan_SpecialMotion0", AnimClips::Get().motionOfEnemy, kSpecialClip);
    ApplySlots();
}

void Enemy107::SetUpBoss() {
    backJumpAttackCount = 0;
    plasmaPulseMoveSpeed = 2.0f * static_cast<float>(difficultyLevel) + 25.0f;
}

const SpriteList* Enemy107::BlinkList() const { return &Sprites::Get().plasmaPulseRifleList; }

AreaBoss::Move Enemy107::Decide() {
    const bool grounded = Grounded();
    const float vy = rb ? rb->velocity().y : 0.0f;
    if (Player::Alive() && !Hidden()) {
        if (grounded && PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f)) {
            // A dodge sets the count to 1, so two attacks (1, 0, -1) open the next one.
            if (sameAttackCount < 0 && Random::RangeInt(0, 2) == 0) {
                JumpToTheTarget(2, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
                sameAttackCount = 1;
                return Move::Dodge;
            }
            // The special is rolled after the dodge: its chance is 1 in 2, but only 1 in 4 while
            // the count is below 0. The rifle strike takes the rest.
            if (Random::RangeInt(0, 2) == 0 && BodyY() < 4.0f && vy < 1.0f) {
                ShowMotionOfEnemy(0);
                return Move::Special;
            }
            Attack();
            return Move::Attack;
        }
        // Up here it strikes without the zone test; lower in the air it falls through to
        // AirborneMove.
        if (BodyY() > 4.0f) {
            Attack();
            return Move::Attack;
        }
    }
    if (!grounded) return AirborneMove();
    const float d = DistanceToPlayer();
    const float reach = Reach(10.0f);
    // A jump that was refused is passed on as None, so that no CloseJump is reported for it.
    if (d < reach && PlayerAbove(2.0f)) return JumpToThePlayer() == Move::None ? Move::None : Move::CloseJump;
    // Right after an attack (the counter below 0) it does not go for a distant player.
    if (d > reach && isVisibleOnScreen.x > -2.0f && sameAttackCount >= 0) return JumpToThePlayer();
    return CatchUpOrRunResetting(true);
}

void Enemy107::Attack() {
    const Enemy* row = Row();
    if (!row || row->hp <= 0.0f) return;
    motionCommander = 1;
    --sameAttackCount;
    AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
    WeaponStrike();
}

void Enemy107::ShowMotionOfEnemy(int kind) {
    attackingNow = true;
    --sameAttackCount;
    AttackZoneController("BoxCol", 0.0f, 0.0f, 0.0f, "Default");
    SpecialState(kind);
}

void Enemy107::BackJumpAttack() {
    if (!BackJumpAllowed()) return;
    attackingNow = true;
    // Cleared only after the refusal test: a refused back jump keeps the count, and the next near
    // hit may try again.
    backJumpAttackCount = 0;
    const float px = Player::Get().transform()->position().x;
    if (rb) rb->SetVelocity({tf->position().x > px ? 10.0f : -10.0f, 20.0f});
    Play(Anim::throwing[0], 0.0f);
}

void Enemy107::AfterHit(AttackInfo& /*attackInfo*/, bool /*blocked*/) {
    const float px = Player::Get().transform()->position().x;
    if (defenseType == DefenseType::normal && std::fabs(px - tf->position().x) < 12.0f && BodyY() < 8.0f) {
        // Two near hits bring the count to 2, so the third is the first that can set off the back
        // jump. A failed roll still counts the hit.
        if (backJumpAttackCount > 1 && Random::RangeInt(0, 2) == 0 && currentOnTheFloorFlag) {
            // Even a refused back jump ends the reaction.
            BackJumpAttack();
            return;
        }
        ++backJumpAttackCount;
    }
    if (!attackingNow) ShowDamagedMotion(3, 0.3f);
}
