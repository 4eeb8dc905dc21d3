/*
 * Prepares the rider for a new life, carries it on the spider's back and answers hits. Init starts
 * the entrance and decision loop, which launches IE_Taking once CanTakeTheBigMechSpider reports a
 * fall close to the waiting spider. The spider's connectStatus is the state they share: it ends
 * the ride, sets the tick length, reduces damage and decides whether a hit may stun. Damaged gets
 * the loss from DamageFor and starts a death routine when hp runs out.
 */
#include "bosses/Enemy110.hpp"

#include <algorithm>
#include <cmath>

#include "characters/AnimClips.hpp"
#include "characters/AnimationClipOverrides.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/HPcontrollerForEnemy.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "enemies/Enemy21.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/ComboText.hpp"

using Anim = Consts::Anim;

// Clears the state of the previous life before any routine starts. StopAllCoroutines has to come
// before the StartCoroutine calls, or it would end the new loop as well; it also ends a ride left
// over from the last life.
void Enemy110::Init(int arrayNum, int weaponID) {
    arrayNumForAllObjectsInfo = arrayNum;
    // A new life waits for a spider of its own.
    SCRT_BigMechSpider = nullptr;
    look = LookAt::ToPlayer;
    totalAttackPower = 0.0f;
    entranceDone = false;
    lastMove = Move::None;
    SetEnemy(1.15f);
    ChangeMotionOfEnemy(kMotionClip);
    StopAllCoroutines();
    // Motions begins by waiting for a fixed step, so the rest of Init is done before the entrance
    // acts.
    CO_Motions = StartCoroutine(Motions());
    StartBaseRoutines();
    grabingWeaponID = weaponID;
    runningSpeed = difficultyLevel < 2 ? 20 : 25;
    WeaponGetOrDrop("Enemy", true, 0, weaponID, arrayNum);
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
    // IE_Taking switches the sensor off for the ride, so a life that ended aboard would otherwise
    // leave it off.
    if (SCRT_OnTheFloorSensor) SCRT_OnTheFloorSensor->ActiveSwitch(true);
    if (SR_Helm) SR_Helm->sprite = engine::SpriteLibrary::Find("rider_helm");
    // Damaged takes hp only in DefenseType::normal, which Motions sets at the end of the entrance.
    defenseType = DefenseType::justNoDamage;
}

void Enemy110::ChangeMotionOfEnemy(int num) {
    if (!animClipOverrides || !at) return;
    const AnimClips::ClipList& list = AnimClips::Get().motionOfEnemy;
    // The rider never plays its special slot; a list without the entry leaves the slot as it is.
    if (num < 0 || static_cast<size_t>(num) >= list.size()) return;
    animClipOverrides->Set("Figgan_SpecialMotion0", list[static_cast<size_t>(num)]);
    animClipOverrides->ApplyTo(*at);
}

// Levels outside the list use its nearest end: -1 reads entry 0, and level 9 with five entries
// reads entry 4. The list needs at least one entry.
float Enemy110::LoopDelay() const {
    const auto& list = VariousInfo::enemyLoopDelayList;
    return list[static_cast<size_t>(std::clamp(difficultyLevel, 0, static_cast<int>(list.size()) - 1))];
}

// The mount is tested once per tick and the rider falls through the catch box quickly, so the
// short tick keeps it from dropping past the spider between two tests.
float Enemy110::TickLength() const {
    return SCRT_BigMechSpider && SCRT_BigMechSpider->connectStatus == BigMechSpiderStatus::Empty ? 0.1f : LoopDelay();
}

bool Enemy110::CheckConnection(int num) const {
    if (!SCRT_BigMechSpider) {
        engine::Log::Warning("null");
        return false;
    }
    return SCRT_BigMechSpider->connectStatus == num;
}

// A rider without a sensor counts as airborne.
bool Enemy110::Grounded() const { return SCRT_OnTheFloorSensor && SCRT_OnTheFloorSensor->onTheFloorFlag; }

// The rider must be off the floor and moving down, so the rising half of its jump does not mount.
// Both distances are strict: 4 across and 2 up or down is a catch, 4 across and 3 up or down is
// not.
bool Enemy110::CanTakeTheBigMechSpider() const {
    if (!SCRT_BigMechSpider || SCRT_BigMechSpider->connectStatus != BigMechSpiderStatus::Empty) return false;
    if (!rb || rb->velocity().y >= 0.0f || Grounded()) return false;
    const engine::Vec3 own = tf->position(), spider = SCRT_BigMechSpider->transform()->position();
    return std::fabs(own.x - spider.x) < 5.0f && std::fabs(own.y - spider.y) < 3.0f;
}

void Enemy110::ShadowShown(bool on) {
    if (TF_IMG_Shadow) TF_IMG_Shadow->gameObject()->SetActive(on);
}

