#pragma once
#include <vector>

#include "enemies/AreaBoss.hpp"

/// The two bow-carrying area bosses: they keep their distance (a leap over the player or a hop
/// back, or the stronger one's dodge attack, when he comes close), shoot single arrows from the
/// ground and volleys from the air, and answer a hit with a counter-shot outside area 1. A class
/// gives its numbers through the hooks.
class ArcherBoss : public AreaBoss {
public:
    /// Closer than this (transform to transform) the close-range move comes; farther the shot
    /// needs no jump.
    static constexpr float kCloseRange = 12.0f;
    /// The air volley and the close counter need the player within this of the boss.
    static constexpr float kVolleyRange = 20.0f;
    /// Seconds the leap over counts down before the boss decides again.
    static constexpr float kLeapPause = 0.3f;

    Move Tick() override;
    /// The ground shot clip.
    void Attack() override;
    /// The volley clip.
    void AttackMultipleShoot();
    /// The leap over the player (near the screen's side edge, or on a 1-in-2 roll), else the hop
    /// back.
    void JumpAwayToTheTarget();
    /// One arrow at angle degrees counter-clockwise from the facing direction.
    void ShootArrow(float angle) override;
    /// The volley of the clip's angle.
    void ShootMultipleArrow(float angle) override;
    /// The angles of one volley, in spawn order.
    virtual std::vector<float> VolleyAngles(float angle) const = 0;

protected:
    std::string AppearanceKey(int value) const override;
    int WeaponIdFor(int value) const override;
    bool VariesBodySize() const override { return false; }
    float LevelOneBonus(int power, bool blocked) const override;
    // The entrance: no score rule, no special move.
    bool EntryScoreRule() const override { return false; }
    bool ShowsEntranceMove() const override { return false; }
    void AfterHit(AttackInfo& attackInfo, bool blocked) override;

    virtual int BowId() const = 0;
    virtual float ArrowSpeed() const = 0;
    virtual float SingleArrowPower() const = 0;
    virtual float VolleyArrowPower() const = 0;
    /// What a grounded boss does with the player within kCloseRange.
    virtual Move CloseRangeMove() = 0;
    /// Whether the screen margins let the boss jump up at a player above it.
    virtual bool JumpUpWindow() const = 0;
    /// Whether an air volley also needs an area above the first.
    virtual bool AirVolleyNeedsArea() const = 0;
    /// The hit counter with the player close, after its 1-in-3 roll.
    virtual void CloseCounter() = 0;
    /// n of the 1-in-n counter-shot roll.
    virtual int CounterShotOdds() const = 0;

    /// The leap or hop and the volley clip.
    void LeapAndVolley();
    /// Transform to transform.
    float PlayerDistance() const;

private:
    void SpawnArrow(float angle, float power);
};
