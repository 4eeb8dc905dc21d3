#pragma once
#include "bosses/CompanionGemBoss.hpp"

class ElectricPetController;

/// The second gem boss: a bare-handed fighter in a ring of electric pets that is part of its own
/// object. Its special motion spins the ring fast and launches the pets at the player; a hit may
/// send them out to stand guard around it. Nothing of either while a pet is out.
class Enemy105 final : public CompanionGemBoss {
public:
    /// The entry of the enemy motions that holds its pet launch.
    static constexpr int kSpecialClip = 6;
    /// How long the special motion's fast spin lasts.
    static constexpr float kFastSpinSeconds = 0.5f;

    /// Its pet ring, built under its object on the first call. Not owned.
    ElectricPetController* SCRT_ElectricPetController = nullptr;

    /// Animation event of its special clip: the pet throw.
    void ShootElectricPet() override;

protected:
    int SpecialClip() const override { return kSpecialClip; }
    std::string SpeechLine() const override;
    const char* HeadSprite() const override { return "gem_boss_headset"; }
    Color32 CapeColor() const override { return {255, 210, 63, 255}; }
    void CallCompanion() override;
    bool CompanionBusy() const override;
    void CompanionOnHit() override;
    void SpecialStarted() override;

private:
    engine::Routine IE_Rotarion();
    engine::Coroutine CO_Rotarion;
};