// Holds the rider on the seat until code outside this routine changes connectStatus, then throws
// it off and gives the floor sensor back its work.
engine::Routine Enemy110::IE_Taking() {
    Enemy21* spider = SCRT_BigMechSpider;
    if (!spider) co_return;
    // Set first, because CanTakeTheBigMechSpider accepts only Empty; the next tick then cannot
    // start a second ride.
    spider->connectStatus = BigMechSpiderStatus::Carrying;
    if (SCRT_OnTheFloorSensor) {
        SCRT_OnTheFloorSensor->ActiveSwitch(false);
        // With the sensor off nothing here would refresh the flag, so it is forced to true and the
        // seated rider counts as grounded.
        SCRT_OnTheFloorSensor->onTheFloorFlag = true;
    }
    currentOnTheFloorFlag = true;
    ShadowShown(false);
    look = LookAt::WithBigMechSpider;
    Look();
    ChangeCharacterAnimType(kRidingAnimType);
    Play(Anim::landing[0], 0.0f);
    spider->ShowAnimation("ShootingMotion");
    // Only the spider's status ends the ride: a rider that dies aboard stays seated until parked.
    while (spider->connectStatus == BigMechSpiderStatus::Carrying) {
        // Zeroed every fixed step so that no fall speed builds up while the position is copied
        // from the bone.
        if (rb) rb->SetVelocity({0.0f, 0.0f});
        if (spider->TF_CenterBone) {
            const engine::Vec3 seat = spider->TF_CenterBone->position();
            tf->SetPosition({seat.x, seat.y + 0.7f, 0.0f});
        }
        co_await YieldInstructionCache::WaitForFixedUpdate;
    }
    look = LookAt::ToPlayer;
    // Always off toward +x, whichever way it faces.
    if (rb) rb->SetVelocity({10.0f, static_cast<float>(engine::Random::RangeInt(15, 20))});
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
    Play(Anim::jumping[0], 0.0f);
    if (SCRT_OnTheFloorSensor) {
        SCRT_OnTheFloorSensor->ActiveSwitch(true);
        // Marks the rider as airborne for the leap until the sensor finds the floor again.
        SCRT_OnTheFloorSensor->onTheFloorFlag = false;
    }
    currentOnTheFloorFlag = false;
    ShadowShown(true);
}

// The bonus shrinks with the level and is gone from level 5, and stages other than the hidden one
// add the plain power once more. Power 100 at level 2 gives 160 in the hidden stage and 260
// elsewhere, or 208 elsewhere while carried.
float Enemy110::DamageFor(int power) const {
    static constexpr float kLowLevelBonus[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
    const float b = difficultyLevel >= 0 && difficultyLevel < 5 ? kLowLevelBonus[difficultyLevel] : 0.0f;
    float t = static_cast<float>(power) * (1.0f + b);
    if (RealTimeData::kindOfStage != Consts::Stage::HiddenBoss) t += static_cast<float>(power);
    if (SCRT_BigMechSpider && SCRT_BigMechSpider->connectStatus == BigMechSpiderStatus::Carrying) t *= 0.8f;
    return t;
}

void Enemy110::Damaged(AttackInfo& attackInfo) {
    // Later hits on a dead rider stop here, so they cannot restart the death or report to the
    // quests again.
    if (hp <= 0.0f) return;
    // A hit landing after the player died must not win the stage for him; the record is the
    // attacker's and stays as it is.
    const int power = Player::Alive() ? attackInfo.power : 0;
    // A rider whose spider still stands is never stunned.
    if (SCRT_BigMechSpider && SCRT_BigMechSpider->connectStatus == BigMechSpiderStatus::Broken) SetFreezing(attackInfo);
    const float slowMotion = attackInfo.basicHitSlowMotionTime + static_cast<float>(power) * 0.0002f;
    if (defenseType == DefenseType::lightningShield) {
        // The shield absorbs one hit whole: no hp is taken, and neither the combo nor the damage
        // text is reached.
        defenseType = DefenseType::brokenShield;
        Cam::Get().Shake(0.1f, 0.8f);
        HitStop(slowMotion);
        return;
    }
    if (TF_CenterBone) {
        Generator::Get().SpawnObj(Consts::Obj::ExplosionEffect3, TF_CenterBone->position().xy());
    }
    lastHP = hp;
    // Written only when the hit can cost hp; otherwise it keeps the value of the last hit that
    // did.
    if (defenseType == DefenseType::normal) totalAttackPower = DamageFor(power);
    SetHP(defenseType == DefenseType::normal ? hp - totalAttackPower : hp);
    Cam::Get().Shake(0.1f, 0.3f);
    if (power > 0) HPcontrollerForEnemy::Get().ShowHP(lastHP, hp, maxHP);
    Audio::Get().HitSound(attackInfo.kindOfWeapon, transform()->position().xy());
    ComboText::Get().AddCombo();
    // The text shows the real change in hp, so a hit that the defence stopped shows 0.
    GM::Get().SpawnDamageText(tf->position().xy(), lastHP - hp, 1, -1);
    HitStop(slowMotion);
    if (hp <= 0.0f) {
        StopCoroutine(CO_Die);
        CO_Die = StartCoroutine(RealTimeData::kindOfStage == Consts::Stage::Area ? IE_Die_50(attackInfo.force, -97)
                                                                                 : IE_Die_104(attackInfo.force, -97));
        if (const Enemy* row = Row(); row) {
            QuestManager::Get().FindTheQuest(row->objName, GetKindOfWeaponNumber(), attackInfo);
        }
        return;
    }
    // A rider in the middle of an attack does not flinch, so the hit leaves its strike running.
    if (!attackingNow) ShowDamagedMotion(3, 0.3f);
}
