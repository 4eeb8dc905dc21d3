/*
 * Arms a spear-throwing boss, lets the spear leave and return to the hand, and picks the death
 * that fits the stage. Whether the spear is held is read from SCRT_WeaponAbility: Throw takes the
 * weapon away once a flying copy exists, and GrabThrowingSpear puts it back and ends the attack.
 * GetTagetPos has to run before ShootThrowingSpear, which aims at the point stored there. A dying
 * boss on its hidden stage uses the same Throw without power, while deaths in an area go through
 * their own routine.
 */
#include "bosses/Enemy103.hpp"

#include <algorithm>

#include "characters/AnimClips.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/Cloak.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Generator.hpp"
#include "core/QuestManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "modes/Background.hpp"
#include "weapons/WeaponAbility.hpp"

using Anim = Consts::Anim;

namespace {

// Goes in the last argument of WeaponGetOrDrop when the spear is taken out of the hand, where
// arming passes the boss's own array number.
constexpr int kRemoveImmediately = -99;
constexpr int kNoPickup = -97;
// The Spear row of the animation types.
constexpr int kSpearAnimType = 3;

const SpriteList& HelmSprites() { return Sprites::Get().helmSpriteList; }

bool CrystalMountainShown() {
    return Background::Get().TF_CrystalMountain && Background::Get().TF_CrystalMountain->activeSelf();
}

}  // namespace

const char* Enemy103::UnlockKey() const { return Consts::File::CurrentUnlockedHelmNumber; }

std::string Enemy103::SpeechLine() const {
    const auto& lines = VariousInfo::helmBossSpeechList;
    return lines[static_cast<size_t>(engine::Random::RangeInt(0, static_cast<int>(lines.size())))];
}

// Counts 0 and 1 are not halved and give 1 and 2; from 2 on the sum is halved and rounded down, so
// 2 gives 1, 3 gives 2 and 19 gives 10.
int Enemy103::CapeIndex(int helms) { return (helms + 1) / (helms < 2 ? 1 : 2); }

float Enemy103::LoopDelay() const {
    const auto& list = VariousInfo::enemyLoopDelayList;
    return list[static_cast<size_t>(std::clamp(difficultyLevel, 0, static_cast<int>(list.size()) - 1))];
}

bool Enemy103::HoldsSpear() const { return SCRT_WeaponAbility != nullptr; }

void Enemy103::ChangeMotionOfEnemy(int num) {
    // Fills the special-motion slot with the chosen entry; SetUp does this with kThrowClip, so
    // that ShowMotionOfEnemy plays the throw.
    SetSlot("Figgan_SpecialMotion0", AnimClips::Get().motionOfEnemy, num);
    ApplySlots();
}

void Enemy103::SetUp(int /*value*/) {
    ChangeMotionOfEnemy(kThrowClip);
    // Its own count runs past the frame's cap; a damaged store must not index before the lists.
    int n = std::clamp(FileManager::GetInt(UnlockKey()), 0, kMaxHelms);
    currentUnlockedHelmNumber = n;
    // A helm adds twice as much speed as a level: level 5 with 10 helms gives 5 + 20 + 32 = 57.
    spearSpeed = static_cast<float>(difficultyLevel + 2 * n + 32);
    grabingWeaponID = kSpearID;
    WeaponGetOrDrop("Enemy", true, 1, kSpearID, arrayNumForAllObjectsInfo);
    ChangeCharacterAnimType(kSpearAnimType);
    if (SR_Helm) {
        const SpriteList& helms = HelmSprites();
        // The count may run past the sprite list, in which case the helm is left without a sprite.
        SR_Helm->sprite = static_cast<size_t>(n + 1) < helms.size() ? Sprites::At(helms, n + 1) : nullptr;
    }
    if (SCRT_Cloak) SCRT_Cloak->ChangeColor(VariousInfo::cloakInfo[static_cast<size_t>(CapeIndex(n))].C);
}

void Enemy103::AfterHit(AttackInfo& /*attackInfo*/, bool /*blocked*/) {
    // A hit during an attack neither interrupts it nor starts a counter; the damaged motion is the
    // fallback when no counter move comes.
    if (attackingNow) return;
    if (!CounterMove()) ShowDamagedMotion(3, 0.3f);
}

