/*
 * Sets an area boss up and works out what each hit does to it. Init starts the motion loop, counts
 * the appearance, then arms, dresses and sizes the boss. Damaged passes a hit through the shield
 * step, the guard hook, the hp loss and the display, and ends in BossDeath or AfterHit. Init has
 * to come first, since it stores the registry index and sets the appearance count that the weapon
 * choice reads.
 */
#include "enemies/AreaBoss.hpp"

#include <cmath>

#include "characters/AnimClips.hpp"
#include "characters/AnimationClipOverrides.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/HPcontrollerForEnemy.hpp"
#include "characters/OnTheFloorSensor.hpp"
#include "characters/Player.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

using Anim = Consts::Anim;

namespace {

const SpriteList& HelmSprites() { return Sprites::Get().enemyHelmSpriteList; }

}  // namespace

std::string AreaBoss::AppearanceKey(int value) const {
    return gameObject()->name() + std::to_string(Calc::KindOfWeapon(value));
}

int AreaBoss::WeaponIdFor(int value) const {
    // Without this a value of 0, meaning no weapon, would turn into a real id from the second
    // appearance on.
    if (value <= 0) return 0;
    return value + GM::amountOfTypeOfWeapon * (appearedCount - 1);
}

void AreaBoss::Init(int arrayNum, int value) {
    arrayNumForAllObjectsInfo = arrayNum;
    SetEnemy(HpMultiply());
    ChangeMotionOfEnemy(0);
    // Stopping must come before the starts below: the other way round it would end the new loop,
    // and without it a second Init would leave two loops running.
    StopAllCoroutines();
    lastMove = Move::None;
    CO_Motions = StartCoroutine(Motions());
    StartBaseRoutines();

    // Must precede WeaponIdFor, which reads the count. The cap holds the weapon step at the fourth
    // appearance's.
    appearedCount = std::min(RealTimeData::CountOfAppearedBoss(AppearanceKey(value)), kMaxAppearance);
    int weaponId = WeaponIdFor(value);
    if (weaponId > 0) {
        grabingWeaponID = weaponId;
        WeaponGetOrDrop("Enemy", true, 1, weaponId, arrayNum);
    }
    // Follows the weapon step because AnimType reads the kind in hand, and puts the clip slots set
    // by ChangeMotionOfEnemy into use.
    ChangeCharacterAnimType(AnimType());

    // With no free weapon object the hand stays empty and the kind is 0: no helm then, rather
    // than reading the entry before the list.
    if (SR_Helm) {
        int helm = HelmIndex();
        const SpriteList& helms = HelmSprites();
        SR_Helm->sprite = helm >= 0 && static_cast<size_t>(helm) < helms.size() ? Sprites::At(helms, helm) : nullptr;
    }

    bodySize = VariesBodySize() && difficultyLevel >= 5 ? engine::Random::RangeFloat(1.0f, 1.2f) : 1.0f;
    characterScale = bodySize;
    bool playerOnLeft = Player::Get().transform()->position().x < tf->position().x;
    // A positive x scale faces left: at size 1.1 the scale is (1.1, 1.1) with the player on the
    // left and (-1.1, 1.1) otherwise.
    tf->SetLocalScale({playerOnLeft ? characterScale : -characterScale, characterScale, 1.0f});
    ChangeSizeHitBoxCollider(arrayNum, characterScale);
    AfterSetUp();
}

void AreaBoss::SetSlot(const char* slot, const std::vector<const engine::AnimationClip*>& list, int index) {
    // The negative test comes before the cast, which would make such an index huge. A missing
    // entry leaves the slot as it was.
    if (!animClipOverrides || index < 0 || static_cast<size_t>(index) >= list.size()) return;
    animClipOverrides->Set(slot, list[static_cast<size_t>(index)]);
}

void AreaBoss::ApplySlots() {
    if (animClipOverrides && at) animClipOverrides->ApplyTo(*at);
}

void AreaBoss::ChangeMotionOfEnemy(int num) {
    // AnimClips::instance must be set before any boss is initialised.
    const AnimClips& clips = *AnimClips::instance;
    SetSlot("Figgan_SpecialMotion0", clips.motionOfEnemy, num);
    SetSlot("Figgan_Guard0", clips.guard, 1);
    // The animation-type change of the set-up applies them.
}

