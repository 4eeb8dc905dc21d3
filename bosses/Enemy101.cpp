/*
 * Prepares a ground boss and handles its hits, its death and its blast wave. SetUp works from two
 * saved counts: unlockedCount sets the size, the bracers and the spin speed, while the cape count
 * picks the number of blasts. The characterScale it stores is used again for the hit box and for
 * the height of the wave. A positive x scale means facing left throughout.
 */
#include "bosses/Enemy101.hpp"

#include <algorithm>

#include "characters/AnimClips.hpp"
#include "characters/AttackInfo.hpp"
#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Generator.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"

using Anim = Consts::Anim;

namespace {

constexpr int kGorillaAnimType = 20;

const SpriteList& BracersSprites() { return Sprites::Get().bracersSpriteList; }

// Reads a table with the index held inside it: in a list of 5, index 9 gives the last entry and -1
// the first. The list must have at least one entry.
template <typename List>
auto Clamped(const List& list, int i) {
    return list[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

const char* Enemy101::UnlockKey() const { return Consts::File::CurrentUnlockedBracersNumber; }

std::string Enemy101::SpeechLine() const {
    const auto& lines = VariousInfo::bracersBossSpeechList;
    // The line is drawn at random and does not depend on the count; the upper bound is exclusive,
    // so the size itself is a valid limit.
    return lines[static_cast<size_t>(engine::Random::RangeInt(0, static_cast<int>(lines.size())))];
}

float Enemy101::LoopDelay() const { return Clamped(VariousInfo::enemyLoopDelayList, difficultyLevel); }

// Three bracers give 2.0 and eight reach the cap of 2.5, where it stays for higher counts.
float Enemy101::ScaleFor(int bracers) { return std::min(1.7f + 0.1f * static_cast<float>(bracers), kMaxScale); }

void Enemy101::ChangeMotionOfEnemy(int /*num*/) {
    const AnimClips& clips = *AnimClips::instance;
    SetSlot("Figgan_Damaged0", clips.damaged, 1);
    SetSlot("Figgan_FrontPunchL0", clips.punchAndKick, 4);
    SetSlot("Figgan_FrontPunchR0", clips.punchAndKick, 5);
    SetSlot("Figgan_SpecialMotion0", clips.enemy101Motions, 0);
    ApplySlots();
}

void Enemy101::SetUp(int weaponID) {
    grabingWeaponID = weaponID;
    // Kind 0 makes no weapon: the gorilla fights with its fists.
    WeaponGetOrDrop("Enemy", true, 0, weaponID, arrayNumForAllObjectsInfo);
    ChangeCharacterAnimType(kGorillaAnimType);
    ChangeMotionOfEnemy(0);
    energyBlastShootingAmount =
        Clamped(VariousInfo::energyBlastShootAmountList, FileManager::GetInt(Consts::File::CurrentUnlockedCloakNumber));
    const int n = unlockedCount;
    currentUnlockedBracersNumber = n;
    const SpriteList& bracers = BracersSprites();
    // It wears the next bracers after the current count. With 12 pictures, count 10 shows picture
    // 11, and count 11 has no next one, so the sprite is cleared.
    for (engine::SpriteRenderer* sr : SR_Bracers)
        if (sr) sr->sprite = static_cast<size_t>(n + 1) < bracers.size() ? Sprites::At(bracers, n + 1) : nullptr;
    if (rb) {
        rb->SetGravityScale(characterGravity);
        rb->SetVelocity({0.0f, 0.0f});
    }
    // The count stops adding at 10: level 10 with 12 bracers gives 10 * 10 * 0.5 + 50 = 100. A
    // zero in either leaves the base of 50. LandingBounces reads this value, so a faster spin also
    // lasts for more ricochets.
    spinAttackSpeed = static_cast<float>(difficultyLevel * std::min(n, 10)) * 0.5f + 50.0f;
    groundHitCount = 0;
    bounceCount = 0;
    characterScale = ScaleFor(n);
    bool playerOnLeft = PlayerPos().x < tf->position().x;
    tf->SetLocalScale({playerOnLeft ? characterScale : -characterScale, characterScale, 1.0f});
    // The hit box is kept smaller than the body: a scale of 2.0 gives 1.6.
    ChangeSizeHitBoxCollider(arrayNumForAllObjectsInfo, characterScale * 0.8f);
}

void Enemy101::Appear() {
    FaceLeft(PlayerPos().x < tf->position().x);
    tf->SetPosition({PlayerPos().x + 12.0f, 0.0f, 0.0f});
}

// It stands on the ground: the placement is all the entrance needs.
void Enemy101::MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) {
    LookAtTheTarget(touchedPos, targetPos);
    tf->SetPosition({touchedPos.x, 0.0f, 0.0f});
}

engine::Vec2 Enemy101::SparkPoint() const { return tf->position().xy() + engine::Vec2{0.0f, 2.0f}; }

// An idle gorilla more than 6 units from the player answers half of the hits by running instead of
// flinching. Otherwise it flinches, unless it is attacking or already running, so hits do not
// interrupt either of those.
void Enemy101::AfterHit(AttackInfo& /*attackInfo*/, bool /*blocked*/) {
    if (at && at->IsName(Anim::idle[0]) && Player::Alive() && DistanceToPlayer() > 6.0f) {
        if (engine::Random::RangeInt(0, 2) == 0) {
            at->CrossFade(Anim::run[0], 0.0f);
            return;
        }
    }
    if (attackingNow) return;
    if (!(at && at->IsName(Anim::run[0]))) ShowDamagedMotion(4, 0.3f);
}

engine::Routine Enemy101::HiddenStageDeath(engine::Vec2 forceVel) {
    HiddenDeathBegins();
    co_await YieldInstructionCache::WaitForSeconds(0.02f);
    Play(Anim::idle[0], 1.0f);
    // The idle clip has just replaced whatever was playing, so the punch zone is closed by hand
    // and a dying gorilla does not go on hitting.
    AttackZoneColOn(false, "BoxCol");
    Audio::Get().PlayVoiceSFX("MonsterDie", transform()->position().xy());
    co_await YieldInstructionCache::WaitForSeconds(0.02f);
    HiddenDeathEnds(forceVel);
}

// The wave starts under the body, the crack and the dust in front of it. At x = 10 with a scale of
// 2.0 they appear at 5 when it faces left and at 15 when it faces right, and the wave's second
// value is 2.0 * 0.5 + 0.1 = 1.1.
void Enemy101::EnergyBlastGenerator() {
    Generator& g = Generator::Get();
    const float x = tf->position().x;
    g.SpawnObj(Consts::Obj::EnergyBlastGenerator, {x, 0.0f},
               {x, characterScale * 0.5f + 0.1f, static_cast<float>(AttackPower(1.0f, 1.5f)),
                static_cast<float>(energyBlastShootingAmount), 12.0f, static_cast<float>(arrayNumForAllObjectsInfo)});
    // In front of the fists: a positive x scale faces -x.
    const float front = x - 2.5f * tf->localScale().x;
    g.SpawnObj(Consts::Obj::GroundCrack, {front, 0.0f});
    g.SpawnObj(Consts::Obj::ExplosionParticle, {front, 1.0f});
    Cam::Get().Shake(0.1f, 0.9f);
}
