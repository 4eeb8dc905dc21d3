/*
 * Runs the saw boss's life: set-up, melee, hits and death. AfterSetUp spawns the saw at the hand
 * and links the two, and from then on the saw's currentStatus, read through SawHeld and SawOut,
 * decides which clips Attack may use and what death does with the blade. Damaged handles a hit in
 * a fixed order of stun, push, shield and hp, and starts one of two death routines when hp runs
 * out. GrabThrowingMechSawTooth returns the boss to its saw stance.
 */
#include "enemies/Enemy64.hpp"

#include "bosses/MechSawTooth.hpp"
#include "characters/AnimClips.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/HPcontrollerForEnemy.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "weapons/WeaponAbility.hpp"

using Anim = Consts::Anim;

std::string Enemy64::AppearanceKey(int /*value*/) const { return gameObject()->name(); }

int Enemy64::WeaponIdFor(int /*value*/) const { return kHiddenWeaponID; }

void Enemy64::ChangeMotionOfEnemy(int /*num*/) {
    const AnimClips::ClipList& motions = AnimClips::Get().enemy64Motions;
    SetSlot("Figgan_SpecialMotion0", motions, 0);
    SetSlot("Figgan_SpecialMotion1", motions, 1);
    SetSlot("Figgan_SpecialMotion2", motions, 2);
}

// The link, index and throw count are reset before AreaBoss::Init, so nothing it sets up is wiped
// afterwards.
void Enemy64::Init(int arrayNum, int value) {
    // A copy's last life may have left its saw here; a refused spawn below must not find it.
    SCRT_MechSawTooth = nullptr;
    objNum = Generator::kNone;
    sameAttackCount = 0;
    AreaBoss::Init(arrayNum, value);
}

void Enemy64::AfterSetUp() {
    if (SCRT_WeaponAbility) {
        // Hides the held weapon's picture; the weapon itself stays for its range, which
        // GrabThrowingMechSawTooth reads back.
        if (SCRT_WeaponAbility->sr) SCRT_WeaponAbility->sr->sprite = nullptr;
        SCRT_WeaponAbility->attackRangeWidth = static_cast<int>(kSawRangeWidth);
        SCRT_WeaponAbility->attackRangeHeight = static_cast<int>(kSawRangeHeight);
    }
    attackRange = {kSawRangeWidth, kSawRangeHeight};

    engine::Transform* hand = TF_InHands[0];
    // Without a hand nothing is spawned and the boss lives on with no saw.
    if (hand) {
        float power = AttackPower(1.0f, 1.5f);
        float speed = 50.0f + 5.0f * static_cast<float>(appearedCount);
        objNum =
            Generator::Get().SpawnObj(Consts::Obj::MechSawTooth, hand->position().xy(),
                                      {static_cast<float>(arrayNumForAllObjectsInfo), power, speed, 0.0f, 0.0f}, hand);
    }
    if (objNum != Generator::kNone && objNum >= 0) {
        SCRT_MechSawTooth = AllObjectsInfo::SCRT_MechSawTooth[static_cast<size_t>(objNum)];
        if (SCRT_MechSawTooth) SCRT_MechSawTooth->SetMechSawTooth(this);
    }

    if (SR_Helm) SR_Helm->sprite = Sprites::At(Sprites::Get().helmSpriteList, 5);
    for (engine::SpriteRenderer* boot : SR_Boots) {
        if (boot) boot->sprite = Sprites::At(Sprites::Get().bootsSpriteList, 1);
    }
}

// Not the opposite of SawOut: with no saw both are false.
bool Enemy64::SawHeld() const { return SCRT_MechSawTooth && SCRT_MechSawTooth->currentStatus == MechSawTooth::Held; }

bool Enemy64::SawOut() const { return SCRT_MechSawTooth && SCRT_MechSawTooth->currentStatus != MechSawTooth::Held; }

void Enemy64::HitStopOfAMove() { SlowMotionControl(0.5f - 0.02f * static_cast<float>(difficultyLevel)); }

void Enemy64::Attack() {
    if (!Player::Alive()) return;
    attackingNow = true;
    const char* clip = Anim::specialMotion[0];
    // A saw that is out leaves four attack clips to choose from; held or absent, it is the one
    // special clip with a number of 0 or 1.
    if (SawOut()) {
        currentAttackNumber = engine::Random::RangeInt(0, 4);
        clip = Anim::attack[static_cast<size_t>(currentAttackNumber)];
    } else {
        currentAttackNumber = engine::Random::RangeInt(0, 2);
    }
    temp = currentAttackNumber;
    AttackZoneController("BoxCol", 0.0f, 0.0f, 0.0f, "Default");
    // A melee attack ends the run of throws.
    sameAttackCount = 0;
    Play(clip, 0.0f);
    HitStopOfAMove();
}

