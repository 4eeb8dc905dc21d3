#pragma once
#include <string>

#include "enemies/AreaBoss.hpp"

/// What the equipment bosses of the hidden stages share: a set-up scaled by their own unlock
/// count, an entrance with a speech bubble during which hits cost nothing, a loop that waits
/// while the player is down, the hit handling with the boss bar and a death that ends the hidden
/// stage (the stage's controller pays the reward, never the boss). A boss class gives its tick
/// and its hit reaction; the loop, the shared queries and the Move values come from the area-boss
/// frame. Set-up, entrance and loop: EquipmentBoss.cpp; hits and death: EquipmentBossHit.cpp.
class EquipmentBoss : public AreaBoss {
public:
    /// The unlock counts and the hidden level never pass this.
    static constexpr int kMaxUnlock = 14;
    /// The sentinel x of "no target" in the teleports.
    static constexpr float kNoTarget = -99999.0f;

    /// The boss's own stored unlock count, capped at kMaxUnlock.
    int unlockedCount = 0;

    /// Frame set-up, then the class's SetUp(value); "justNoDamage" until the entrance ends.
    void Init(int arrayNum, int value) override;
    void Damaged(AttackInfo& attackInfo) override;
    /// One decision; the loop calls it every LoopDelay() s once the entrance is over.
    Move Tick() override = 0;

    /// Faces touchedPos, or targetPos when its x is not kNoTarget.
    void LookAtTheTarget(engine::Vec2 touchedPos, engine::Vec2 targetPos);
    /// Stands before the point p (a character's point): out of attack range it moves beside p on
    /// the side it comes from, at p.y - 2.7.
    void StandUpTheEnemyFront(engine::Vec2 p);
    /// The class's teleport: to (touched x, touched y - 2) when targetPos.x is kNoTarget, else
    /// before the target.
    virtual void MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) = 0;

    /// Whether the entrance is over and hits cost health.
    bool entranceDone = false;

protected:
    /// The preference key of the boss's unlock counter.
    virtual const char* UnlockKey() const = 0;
    /// The class's own set-up after the frame's; value is the spawner's (weapon id).
    virtual void SetUp(int value) = 0;
    /// The speech line (English key) of the entrance.
    virtual std::string SpeechLine() const = 0;
    /// The loop's first step, before the entrance: a boss that calls up a companion machine here
    /// returns true, and the entrance waits one physics step for it to settle.
    virtual bool BeforeEntrance() { return false; }
    /// Where the entrance puts the boss: teleports 12 right of the player by default.
    virtual void Appear();
    /// Outside the hidden stages, right after "normal" is set.
    virtual void EntranceOutsideHiddenStage() {}
    /// Scaled seconds between ticks.
    virtual float LoopDelay() const { return kTick; }
    /// Each frame while the player is down.
    virtual void WhilePlayerDown() {}

    // Hits.
    /// False: the boss is never stunned.
    virtual bool Stuns() const { return true; }
    /// Whether this hit costs health (only in DefenseType::normal defence).
    virtual bool TakesHealth(const AttackInfo& attackInfo) const;
    /// Health after a hit of power that costs health: the extra loss at the low levels included.
    virtual float HealthAfter(float power) { return GetDamage(hp, power, true, true); }
    /// Where the hit spark stands.
    virtual engine::Vec2 SparkPoint() const;
    /// Gravity back at death so the body falls.
    virtual void GravityAtDeath();
    /// The death on a hidden stage; IE_Die_100 by default.
    virtual engine::Routine HiddenStageDeath(engine::Vec2 force);
    /// The opening step of a class's own hidden-stage death: the zoom, the zone and the hit box
    /// off, no attack, and the stage's flag raised.
    void HiddenDeathBegins();
    /// Its last step: the animator off, the ragdoll pushed by forceVel, parked after 3 s.
    void HiddenDeathEnds(engine::Vec2 forceVel);
    void BossDeath(AttackInfo& attackInfo) override;
    /// The class's reaction to a hit it survives (frame step 9).
    void AfterHit(AttackInfo& attackInfo, bool blocked) override = 0;

    /// The leap at the player: toward his x by 0.4 to 0.8 of the gap, 20 to 28 up; None while he
    /// is down.
    Move JumpToThePlayer();
    /// The counter-moves of a surviving hit (spear and gem bosses): only in "normal", not stunned,
    /// the player up and the boss on screen; with chance 2 in 3 a strike when he is in reach (a
    /// 1-in-2 roll, rising high or on the floor), else on the floor CounterJump. True when it
    /// made one.
    bool CounterMove();
    /// The jump of CounterMove: the leap at the player unless the class dodges otherwise.
    virtual void CounterJump() { JumpToThePlayer(); }

    float HpMultiply() const override { return 1.15f; }
    /// The entrance script, then the ticks until the registry hp falls to 0.
    engine::Routine Motions() override;
    /// Slow motion of a hit: halved when the boss is off screen.
    engine::Vec2 PlayerPos() const;
    float CamX() const;
};
