#include "characters/ChargingGageController.hpp"

#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Generator.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/scene/GameObject.hpp"

ChargingGageController::~ChargingGageController() {
    if (instance == this) instance = nullptr;
}

void ChargingGageController::Awake() {
    if (!instance) instance = this;
}

int ChargingGageController::GainOf(int kindOfWeapon) {
    switch (kindOfWeapon) {
        case 1: case 2: case 3: case 4: case 5: return 30;
        case 6: return 45;
        case 7: return 40;
        default: return 0;
    }
}

void ChargingGageController::Init() {
    chargingGage = 0;
    activeChagingingSystem = FileManager::GetInt(Consts::File::CurrentUnlockedHelmNumber) > 0;
    isReady = false;
    StopCoroutine(CO_Reset);
    StopCoroutine(CO_DecreaseChargingGage);
    CO_Reset = {};
    CO_DecreaseChargingGage = StartCoroutine(IE_DecreaseChargingGage());
}

void ChargingGageController::AddChargingGage() {
    if (!activeChagingingSystem || TouchEvent::IsAutopilot() || !Player::instance) return;
    weaponNumber = Player::instance->GetKindOfWeaponNumber();
    int gain = GainOf(weaponNumber);
    if (gain == 0) return;
    chargingGage += gain;
    if (chargingGage < kFull || isReady) return;
    isReady = true;
    if (Audio::instance) Audio::instance->PlaySFX(Consts::Sfx::Charging, 1.0f, 1.0f, 0.0f);
    if (Generator::instance) {
        engine::Vec3 p = Player::instance->transform()->position();
        Generator::instance->SpawnObj(Consts::Obj::ChargingEffect1, {p.x, p.y + 2.0f});
    }
}

void ChargingGageController::Reset() {
    StopCoroutine(CO_Reset);
    isReady = false;
    CO_Reset = StartCoroutine(IE_Reset());
}

void ChargingGageController::ImmediatelyReset() {
    isReady = false;
    chargingGage = 0;
}

engine::Routine ChargingGageController::IE_Reset() {
    // The value stays up while the charged move lasts, so it still reads full.
    for (;;) {
        co_await YieldInstructionCache::WaitForFixedUpdate;
        if (!Player::instance || !Player::instance->attackingNow) break;
    }
    isReady = false;
    chargingGage = 0;
}

engine::Routine ChargingGageController::IE_DecreaseChargingGage() {
    while (Player::instance && Player::instance->hp > 0.0f) {
        co_await YieldInstructionCache::WaitForSeconds(0.02f);
        if (!isReady && !Player::instance->attackingNow && chargingGage > 0) --chargingGage;
    }
    CO_DecreaseChargingGage = {};
}
