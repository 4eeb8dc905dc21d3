#pragma once
#include "bosses/CompanionGemBoss.hpp"

class BlastTrap;

/// The first gem boss: a bare-handed fighter with a floating beam turret (pool kind 39) at its
/// shoulder. Its special motion orders a volley of beams; from the sixth counted hit on, a hit
/// may fling the turret to the ground, where it spins and sweeps twelve beams around itself.
class Enemy104 final : public CompanionGemBoss {
public:
    /// The entry of the enemy motions that holds its order to fire.
    static constexpr int kSpecialClip = 5;
    /// Hits counted before a hit may throw the turret.
    static constexpr int kHitsBeforeThrow = 5;
    /// Beams of a thrown turret.
    static constexpr int kThrownBeams = 12;

    /// Its turret; the turret links itself here when it starts. Not owned.
    BlastTrap* SCRT_BlastTrap = nullptr;
    /// Hits counted toward the turret throw.
    int ThrowingBlasterCount = 0;

    /// Animation event of its special clip: a volley of its level's beam count.
    void ShootBeam() override;
    void SetBlastTrap(BlastTrap* trap) { SCRT_BlastTrap = trap; }
    /// The turret's spin on the ground at a level, degrees per second.
    static float TurretSpin(int level) { return 50.0f + 20.0f * static_cast<float>(level); }

protected:
    int SpecialClip() const override { return kSpecialClip; }
    void SetUpOwn() override { ThrowingBlasterCount = 0; }
    std::string SpeechLine() const override;
    const char* HeadSprite() const override { return "gem_boss_visor"; }
    Color32 CapeColor() const override { return {58, 168, 255, 255}; }
    void CallCompanion() override;
    bool CompanionBusy() const override;
    void CompanionOnHit() override;
};
