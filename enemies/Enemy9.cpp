/*
 * Runs a grunt whose behaviour depends on whether it holds a shield. Init spawns the shield in its
 * hand; while SCRT_Armor1 is set, Tick raises a guard near the player and Damaged passes hits to
 * Block instead of taking health. Once Block wears the shield out it clears the pointer, and from
 * then on the same methods attack and lose health. The last hit starts IE_Die, which switches the
 * grunt off in steps.
 */
#include "enemies/Enemy9.hpp"

#include <cmath>

#include "characters/AnimClips.hpp"
#include "characters/AnimationClipOverrides.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/RealTimeData.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/Armor1.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/None.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/ComboText.hpp"

using Anim = Consts::Anim;
using engine::Random;

void Enemy9::Init(int arrayNum, int kind) {
    kindOfShield = kind;
    // A refused spawn below must not leave the last life's shield here.
    SCRT_Armor1 = nullptr;
    objNum = engine::kNone;
    SetUp(arrayNum, 1.2f, -1, -1);
    attackRange = {static_cast<float>(basicAttackRangeWidth), static_cast<float>(basicAttackRangeHeight)};
    // The shield is attached to the first hand, so without that transform none is spawned and the
    // grunt starts unarmed.
    if (TF_InHands[0]) {
        objNum = Generator::Get().SpawnObj(Consts::Obj::Armor1, TF_InHands[0]->position().xy(),
                                           {static_cast<float>(arrayNum), static_cast<float>(kind)}, TF_InHands[0]);
    }
    // objNum is kNone, a negative number, when no shield came, so the range test also covers a
    // refused spawn.
    if (objNum >= 0 && objNum < static_cast<int>(AllObjectsInfo::SCRT_Armor1.size())) {
        SCRT_Armor1 = AllObjectsInfo::SCRT_Armor1[static_cast<size_t>(objNum)];
    }
    ChangeCharacterAnimType(1);
    ChangeMotionOfEnemy();
}

// Puts the third guard clip into the slot used for the guard stance. With a shorter clip list the
// slot keeps what it had.
void Enemy9::ChangeMotionOfEnemy() {
    if (!animClipOverrides || !at) return;
    const AnimClips::ClipList& guard = AnimClips::Get().guard;
    if (guard.size() > 2) animClipOverrides->Set("Figgan_SpecialMotion0", guard[2]);
    animClipOverrides->ApplyTo(*at);
}

// Only horizontal distance counts and the edges are excluded: a player 9 units away is within
// guard at any height, one exactly 10 away is not.
bool Enemy9::PlayerWithinGuard() const {
    float px = Player::Get().transform()->position().x, x = tf->position().x;
    return px > x - kGuardDistance && px < x + kGuardDistance;
}

CommonEnemy::Move Enemy9::Tick() {
    if (freezingTime > 0.0f) {
        freezingTime -= kTick;
        return Move::Stunned;
    }
    Move m = Move::None;
    // The guard drops when the player is far, also while busy.
    if (SCRT_Armor1 && at && !PlayerWithinGuard() && at->IsName(Anim::specialMotion[0]) &&
        at->GetCurrentAnimatorStateInfo().normalizedTime < 0.8f) {
        // Skips to 0.85 so the last part of the clip plays out. As that is past the 0.8 limit
        // above, the skip does not repeat on the next tick.
        at->Play(Anim::specialMotion[0], -1, 0.85f);
        m = Move::LowerGuard;
    }
    if (CheckAction("damaged")) return m == Move::None ? Move::Busy : m;
    LookAtThePlayer(true);
    // A grunt with a shield does not attack at all; the attack rule is reached only once the
    // shield is gone.
    if (SCRT_Armor1) {
        if (PlayerWithinGuard() && Player::Alive() && Grounded() && isVisibleOnScreen.x > 2.0f) {
            Play(Anim::specialMotion[0], 0.0f);
            return Move::Guard;
        }
    } else if (AttackRuleHolds(2.0f)) {
        return StartAttack();
    }
    if (!Grounded()) return AirborneMove();
    if (Player::Alive() && JumpAtPlayerHolds()) return JumpAtPlayer();
    return CatchUpOrRun();
}