void Enemy64::Damaged(AttackInfo& attackInfo) {
    if (hp <= 0.0f) return;
    SetFreezing(attackInfo);
    if (attackInfo.kindOfWeapon == 1000 && rb) {
        engine::Vec2 f = attackInfo.force;
        // Sideways push above 20 is halved: 30 becomes 15, while 20 stays.
        if (f.x < -20.0f || f.x > 20.0f) f.x *= 0.5f;
        rb->SetVelocity(f);
        Play(Anim::damaged[0], 0.0f);
    }
    if (defenseType == DefenseType::lightningShield) {
        // The shield takes the whole hit: it breaks, and the return comes before any hp loss.
        defenseType = DefenseType::brokenShield;
        Cam::Get().Shake(0.1f, 0.8f);
        HitSlowMotion(attackInfo, 0.0002f, attackInfo.power);
        return;
    }
    // A broken shield or armour takes no hp here, but the hit still shows.
    bool normal = defenseType == DefenseType::normal;
    int power = attackInfo.power;
    Spark(Consts::Obj::ExplosionEffect3);
    lastHP = hp;
    // At level 1 a power of 50 costs 60 hp, while the damage text still shows 50.
    float bonus = difficultyLevel == 1 ? 0.2f * static_cast<float>(power) : 0.0f;
    SetHP(normal ? hp - (static_cast<float>(power) + bonus) : hp);
    Cam::Get().Shake(0.1f, 0.3f);
    if (power > 0) HPcontrollerForEnemy::Get().ShowHP(lastHP, hp, maxHP);
    Audio::Get().HitSound(attackInfo.kindOfWeapon, transform()->position().xy());
    GM::Get().SpawnDamageText(tf->position().xy(), static_cast<float>(power), 1, -1);
    HitSlowMotion(attackInfo, 0.0002f, power);
    if (hp > 0.0f) {
        if (!attackingNow) ShowDamagedMotion(3, 0.3f);
        return;
    }
    // A blade still in the hand is sent off at 90 before the death routine starts; one already out
    // is left alone here.
    if (SawHeld()) {
        MechSawTooth* saw = SCRT_MechSawTooth;
        saw->ShootMechSawTooth(90.0f);
        if (saw->at) saw->at->Play("MechSawToothForSpin", -1, 0.0f);
    }
    StopCoroutine(CO_Die);
    if (RealTimeData::kindOfStage == Consts::Stage::Area) {
        CO_Die = StartCoroutine(IE_Die_50(attackInfo.force, -99));
    } else {
        CO_Die = StartCoroutine(IE_Die(attackInfo.force));
    }
    const Enemy* row = Row();
    if (row) QuestManager::Get().FindTheQuest(row->objName, GetKindOfWeaponNumber(), attackInfo);
}

// Death outside the areas. The hit box and attack zone are switched off before the first wait, so
// the dying body neither takes nor deals hits while the clip runs.
engine::Routine Enemy64::IE_Die(engine::Vec2 forceVel) {
    if (RB_IKList[0]) Cam::Get().ZoomInAndOutForCharacterDie(RB_IKList[0]->transform(), 0);
    if (GO_COL_AttackZone) GO_COL_AttackZone->SetActive(false);
    HiddenLevelController::hiddenBossDie = true;
    if (COL_HitBox) COL_HitBox->SetEnabled(false);
    attackingNow = false;
    co_await YieldInstructionCache::WaitForSeconds(0.02f);
    Play(Anim::damaged[0], 1.0f);
    AttackZoneColOn(false, "BoxCol");
    Audio::Get().PlaySFX(Audio::SoundRange(Consts::Sfx::Die4, Consts::Sfx::Die8 + 1), 1.0f, 1.0f, 0.0f,
                         transform()->position().xy());
    co_await YieldInstructionCache::WaitForSeconds(0.02f);
    // The animator stops before IKDynamicOn applies the force, so the clip no longer holds the
    // pose against it.
    if (at) at->SetEnabled(false);
    IKDynamicOn(true, forceVel);
    CO_DeActive = StartCoroutine(IE_DeActive(3));
}

void Enemy64::GrabThrowingMechSawTooth() {
    ChangeCharacterAnimType(kAnimTypeSaw);
    if (SCRT_WeaponAbility) {
        attackRange = {static_cast<float>(SCRT_WeaponAbility->attackRangeWidth),
                       static_cast<float>(SCRT_WeaponAbility->attackRangeHeight)};
    } else {
        attackRange = {kSawRangeWidth, kSawRangeHeight};
    }
    Play(Anim::guard[0], 0.05f);
    // Catching the blade ends the recall, so the boss may choose its next move.
    attackingNow = false;
}
