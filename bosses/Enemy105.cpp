/*
 * Ties the boss to its pet ring, which is built once and armed again on each call. From then on
 * the ring's shootingAmount tells whether the pets are free for new orders. The special motion
 * starts a timed fast spin and its clip event launches the pets, while a hit may put them on guard
 * instead.
 */
#include "bosses/Enemy105.hpp"

#include "bosses/ElectricPetController.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/Transform.hpp"

std::string Enemy105::SpeechLine() const { return LineOf(VariousInfo::gemBoss2SpeechList); }

void Enemy105::CallCompanion() {
    // The loop starts before the rest of the set-up, so the first call builds the ring.
    if (!SCRT_ElectricPetController) SCRT_ElectricPetController = ElectricPetController::Build(*tf, this);
    SCRT_ElectricPetController->Init(static_cast<float>(basicAtkPower) * engine::Random::RangeFloat(1.0f, 1.2f));
}

bool Enemy105::CompanionBusy() const {
    return !SCRT_ElectricPetController || SCRT_ElectricPetController->shootingAmount > 0;
}

void Enemy105::ShootElectricPet() {
    if (SCRT_ElectricPetController) SCRT_ElectricPetController->ThrowingPetsToThePlayer();
}

void Enemy105::CompanionOnHit() {
    // RangeInt leaves out its upper end, so one roll in three gets through. CompanionBusy is also
    // true without a ring, which is what makes the call below valid.
    if (defenseType != DefenseType::normal || CompanionBusy() || engine::Random::RangeInt(0, 3) != 0) return;
    SCRT_ElectricPetController->StandingAttack();
}

void Enemy105::SpecialStarted() {
    // An earlier timer left running would end the new fast spin too soon.
    StopCoroutine(CO_Rotarion);
    CO_Rotarion = StartCoroutine(IE_Rotarion());
}

engine::Routine Enemy105::IE_Rotarion() {
    ElectricPetController* ring = SCRT_ElectricPetController;
    if (!ring) co_return;
    ring->controllerRotationSpeed = ElectricPetController::kFastSpeed;
    co_await YieldInstructionCache::WaitForSeconds(kFastSpinSeconds);
    // A throw or a guard that set its own speed meanwhile keeps it.
    if (ring->controllerRotationSpeed == ElectricPetController::kFastSpeed)
        ring->controllerRotationSpeed = ElectricPetController::kRestSpeed;
}
