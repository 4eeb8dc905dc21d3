/*
 * Plays out an enemy's death as coroutines of three short steps: switch off its colliders, drop
 * the weapon and strike the final pose, then stop the animator and hand the body over with the
 * force of the death. The routines share these steps and add their own score, voice, rewards or
 * counters in between. Each ends by starting IE_DeActive, which leaves the body lying for a while,
 * moves it far away and frees its character number. SetEnemy undoes these switches when the copy
 * is used again.
 */
#include "characters/Player.hpp"
#include "characters/TypeOfEnemy.hpp"
#include "core/AllAreasInfo.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Generator.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "frontend/ComboText.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "modes/Mod_BattleShipAttack.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr float kStep = 0.02f;

void AddScore(int num) { ComboText::Get().AddScore(num); }

void Voice(const char* kind, engine::Vec2 at) { Audio::Get().PlayVoiceSFX(kind, at); }

size_t BeadSpriteCount() { return Sprites::Get().beadItemList.size(); }

}  // namespace

void TypeOfEnemy::DieStepOneOff(bool trailOff) {
    if (GO_COL_AttackZone) GO_COL_AttackZone->SetActive(false);
    // With the hit box off, the body can no longer be struck while it lies there.
    if (COL_HitBox) COL_HitBox->SetEnabled(false);
    // With true, attackingNow is left alone, as Damaged has already cleared it before starting
    // IE_Die_01. With false, the trail lasts until IE_DeActive switches it off.
    if (trailOff)
        BodyTrailSwtich(0.0f);
    else
        attackingNow = false;
}

void TypeOfEnemy::DieStepTwoCommon(int dropType) {
    // Jumps to the end of the damaged motion. It has to happen a step before the animator is
    // disabled, or the body would keep the pose it died in.
    Play(Consts::Anim::damaged[0], 1.0f);
    WeaponGetOrDrop("Enemy", false, 1, SCRT_WeaponAbility ? SCRT_WeaponAbility->weaponID : 0, dropType);
    AttackZoneColOn(false, "BoxCol");
}

void TypeOfEnemy::DieStepThreeCommon(engine::Vec2 forceVel) {
    // The animator goes off first so that it does not go on posing the body IKDynamicOn takes
    // over.
    if (at) at->SetEnabled(false);
    IKDynamicOn(true, forceVel);
}

engine::Routine TypeOfEnemy::IE_Die_01(engine::Vec2 forceVel, int dropType) {
    DieStepOneOff(true);
    co_await YieldInstructionCache::WaitForSeconds(kStep);
    DieStepTwoCommon(dropType);
    // A kill in area 3 scores 300; IE_Die_50 gives ten times as much, 3000.
    AddScore(AllAreasInfo::areaNumber * 100);
    Voice("CommonEnemyDie", transform()->position().xy());
    co_await YieldInstructionCache::WaitForSeconds(kStep);
    DieStepThreeCommon(forceVel);
    // Whatever the hand still holds falls with the body, the heal generator as well as the
    // grenades.
    if (ItemInHand() != HandItem::None) Throwing(0, true);
    CO_DeActive = StartCoroutine(IE_DeActive(3));
}

engine::Routine TypeOfEnemy::IE_Die_50(engine::Vec2 forceVel, int dropType) {
    DieStepOneOff(false);
    co_await YieldInstructionCache::WaitForSeconds(kStep);
    DieStepTwoCommon(dropType);
    AddScore(AllAreasInfo::areaNumber * 1000);
    // Both rewards appear where the enemy died, before the force moves the body. Either may turn
    // out to give nothing.
    SpawnGem();
    SpawnBead();
    Voice(kindOfCharacter == 101 ? "MonsterDie" : "BossDie", transform()->position().xy());
    co_await YieldInstructionCache::WaitForSeconds(kStep);
    DieStepThreeCommon(forceVel);
    engine::Vec3 s = tf->localScale();
    bool left = tf->position().x > Player::Get().transform()->position().x;
    // Done after the hand-over, so the body falls facing the player whichever way the last motion
    // had turned it.
    tf->SetLocalScale({left ? characterScale : -characterScale, s.y, 1.0f});
    CO_DeActive = StartCoroutine(IE_DeActive(3));
}

engine::Routine TypeOfEnemy::IE_Die_100(engine::Vec2 forceVel, int dropType) {
    return IE_Die_HiddenBoss(forceVel, dropType, false);
}

engine::Routine TypeOfEnemy::IE_Die_104(engine::Vec2 forceVel, int dropType) {
    return IE_Die_HiddenBoss(forceVel, dropType, true);
}