void AreaBoss::Spark(int kind) {
    if (TF_CenterBone) Generator::Get().SpawnObj(kind, TF_CenterBone->position().xy());
}

void AreaBoss::HitSlowMotion(const AttackInfo& attackInfo, float powerFactor, int power) {
    // The pause grows with the hit: power 100 at a factor of 0.0002 adds 0.02 to the attack's own
    // time.
    HitStop(attackInfo.basicHitSlowMotionTime + static_cast<float>(power) * powerFactor);
}

// The base has no guard: the full power lands and blocked stays false.
int AreaBoss::GuardHit(AttackInfo& attackInfo, bool& /*blocked*/) { return attackInfo.power; }

float AreaBoss::LevelOneBonus(int power, bool /*blocked*/) const {
    if (difficultyLevel != 1) return 0.0f;
    // This comes on top of the normal loss: power 10 costs 25 hp in area 1 and 13 elsewhere. The
    // damage number still shows 10, as ShowLandedHit gets the power alone.
    return (AllAreasInfo::areaNumber == 1 ? 1.5f : 0.3f) * static_cast<float>(power);
}

bool AreaBoss::BlastAndShield(const AttackInfo& attackInfo) {
    if (attackInfo.kindOfWeapon == 1000 && rb) {
        // A blast knocks the boss back even when a shield takes the hit.
        engine::Vec2 f = attackInfo.force;
        // Halving applies beyond 20 only, so a push of 20 stays 20 while 30 becomes 15.
        if (f.x < -20.0f || f.x > 20.0f) f.x *= 0.5f;
        rb->SetVelocity(f);
        Play(Anim::damaged[0], 0.0f);
    }
    // A lightning shield takes one hit whole, with no hp lost. Damaged then drops hits for as long
    // as the state stays brokenShield.
    if (defenseType != DefenseType::lightningShield) return false;
    defenseType = DefenseType::brokenShield;
    Cam::Get().Shake(0.1f, 0.8f);
    HitSlowMotion(attackInfo, 0.0002f, attackInfo.power);
    return true;
}

void AreaBoss::ShowLandedHit(const AttackInfo& attackInfo, int power, bool sound) {
    Cam::Get().Shake(0.1f, 0.3f);
    if (power > 0) HPcontrollerForEnemy::Get().ShowHP(lastHP, hp, maxHP);
    if (sound) Audio::Get().HitSound(attackInfo.kindOfWeapon, transform()->position().xy());
    GM::Get().SpawnDamageText(tf->position().xy(), static_cast<float>(power), 1, -1);
    HitSlowMotion(attackInfo, 0.0002f, power);
}

void AreaBoss::Damaged(AttackInfo& attackInfo) {
    // A dead boss takes no more hits, so BossDeath is not started again by a late one.
    if (hp <= 0.0f) return;
    SetFreezing(attackInfo);
    if (BlastAndShield(attackInfo)) return;
    // Checked after the freeze and the blast, so a boss in a broken state loses no hp but can
    // still be frozen or pushed.
    if (defenseType == DefenseType::brokenShield || defenseType == DefenseType::brokenArmor) return;

    bool blocked = false;
    int power = GuardHit(attackInfo, blocked);
    Spark(Consts::Obj::ExplosionEffect3);
    // Saved before SetHP, because the health bar is given both the old and the new value.
    lastHP = hp;
    SetHP(hp - (static_cast<float>(power) + LevelOneBonus(power, blocked)));

    bool killed = hp <= 0.0f;
    ShowLandedHit(attackInfo, power, HitSound(blocked, killed));

    if (killed)
        BossDeath(attackInfo);
    else
        AfterHit(attackInfo, blocked);
}

void AreaBoss::AfterHit(AttackInfo& /*attackInfo*/, bool blocked) {
    // A blocked hit, or one during an attack, leaves the current clip running.
    if (!attackingNow && !blocked) ShowDamagedMotion(3, 0.3f);
}

void AreaBoss::BossDeath(AttackInfo& attackInfo) {
    // Read before the death routine drops the weapon.
    int weaponKind = GetKindOfWeaponNumber();
    // Ends a death routine already under way, so that one runs at a time.
    StopCoroutine(CO_Die);
    CO_Die = StartCoroutine(IE_Die_50(attackInfo.force, -100));
    const Enemy* row = Row();
    if (row) QuestManager::Get().FindTheQuest(row->objName, weaponKind, attackInfo);
}
