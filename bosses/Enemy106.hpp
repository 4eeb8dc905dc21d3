#pragma once
#include "bosses/CompanionGemBoss.hpp"

class FlyingLightningBallRobot;

/// The third gem boss: a bare-handed fighter with a lightning drone (pool kind 47) above its
/// shoulder. Each special motion makes the drone fire big bouncing lightning balls or crosses of
/// small ones, mostly in turn; a hit may send the drone down at the player with an electric
/// discharge.
class Enemy106 final : public CompanionGemBoss {
public:
    /// The entry of the enemy motions that holds its order to fire.
    static constexpr int kSpecialClip = 5;
    /// One hit in this many sends an idle drone down at the player.
    static constexpr int kChargeOdds = 5;

    /// Its drone; the drone links itself here when it starts. Not owned.
    FlyingLightningBallRobot* SCRT_FlyingLightningBallRobot = nullptr;
    /// The big and small shots take turns through it: 1 after a big shot from a level walk, -1
    /// after a small one; it steps back to 0 on the next shot.
    int sameShootingLimiter = 0;

    /// Animation event of its special clip: one drone shot, big or small by the alternation.
    void ShootLightningBall() override;
    void SetFlyingLightningBallRobot(FlyingLightningBallRobot* robot) { SCRT_FlyingLightningBallRobot = robot; }
    /// Which shot the alternation picks next (true: big), moving sameShootingLimiter and temp.
    bool NextShotIsBig();

protected:
    int SpecialClip() const override { return kSpecialClip; }
    void SetUpOwn() override;
    std::string SpeechLine() const override;
    const char* HeadSprite() const override { return "gem_boss_goggles"; }
    Color32 CapeColor() const override { return {176, 120, 255, 255}; }
    void CallCompanion() override;
    bool CompanionBusy() const override;
    void CompanionOnHit() override;
};