void Enemy103::BossDeath(AttackInfo& attackInfo) {
    // Its spear never lies on the floor for the player to take.
    if (RealTimeData::kindOfStage != Consts::Stage::Area) {
        EquipmentBoss::BossDeath(attackInfo);
        return;
    }
    // Read before the death routine starts, so the quest is told the weapon held at the moment of
    // death.
    int weaponKind = GetKindOfWeaponNumber();
    StopCoroutine(CO_Die);
    CO_Die = StartCoroutine(IE_Die_50(attackInfo.force, kNoPickup));
    const Enemy* row = Row();
    if (row) QuestManager::Get().FindTheQuest(row->objName, weaponKind, attackInfo);
}

engine::Routine Enemy103::HiddenStageDeath(engine::Vec2 force) {
    // On the crystal mountain it stands in for the gem boss and pays as one.
    if (CrystalMountainShown()) return IE_Die_104(force, kNoPickup);
    return IE_Die(force);
}

engine::Routine Enemy103::IE_Die(engine::Vec2 forceVel) {
    HiddenDeathBegins();
    co_await YieldInstructionCache::WaitForSeconds(0.02f);

    Play(Anim::damaged[0], 1.0f);
    // The spear leaves the dead hand upward; with no power it only falls back.
    if (HoldsSpear()) {
        // The y part is at least 10 and x at most 10 either way, so the vector is never zero and
        // points at least 45 degrees upward.
        engine::Vec2 d{static_cast<float>(engine::Random::RangeInt(-10, 10)),
                       static_cast<float>(engine::Random::RangeInt(10, 20))};
        Throw(d.normalized(), 0.0f);
    }
    AttackZoneColOn(false, "BoxCol");
    Audio::Get().PlaySFX(Audio::SoundRange(Consts::Sfx::Die4, Consts::Sfx::Die8 + 1), 1.0f, 1.0f, 0.0f,
                         transform()->position().xy());
    co_await YieldInstructionCache::WaitForSeconds(0.02f);

    HiddenDeathEnds(forceVel);
}

bool Enemy103::Throw(engine::Vec2 d, float power) {
    if (!SCRT_WeaponAbility || !TF_InHands[0]) return false;
    engine::Vec2 hand = TF_InHands[0]->position().xy();
    // The spear leaves the hand only once its flying copy is out: with none free the boss keeps it.
    Generator::Get().SpawnObj(Consts::Obj::ThrowingWeapon, hand,
                              {0, static_cast<float>(arrayNumForAllObjectsInfo), spearSpeed, power, d.x, d.y},
                              TF_InHands[0]);
    // Has to be read straight after the spawn, before another one can replace it.
    if (!Generator::Get().lastSpawned) return false;
    WeaponGetOrDrop("Enemy", false, 1, grabingWeaponID, kRemoveImmediately);
    // Asked after the removal, so the animation type follows what the hand holds now.
    ChangeCharacterAnimType(GetKindOfWeaponNumber());
    return true;
}

void Enemy103::ShootThrowingSpear() {
    if (!SCRT_WeaponAbility || !TF_InHands[0]) return;
    engine::Vec2 hand = TF_InHands[0]->position().xy();
    engine::Vec2 aim = targetPos + engine::Vec2{0.0f, static_cast<float>(engine::Random::RangeInt(0, 4))};
    engine::Vec2 d = aim - hand;
    // Too short a distance has no usable direction and would divide by almost zero. Otherwise only
    // the direction is kept: (3, 4) becomes (0.6, 0.8).
    d = d.magnitude() < 0.00001f ? engine::Vec2{} : d.normalized();
    // The power is read before Throw removes the weapon it comes from, and the boss turns only if
    // the spear really left.
    if (Throw(d, static_cast<float>(SCRT_WeaponAbility->attackPower))) FaceLeft(d.x < 0.0f);
}

void Enemy103::GrabThrowingSpear() {
    // A spear still in hand is removed first, so that the catch does not arm it twice.
    if (SCRT_WeaponAbility) WeaponGetOrDrop("Enemy", false, 1, grabingWeaponID, kRemoveImmediately);
    grabingWeaponID = kSpearID;
    WeaponGetOrDrop("Enemy", true, 1, kSpearID, arrayNumForAllObjectsInfo);
    ChangeCharacterAnimType(kSpearAnimType);
    if (at) at->Play(Anim::guard[0], -1, 0.05f);
    // Undoes the flag set by ShowMotionOfEnemy; while it is set, AfterHit ignores hits.
    attackingNow = false;
}

void Enemy103::GetTagetPos() {
    LookAtThePlayer(true);
    // The aim is fixed here, so a player who moves before the release is not followed. Without a
    // head transform the previous aim stays.
    if (Player::Get().TF_Head) targetPos = Player::Get().TF_Head->position().xy();
}
