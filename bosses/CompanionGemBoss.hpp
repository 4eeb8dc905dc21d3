#pragma once
#include <string>

#include "bosses/EquipmentBoss.hpp"
#include "core/VariousInfo.hpp"

/// What the first gem bosses share: each fights bare-handed beside a companion machine that it
/// calls up before its entrance and orders about with a special motion and on some hits. The
/// loop alternates melee strikes and special motions through sameAttackCount; a surviving hit
/// may give the companion an order, then counters, jumps aside or flinches; death pays the gem
/// reward (an area-boss death in a normal area). The entrance, the wait while the player is down
/// and the first hit steps come from the equipment-boss frame. Set-up, hits and moves:
/// CompanionGemBoss.cpp; the decisions: CompanionGemBossMotion.cpp.
class CompanionGemBoss : public EquipmentBoss {
public:
    /// Below this many unlocked capes the boss runs slower.
    static constexpr int kFastFromCapes = 2;
    static constexpr int kSlowRun = 20;
    static constexpr int kFastRun = 25;

    /// Melee and special motions alternate through it: a melee strike in reach sets 1, every
    /// special motion lowers it by 1, a run start sets 0 with chance 1 in 3. A copy keeps it
    /// from one life to the next.
    int sameAttackCount = 0;

    Move Tick() override;
    /// Rises from touchedPos - (0, 2) in a dash, or stands before targetPos when it is given.
    void MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) override;
    void ChangeMotionOfEnemy(int num) override;
    /// The special motion that orders the companion; nothing while the companion is busy.
    void ShowMotionOfEnemy() override;
    /// A small hop toward the player (no decision of these bosses uses it).
    void OtherJumpToTheTarget() override;
    float LoopDelay() const override;

protected:
    const char* UnlockKey() const override;
    /// The frame's set-up: clip, run speed, bare hands; then SetUpOwn.
    void SetUp(int value) override;
    bool BeforeEntrance() override;
    /// Outside the hidden stages it jumps in toward the camera's centre.
    void EntranceOutsideHiddenStage() override { AppearJump(); }
    void AfterHit(AttackInfo& attackInfo, bool blocked) override;
    void BossDeath(AttackInfo& attackInfo) override;
    /// The evasive jump of a surviving hit.
    void CounterJump() override;

    // What each boss gives.
    /// The entry of the enemy motions that holds its special clip.
    virtual int SpecialClip() const = 0;
    /// Its headgear (a sprite name) and the colour of its cape.
    virtual const char* HeadSprite() const = 0;
    virtual Color32 CapeColor() const = 0;
    /// Its own counters, last in the set-up.
    virtual void SetUpOwn() {}
    /// Spawns or resets its companion, before the entrance.
    virtual void CallCompanion() = 0;
    /// True while the companion cannot take an order (or is missing): no special motion then.
    virtual bool CompanionBusy() const = 0;
    /// The companion's part in a surviving hit, before the counter-moves.
    virtual void CompanionOnHit() = 0;
    /// Right after the special clip starts, before its wind-up.
    virtual void SpecialStarted() {}

    /// A random line of a speech list.
    template <typename List>
    static std::string LineOf(const List& lines) {
        return lines[RandomIndex(static_cast<int>(lines.size()))];
    }

private:
    static size_t RandomIndex(int size);
    /// The stun count-down and the busy test; None when it may decide.
    Move Gate();
    /// The special motion as a decision: None when the companion is busy.
    Move Special();
    Move Strike();
    /// The moves on the floor or in the air once the player is out of its melee choices.
    Move Approach(bool visible);
};
