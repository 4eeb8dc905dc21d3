#include "characters/ChargingGageController.hpp"

#include "core/FileManager.hpp"

ChargingGageController::~ChargingGageController() {
    if (instance == this) instance = nullptr;
}

void ChargingGageController::Awake() {
    if (!instance) instance = this;
}

void ChargingGageController::Init() {
    StopAllCoroutines();
    chargingGage = 0;
    isReady = false;
    activeChagingingSystem = FileManager::GetInt("currentUnlockedHelmNumber") > 0;
}

void ChargingGageController::ImmediatelyReset() {
    isReady = false;
    chargingGage = 0;
}
