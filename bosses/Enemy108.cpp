/*
 * Sets up the boss with the shield orb and chooses between jumps, strikes and dives. Decide weighs
 * the attack zone, the height and the vertical speed, then hands over to Attack or
 * ShowMechShieldSpinAttack. The two share sameAttackCount: a straight drop sets it to 1 and so
 * bars another drop until a strike or an aimed dive clears it. The orb links itself after it is
 * spawned, so each use of it here tests the pointer first.
 */
#include "bosses/Enemy108.hpp"

#include <cmath>

#include "bosses/MechShield.hpp"
#include "characters/AnimClips.hpp"
#include "characters/Player.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/VariousInfo.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/WeaponAbility.hpp"

using Anim = Consts::Anim;
using engine::Random;

std::string Enemy108::SpeechLine() const { return LineOf(VariousInfo::gemBoss5SpeechList); }

void Enemy108::SetClips() {
    const AnimClips& clips = *AnimClips::instance;
    SetSlot("Figgan_SpecialMotion0", clips.motionOfEnemy, kDiveClip);
    // Its weapon strikes are a punch and a kick.
    SetSlot("Figgan_WeaponAttackFirst0", clips.punchAndKick, 0);
    SetSlot("Figgan_WeaponAttackSecond0", clips.punchAndKick, 1);
    ApplySlots();
}

void Enemy108::SetUpBoss() {
    currentBounceCount = 0;
    mechShieldAttackMoveSpeed = 2.0f * static_cast<float>(difficultyLevel) + 70.0f;
    // Integer division: level 1 allows no rebound, level 5 allows two.
    maxBounceCount = difficultyLevel / 2;
    // Weapon 2 is held for its power and reach only.
    if (SCRT_WeaponAbility && SCRT_WeaponAbility->sr) SCRT_WeaponAbility->sr->sprite = nullptr;
    // Cleared before the spawn, because the new orb writes itself here; clearing it afterwards
    // could wipe that link.
    SCRT_MechShield = nullptr;
    if (TF_InHands[0]) {
        Generator::Get().SpawnObj(Consts::Obj::MechShield, TF_InHands[0]->position().xy(),
                                  {static_cast<float>(arrayNumForAllObjectsInfo)});
    }
}

void Enemy108::Appear() {
    GemBoss::Appear();
    OrbPlay("MechShieldRelease", 0.0f);
}

void Enemy108::OrbPlay(const char* state, float normalizedTime) {
    if (SCRT_MechShield && SCRT_MechShield->at) SCRT_MechShield->at->Play(state, -1, normalizedTime);
}

// The values 0, 1 and 2 pass: 3 of 15 at level 5, and every roll at level 17.
bool Enemy108::DiveRoll() const { return Random::RangeInt(0, 20 - difficultyLevel) <= 2; }

AreaBoss::Move Enemy108::Decide() {
    const float vy = rb ? rb->velocity().y : 0.0f;
    if (Player::Alive()) {
        if (PlayerInTheEnemyAttackZone(arrayNumForAllObjectsInfo, 0.0f, 0.0f)) {
            if (Grounded()) {
                if (isVisibleOnScreen.x > -2.0f) {
                    // On the ground with the player in the zone, four decisions in five are jumps
                    // and one is a strike.
                    if (Random::RangeInt(0, 5) != 0) return JumpToThePlayer();
                    motionCommander = 1;
                    Attack();
                    return Move::Attack;
                }
            } else if (BodyY() > 4.0f) {
                // The drop is left out once the boss falls at 1 or faster; the strike has no such
                // limit.
                if (Random::RangeInt(0, 3) == 0 && vy > -1.0f && sameAttackCount == 0) {
                    return ShowMechShieldSpinAttack("downAttack");
                }
                motionCommander = 1;
                Attack();
                return Move::Attack;
            }
        } else if (BodyY() > 4.0f && vy > -1.0f) {
            const float px = Player::Get().transform()->position().x;
            // Within 4 sideways it drops straight down. Further off, or when the last dive was a
            // drop, only the aimed dive is rolled for.
            if (std::fabs(px - tf->position().x) < 4.0f && sameAttackCount == 0) {
                return ShowMechShieldSpinAttack("downAttack");
            }
            if (DiveRoll()) return ShowMechShieldSpinAttack("towardPlayer");
        }
    }
    if (!Grounded()) return AirborneMove();
    const float d = DistanceToPlayer();
    const float reach = Reach(10.0f);
    if ((d < reach && PlayerAbove(2.0f)) || (d > reach && isVisibleOnScreen.x > 2.0f)) {
        // A jump takes 1 in 5 and the dive is rolled on what is left, about 16 in 100 at level 5.
        // Otherwise the boss does nothing this time.
        if (Random::RangeInt(0, 5) == 0) return JumpToThePlayer();
        if (DiveRoll()) return ShowMechShieldSpinAttack("onTheGround");
        return Move::None;
    }
    return CatchUpOrRunResetting(false);
}

void Enemy108::Attack() {
    attackingNow = true;
    // Never the same strike twice running: the two weapon strikes alternate, bare-handed it is
    // one of the other three.
    int strike = lastStrike_ == 0 ? 1 : 0;
    if (!SCRT_WeaponAbility) {
        strike = Random::RangeInt(0, 3);
        // Stepping over the last strike spreads three rolls over the other three of the states 0
        // to 3: after strike 1, the rolls 0, 1 and 2 become 0, 2 and 3.
        if (strike >= lastStrike_) ++strike;
    }
    lastStrike_ = strike;
    AttackZoneController("BoxCol", 0.0f, 0.0f, 0.0f, "Default");
    sameAttackCount = 0;
    if (SCRT_MechShield) SCRT_MechShield->rotationSpeed = MechShield::kFastSpin;
    if (SCRT_WeaponAbility)
        Play(Anim::weaponAttack[static_cast<size_t>(strike)], 0.0f);
    else
        Play(Anim::attack[static_cast<size_t>(strike)], 0.0f);
    SlowMotionControl(0.5f);
}