engine::Routine TypeOfEnemy::IE_Die_HiddenBoss(engine::Vec2 forceVel, int dropType, bool gemReward) {
    if (RB_IKList[0]) Cam::Get().ZoomInAndOutForCharacterDie(RB_IKList[0]->transform(), 0);
    if (GO_COL_AttackZone) GO_COL_AttackZone->SetActive(false);
    // Set before the first wait, so the boss counts as dead from the moment the routine runs and
    // not only when the body falls.
    HiddenLevelController::hiddenBossDie = true;
    DieStepOneOff(false);
    co_await YieldInstructionCache::WaitForSeconds(kStep);
    DieStepTwoCommon(dropType);
    Voice(kindOfCharacter == 101 ? "MonsterDie" : "BossDie", transform()->position().xy());
    co_await YieldInstructionCache::WaitForSeconds(kStep);
    if (gemReward) {
        // Stores a total, not the gain: with 12 under PlayerGem, 17 goes under the gem boss key.
        // PlayerGem itself is not written here.
        FileManager::SetInt(Consts::File::CurrentGemCountForGemBoss, FileManager::GetInt(Consts::File::PlayerGem) + 5);
        ShowGotRewardItems::Get().Show("GetRewardGemsForGemBoss");
        if (Audio::Get().ui.size() > 2 && Audio::Get().ui[2]) Audio::Get().ui[2]->Play();
    }
    DieStepThreeCommon(forceVel);
    CO_DeActive = StartCoroutine(IE_DeActive(3));
}

engine::Routine TypeOfEnemy::IE_Die_500(engine::Vec2 forceVel, int dropType) {
    DieStepOneOff(false);
    co_await YieldInstructionCache::WaitForSeconds(kStep);
    DieStepTwoCommon(dropType);
    // Takes this enemy off the survivor count exactly once, as the routine runs once per death.
    Mod_BattleShipAttack::Get().AddSurvivorCount(-1);
    Voice("BossDie", transform()->position().xy());
    co_await YieldInstructionCache::WaitForSeconds(kStep);
    DieStepThreeCommon(forceVel);
    // The body stays for 30 seconds, ten times as long as in the other deaths.
    CO_DeActive = StartCoroutine(IE_DeActive(30));
}

void TypeOfEnemy::SpawnGem() {
    const char* key = RealTimeData::difficultOfArea == 0   ? Consts::File::CurrentUnlockedAreaNumber
                      : RealTimeData::difficultOfArea == 1 ? Consts::File::CurrentUnlockedHardAreaNumber
                                                           : nullptr;
    if (!key) return;
    int k = FileManager::GetInt(key) - AllAreasInfo::areaNumber;
    // The upper bound is exclusive, so in the newest unlocked area k is 0, the draw is -2 or -1
    // and this test always passes. Two areas back the draw is -2 to 1 and passes half the time;
    // the further back, the rarer the gem.
    if (!(engine::Random::RangeInt(-2, k) < 0)) return;
    int g = RealTimeData::GemAmountInThisGame();
    // A second roll thins gems out as g grows: up to 5 it always passes, at 10 only 0 to 4 of the
    // ten values do.
    if (!(engine::Random::RangeInt(0, g) <= 4)) return;
    Generator::Get().SpawnObj(Consts::Obj::Gem, tf->position().xy(), {-7.0f, 7.0f, 18.0f, 25.0f});
}

void TypeOfEnemy::SpawnBead() {
    // No beads drop until a cloak number above 0 has been stored.
    if (FileManager::GetInt(Consts::File::CurrentUnlockedCloakNumber) <= 0) return;
    // Picks an index into the bead sprites, carried as a float because the spawn options are
    // floats.
    float number = static_cast<float>(engine::Random::RangeInt(0, static_cast<int>(BeadSpriteCount())));
    Generator::Get().SpawnObj(Consts::Obj::BeadItem, tf->position().xy(), {0.0f, number, 120.0f});
}

engine::Routine TypeOfEnemy::IE_DeActive(int timer) {
    BodyTrailSwtich(0.0f);
    co_await YieldInstructionCache::WaitForSeconds(static_cast<float>(timer));
    tf->SetPosition({0.0f, 9999.0f, 0.0f});
    // The row is moved away together with the body, so that nothing reading the registry finds the
    // enemy where it fell.
    if (Enemy* row = Row()) row->pos = {0.0f, 9999.0f};
    // From here the spawner may give the number to another enemy.
    int n = arrayNumForAllObjectsInfo;
    if (n >= 0 && n < AllObjectsInfo::ArrayLength) AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)] = nullptr;
    // No wait lies between freeing the number and this call, so the copy does not run on for
    // further steps under a number it has given up.
    gameObject()->SetActive(false);
}
