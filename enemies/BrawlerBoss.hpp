#pragma once
#include <string>

#include "enemies/AreaBoss.hpp"

namespace engine {
class ParticleSystem;
}

/// The unarmed, electrically charged brawler bosses: melee, a dash punch with a spark, a dash
/// straight through the player with the hit box off, and from area 4 on a jump slam that lands on
/// the player with an explosion. Enemy56 is this frame; Enemy62 adds its moves through the hooks.
/// Set-up, hits and the landing watcher: BrawlerBoss.cpp; the loop and the moves:
/// BrawlerBossMotion.cpp.
class BrawlerBoss : public AreaBoss {
public:
    /// The sparks of the fists. Not owned.
    engine::ParticleSystem* PS_ElectricParticle = nullptr;
    engine::Coroutine CO_FlashInvincibility;
    /// A dash-through decided by the last tick, made after the loop's one physics step.
    bool dashPending = false;

    void Damaged(AttackInfo& attackInfo) override;
    void Landed() override;
    void TookOff() override;
    void AfterLandingCheck() override;
    void ChangeMotionOfEnemy(int num) override;
    /// The jump slam's event: over the player, height kept.
    void JumpingGroundAttackOverPlayer() override;

    /// The dash punch.
    void SpecialAttack0();
    /// The jump slam's take-off.
    void SpecialAttack1();
    /// The first half of the dash-through: the hit box goes off now.
    void StartDashThrough();
    /// The second half, one physics step later: the dash itself.
    void Dash();
    /// The hit box back on 0.04 s after the dash started.
    void FlashInvincibility();

protected:
    std::string AppearanceKey(int value) const override;
    int WeaponIdFor(int value) const override {
        (void)value;
        return 0;
    }
    int AnimType() const override { return 0; }
    int HelmIndex() const override { return -1; }
    bool VariesBodySize() const override { return false; }
    void AfterSetUp() override;
    float Entrance() override;
    bool FollowUpPending() const override { return dashPending; }
    void FollowUp() override { Dash(); }
    float LevelOneBonus(int power, bool blocked) const override;
    /// In reach (widened by 2): a strike in the air, else the grounded choice.
    bool MeleeRule(Move& move) override;
    Move ApproachRules() override;

    // What tells the brawlers apart.
    virtual float DashSpeed() const { return 200.0f; }
    virtual float DashPunchHitStop() const { return 0.6f - 0.02f * static_cast<float>(difficultyLevel); }
    virtual float LevelOneFactor() const { return 0.3f; }
    virtual bool InZoneMargin() const { return isVisibleOnScreen.x > -2.0f && isVisibleOnScreen.y > -2.0f; }
    virtual bool ApproachMargin() const { return isVisibleOnScreen.x > -2.0f; }
    /// A clip window in which hits are ignored altogether.
    virtual bool ProtectedWindow();
    /// The grounded choice with the player in reach.
    virtual Move InZoneChoice();
    /// The dash punch of the approach.
    virtual Move ApproachPunch();
    /// Whether touching down in the current state is a slam.
    virtual bool SlamState() const;
    /// Where the slam's effects go, relative to the boss; may also stop the boss.
    virtual float SlamOffset() { return 0.0f; }

    bool InState(const char* state) const;
    /// Normalised time of the current state.
    float StateTime() const;

private:
    engine::Routine IE_FlashInvincibility();
    engine::Routine IE_LandingForJumpingGroundAttack();
    void Slam();
};
