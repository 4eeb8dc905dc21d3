/*
 * Sets up the missile launcher boss and picks its moves. Decide chooses between the melee strike,
 * a shot of kind 0 or 1, a volley of kind 2 and the jumps. They are tied together by
 * sameAttackCount, which Attack raises and ShowMotionOfEnemy lowers: below 0 it opens the dodge
 * and closes the distant volley or jump. A hit may be answered with the fourth special motion
 * through BackJumpAttack.
 */
#include "bosses/Enemy109.hpp"

#include "characters/AnimClips.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/WeaponAbility.hpp"

using Anim = Consts::Anim;
using engine::Random;

std::string Enemy109::SpeechLine() const { return LineOf(VariousInfo::gemBoss6SpeechList); }

void Enemy109::SetClips() {
    static constexpr const char* kSlots[] = {"Figgan_SpecialMotion0", "Figgan_SpecialMotion1", "Figgan_SpecialMotion2",
                                             "Figgan_SpecialMotion3"};
    // Entry i of the motions fills slot i, so the two lists must keep the same order.
    for (int i = 0; i < 4; ++i) SetSlot(kSlots[i], AnimClips::Get().enemy109Motions, i);
    ApplySlots();
}

void Enemy109::SetUpBoss() {
    shootSkyHommingCount = 0;
    hommingMissle1MoveSpeed = 2.0f * static_cast<float>(difficultyLevel) + 15.0f;
    // Whatever the launcher's own reach.
    attackRange = {4.0f, 4.0f};
    if (SCRT_WeaponAbility && SCRT_WeaponAbility->trail) {
        // The trail's transform stands for the muzzle; without a weapon or a trail there is no
        // smoke.
        engine::Transform* muzzle = SCRT_WeaponAbility->trail->transform();
        Generator::Get().SpawnObj(Consts::Obj::SmokeEffectForAdding, muzzle->position().xy(), {0.0f, 0.0f, 2.0f},
                                  muzzle);
    }
}

const SpriteList* Enemy109::BlinkList() const { return &Sprites::Get().missileLauncherList; }

// The shorter distance holds during the third special motion only; without an animator it is 5.
float Enemy109::GroundHitAhead() const { return at && at->IsName(Anim::specialMotion[2]) ? 3.0f : 5.0f; }

AreaBoss::Move Enemy109::Decide() {
    const bool grounded = Grounded();
    const float vy = rb ? rb->velocity().y : 0.0f;
    if (Player::Alive() && !Hidden()) {
        if (grounded && PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f)) {
            // Only shots lower the count, and strikes raise it again. After a dodge has set it to
            // 1, two shots with no strike between them bring it to -1 and open the next dodge.
            if (sameAttackCount < 0 && Random::RangeInt(0, 2) == 0) {
                JumpToTheTarget(2, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f);
                sameAttackCount = 1;
                return Move::Dodge;
            }
            if (Random::RangeInt(0, 2) == 0 && BodyY() < 4.0f && vy < 1.0f) {
                // Gives 0 or 1; kind 2 is kept for the volley further down.
                ShowMotionOfEnemy(Random::RangeInt(0, 2));
                return Move::Shot;
            }
            Attack();
            return Move::Attack;
        }
        // Above 4 it shoots without the zone test and never strikes.
        if (BodyY() > 4.0f) {
            ShowMotionOfEnemy(Random::RangeInt(0, 2));
            return Move::Shot;
        }
    }
    if (!grounded) return AirborneMove();
    const float d = DistanceToPlayer();
    const float h = Reach(0.0f);
    // The near test reaches further than the far one starts: a boss between them runs.
    if ((d < h + 10.0f && PlayerAbove(2.0f)) || (d > h + 3.0f && isVisibleOnScreen.x > -2.0f && sameAttackCount >= 0)) {
        // Half of these decisions jump and half fire. A volley at count 0 leaves -1, which closes
        // the distant case until the count is back at 0, while the near case does not look at it.
        if (Random::RangeInt(0, 2) == 0) return JumpToThePlayer();
        ShowMotionOfEnemy(2);
        return Move::Volley;
    }
    return CatchUpOrRunResetting(true);
}

void Enemy109::Attack() {
    const Enemy* row = Row();
    // Stops before the count, the facing or the attack zone is touched.
    if (!row || row->hp <= 0.0f) return;
    attackingNow = true;
    ++sameAttackCount;
    LookAtThePlayer(true);
    AttackZoneController("BoxCol", 0.0f, 0.0f, 0.0f, "Default");
    WeaponStrike();
}

void Enemy109::ShowMotionOfEnemy(int kind) {
    attackingNow = true;
    motionCommander = 1;
    --sameAttackCount;
    LookAtThePlayer(true);
    AttackZoneController("CircleCol", 0.0f, 0.0f, 0.0f, "Default");
    SpecialState(kind);
}

void Enemy109::BackJumpAttack() {
    // The flag below is set only once the jump is allowed, so a refusal leaves the boss free to
    // act.
    if (!BackJumpAllowed()) return;
    attackingNow = true;
    LookAtThePlayer(true);
    Play(Anim::specialMotion[3], 0.0f);
}

void Enemy109::AfterHit(AttackInfo& /*attackInfo*/, bool /*blocked*/) {
    // A hit taken during an attack gets no reaction here, so it does not replace the attack's
    // clip.
    if (attackingNow) return;
    // On the floor with normal defence, one hit in two goes to the back jump; the others show the
    // damaged motion.
    if (defenseType == DefenseType::normal && currentOnTheFloorFlag && Random::RangeInt(0, 2) == 0) {
        // Even a refused series ends the reaction.
        BackJumpAttack();
        return;
    }
    ShowDamagedMotion(3, 0.3f);
}