// Takes a hit through layers in order: a dead grunt ignores it, a lightning shield absorbs one hit
// and becomes broken, a broken shield or armour state lets no damage through, a held shield
// blocks, and only then is health lost.
void Enemy9::Damaged(AttackInfo& attackInfo) {
    if (hp <= 0.0f) return;
    SetFreezing(attackInfo);
    SlowMotionControl(0.0f);
    float hitTime = attackInfo.basicHitSlowMotionTime;
    float power = static_cast<float>(attackInfo.power);
    if (defenseType == DefenseType::lightningShield) {
        if (rb) rb->SetVelocity(attackInfo.force * 0.5f);
        defenseType = DefenseType::brokenShield;
        Cam::Get().Shake(0.1f, 0.8f);
        // The pause grows with power: 100 adds 0.02 seconds here, while a blocked hit adds half as
        // much.
        HitStop(hitTime + power * 0.0002f);
        attackingNow = false;
        Play(Anim::damaged[0], 0.5f);
        return;
    }
    if (defenseType == DefenseType::brokenShield || defenseType == DefenseType::brokenArmor) return;
    if (SCRT_Armor1) {
        Block(attackInfo, hitTime + power * 0.0001f);
        return;
    }
    HideAttackZone();
    if (TF_CenterBone) {
        Generator::Get().SpawnObj(Consts::Obj::ExplosionEffect3, TF_CenterBone->position().xy());
    }
    SetFreezing(attackInfo);
    SetHP(hp - power);
    Cam::Get().Shake(0.1f, 0.3f);
    Audio::Get().HitSound(attackInfo.kindOfWeapon, transform()->position().xy());
    FaceLeft(tf->position().x > Player::Get().transform()->position().x);
    GM::Get().SpawnDamageText(tf->position().xy(), power, 1, -1);
    if (hp <= 0.0f) {
        HitStop(hitTime + power * 0.0002f);
        // The health test at the top keeps later hits from getting here again, and the stop makes
        // sure only one death routine runs.
        StopCoroutine(CO_Die);
        CO_Die = StartCoroutine(IE_Die(attackInfo.force));
        return;
    }
    // Unlike the other grunts it is not knocked back.
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    Play(Anim::damaged[0], 0.0f);
}

// Needs SCRT_Armor1 to be set, as it is used without a test; Damaged calls this only in that case.
void Enemy9::Block(AttackInfo& attackInfo, float slowMotion) {
    LookAtThePlayer(true);
    Play(Anim::guard[0], 0.0f);
    engine::Vec2 f = attackInfo.force;
    // Strong pushes are halved and weak ones kept: 30 becomes 15, while 18 stays 18.
    if (rb) rb->SetVelocity({f.x < -20.0f || f.x > 20.0f ? f.x * 0.5f : f.x, f.y});
    if (TF_InHands[1]) {
        engine::Vec2 at = TF_InHands[1]->position().xy() +
                          engine::Vec2{Random::RangeFloat(-2.0f, 2.0f), Random::RangeFloat(-0.5f, 3.0f)};
        Generator::Get().SpawnObj(Consts::Obj::SparkEffect2, at);
        Generator::Get().SpawnObj(Consts::Obj::SparkEffect3, at);
    }
    Audio::Get().PlaySFX(Consts::Sfx::ShieldHit, 0.9f, 1.1f, 0.0f, transform()->position().xy());
    HitStop(slowMotion);
    // In the tutorial the shield takes no wear, so it cannot break there.
    if (RealTimeData::kindOfStage != Consts::Stage::Tutorial) {
        SCRT_Armor1->defencePower -= static_cast<float>(attackInfo.power);
    }
    // The shield breaks only below zero: with 50 left, two hits of 25 bring it to 0 and it still
    // holds, and the next one breaks it.
    if (SCRT_Armor1->defencePower < 0.0f) {
        SCRT_Armor1->Drop();
        SCRT_Armor1 = nullptr;
        SCRT_WeaponAbility = nullptr;
        // The animation type goes back to 0 together with the cleared pointers, so the next Tick
        // treats the grunt as unarmed.
        ChangeCharacterAnimType(0);
    }
}

engine::Routine Enemy9::IE_Die(engine::Vec2 forceVel) {
    constexpr float kStep = 0.02f;
    // The attack zone and hit box go off before the first wait, so the dying grunt neither deals
    // nor takes hits during the pauses.
    if (GO_COL_AttackZone) GO_COL_AttackZone->SetActive(false);
    if (COL_HitBox) COL_HitBox->SetEnabled(false);
    attackingNow = false;
    co_await YieldInstructionCache::WaitForSeconds(kStep);
    Play(Anim::damaged[0], 1.0f);
    AttackZoneColOn(false, "BoxCol");
    // Shield bearers score but count for no quest.
    ComboText::Get().AddScore(AllAreasInfo::areaNumber * 100);
    Audio::Get().PlaySFX(Audio::SoundRange(Consts::Sfx::Die1, Consts::Sfx::Die3 + 1), 1.0f, 1.0f, 0.0f,
                         transform()->position().xy());
    co_await YieldInstructionCache::WaitForSeconds(kStep);
    // The animator is switched off before IKDynamicOn receives the hit's force, so clips no longer
    // set the pose.
    if (at) at->SetEnabled(false);
    IKDynamicOn(true, forceVel);
    CO_DeActive = StartCoroutine(IE_DeActive(3));
}
