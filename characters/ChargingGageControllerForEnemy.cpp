/*
 * Gives one enemy slot a charge value without any picture. Init binds the slot and starts the
 * drain routine; AddChargingGage fills the value and marks it ready, and Reset empties it once the
 * owner's attack is over. The owner is looked up afresh through its slot on each use, so an
 * emptied slot reads as no owner.
 */
#include "characters/ChargingGageControllerForEnemy.hpp"

#include "characters/EnemySelecter.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/scene/Transform.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

EnemySelecter* Owner(int slot) {
    if (slot < 0 || slot >= AllObjectsInfo::ArrayLength) return nullptr;
    return AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(slot)];
}

float OwnerHP(int slot) {
    if (slot < 0 || slot >= AllObjectsInfo::ArrayLength) return 0.0f;
    return AllObjectsInfo::enemy[static_cast<size_t>(slot)].hp;
}

}  // namespace

int ChargingGageControllerForEnemy::GainOf(int kindOfWeapon) {
    switch (kindOfWeapon) {
        case 2: return 125;
        case 6: return 145;
        case 1:
        case 3:
        case 4:
        case 5: return 130;
        default: return 0;
    }
}

void ChargingGageControllerForEnemy::Init(int num) {
    arrayNum = num;
    chargingGage = 0;
    isReady = false;
    // Stopped first so that binding again leaves one drain running, not two.
    StopCoroutine(CO_Reset);
    StopCoroutine(CO_DecreaseChargingGage);
    CO_Reset = {};
    CO_DecreaseChargingGage = StartCoroutine(IE_DecreaseChargingGage());
}

void ChargingGageControllerForEnemy::AddChargingGage() {
    EnemySelecter* owner = Owner(arrayNum);
    weaponNumber = owner ? owner->GetKindOfWeaponNumber() : 0;
    // A missing owner also counts as kind 0 and leaves here, so below this line owner is not null
    // and arrayNum is a valid index.
    if (weaponNumber == 0) return;
    chargingGage += GainOf(weaponNumber);
    // A gauge that is already ready still takes the gain but repeats no sound, effect or weapon
    // colour.
    if (chargingGage < kFull || isReady) return;
    isReady = true;
    Audio::Get().PlaySFX(Consts::Sfx::Charging, 1.0f, 1.0f, 0.0f, transform()->position().xy());
    engine::Vec2 p = AllObjectsInfo::enemy[static_cast<size_t>(arrayNum)].pos;
    Generator::Get().SpawnObj(Consts::Obj::ChargingEffect1, {p.x, p.y + 2.0f});
    if (WeaponAbility* w = owner->GetSCRT_WeaponAbility()) w->WeaponChargingColor();
}

void ChargingGageControllerForEnemy::Reset() {
    StopCoroutine(CO_Reset);
    isReady = false;
    CO_Reset = StartCoroutine(IE_Reset());
}

void ChargingGageControllerForEnemy::ImmediatelyReset() {
    isReady = false;
    chargingGage = 0;
}

engine::Routine ChargingGageControllerForEnemy::IE_Reset() {
    for (;;) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        EnemySelecter* owner = Owner(arrayNum);
        // A vanished owner ends the wait as well, so the value is still cleared.
        if (!owner || !owner->CheckAttackingNow()) break;
    }
    isReady = false;
    chargingGage = 0;
    CO_Reset = {};
}

engine::Routine ChargingGageControllerForEnemy::IE_DecreaseChargingGage() {
    // Zero health or a slot out of range ends the drain; it runs again after the next Init.
    while (OwnerHP(arrayNum) > 0.0f) {
        co_await YieldInstructionCache::WaitForSeconds(0.02f);
        EnemySelecter* owner = Owner(arrayNum);
        bool attacking = owner && owner->CheckAttackingNow();
        if (!isReady && !attacking && chargingGage > 0) --chargingGage;
    }
    CO_DecreaseChargingGage = {};
}
