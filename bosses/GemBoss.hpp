#pragma once
#include <string>

#include "bosses/EquipmentBoss.hpp"
#include "core/Sprites.hpp"

/// What the later gem bosses share on top of the equipment-boss entrance and hits: a set-up that
/// takes one fixed weapon (whatever the spawner says) and scales with the unlocked capes, a tick
/// gate (stun count-down, busy rig), the teleport and the jump at the player, the weapon strike
/// and special motion helpers, the ground-hit burst, the weapon sprite blink, and a death that
/// pays the gem reward (a normal area: the area-boss death) without leaving the weapon behind.
/// A boss gives its weapon, clips, animation type, decision and hit reaction.
/// Set-up, moves and death: GemBoss.cpp.
class GemBoss : public EquipmentBoss {
public:
    /// The jump at the player: x = (player x - registry x) x R(xLow, xHigh), y = R(yLow, yHigh).
    struct JumpRange {
        float xLow, xHigh, yLow, yHigh;
    };

    /// Back-off counter of the bosses that use it; a fresh copy starts at 0 and Init keeps it.
    int sameAttackCount = 0;

    /// Gate, face the player, then the boss's decision.
    Move Tick() override;
    /// Rises from touchedPos - (0, 2), or stands before targetPos; dashes unless it holds a Staff kind.
    void MoveToThePosition(engine::Vec2 touchedPos, engine::Vec2 targetPos) override;
    float LoopDelay() const override;
    /// Only while the player lives; LongJump when it jumped.
    Move JumpToThePlayer();
    /// The burst where the held weapon strikes the ground ahead, only below y 2.
    void GroundHittedEffect() override;
    /// The weapon's muzzle (its trail's point); the hand, then the body without a weapon.
    engine::Vec2 Muzzle() const;
    /// The held weapon's attack power, 0 with an empty hand.
    float WeaponPower() const;

protected:
    const char* UnlockKey() const override;
    /// Frame set-up: weapon, the boss's own values, animation type, clips, blink.
    void SetUp(int value) final;
    void EntranceOutsideHiddenStage() override { AppearJump(); }
    /// Frame step 9: a flinch unless it is attacking.
    void AfterHit(AttackInfo& attackInfo, bool blocked) override;
    void BossDeath(AttackInfo& attackInfo) override;

    // What a boss gives.
    virtual int WeaponID() const = 0;
    int AnimType() const override = 0;
    /// The clip overrides of its set-up.
    virtual void SetClips() = 0;
    /// Its own set-up values, after the weapon is in hand.
    virtual void SetUpBoss() {}
    virtual JumpRange JumpFactors() const = 0;
    /// The two sprites its weapon blinks between; null: no blink.
    virtual const SpriteList* BlinkList() const { return nullptr; }
    /// 20 below level 2, else 25.
    virtual int RunningSpeedFor() const;
    /// How far ahead of it (in x scale units) the ground-hit burst stands.
    virtual float GroundHitAhead() const { return 7.0f; }
    /// The decision once the gate let it act and it faces the player.
    virtual Move Decide() = 0;

    // Helpers of the decisions.
    /// The stun count-down and the busy test; None when it may act.
    Move Gate();
    /// Either on-screen margin at -2 or below.
    bool Hidden() const { return isVisibleOnScreen.x <= -2.0f || isVisibleOnScreen.y <= -2.0f; }
    /// Far beyond the edge: the catch-up jump; else a run from idle, which with chance 1 in 3 sets
    /// sameAttackCount to 0 when resetCount.
    Move CatchUpOrRunResetting(bool resetCount);
    /// The weapon strike currentAttackNumber, from 0.01 x level; the second strike alternates in
    /// from level 5; the rig winds up 0.5 - 0.01 x level s.
    void WeaponStrike();
    /// Special state kind with the same wind-up.
    void SpecialState(int kind);
    /// Level above 2 and at most 0.2 s of stun left.
    bool BackJumpAllowed() const;
    /// Picks a line of a speech table.
    template <typename List>
    static std::string LineOf(const List& lines) {
        return lines[static_cast<size_t>(RandomIndex(static_cast<int>(lines.size())))];
    }

private:
    static int RandomIndex(int size);
    /// While a weapon is held its sprite alternates between the blink list's two entries.
    engine::Routine IE_ShowRifle();
    engine::Coroutine CO_ShowRifle;
};
