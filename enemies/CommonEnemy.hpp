#pragma once
#include "characters/TypeOfEnemy.hpp"

/// What the foot soldiers of the areas share: their set-up and the grunt's motion loop, which
/// decides every 0.1 s of scaled time. Each class changes the loop through Tick and the hooks.
class CommonEnemy : public TypeOfEnemy {
public:
    /// What one decision did.
    enum class Move {
        None,
        Stunned,
        Busy,
        Attack,
        JumpAtPlayer,
        CatchUpJump,
        Run,
        Airborne,
        Throw,
        Retreat,
        JumpUp,
        Guard,
        LowerGuard,
    };
    static constexpr float kTick = 0.1f;

    /// The move of the latest decision.
    Move lastMove = Move::None;
    engine::Coroutine CO_Motions;

    /// One decision of the loop; the tests call it directly as well.
    virtual Move Tick();

protected:
    /// Set-up steps 1 to 4 and the weapon: weaponId < 0 takes none (only gravity is restored);
    /// animType < 0 uses the weapon kind held.
    void SetUp(int arrayNum, float hpMultiply, int weaponId, int animType);
    /// The cape colour that tells the class apart at a glance.
    virtual engine::Color Accent() const { return {0.85f, 0.2f, 0.2f, 1.0f}; }
    engine::Routine Motions();
    /// Runs once after the entry roll; true when the 2 s wait follows even without the jump.
    virtual bool AfterEntryRoll(bool rolledJump) {
        (void)rolledJump;
        return false;
    }

    bool Grounded() const;
    bool PlayerHigherThan(float y) const;
    /// The attack rule with both on-screen margins above margin.
    bool AttackRuleHolds(float margin) const;
    /// The leap onto a player standing above, in reach.
    bool JumpAtPlayerHolds() const;
    Move StartAttack();
    Move JumpAtPlayer();
    /// Catch-up jump from far outside the view, else the idle to run fade.
    Move CatchUpOrRun();
    Move AirborneMove();
    /// Ticks that only count the stun or see a busy body.
    bool StunnedOrBusy(Move& move);
};
