#pragma once
#include <string>
#include <vector>

#include "characters/TypeOfEnemy.hpp"

namespace engine {
struct AnimationClip;
}

/// What every area boss shares: a set-up scaled by how often the boss already appeared in the
/// run, an entrance, a motion loop deciding every 0.1 s of scaled time, the approach moves, a
/// special move, the hit handling with the screen health bar and the boss death. A boss class
/// changes it through the hooks below; the frame's own behaviour is the weapon boss's.
/// Set-up and hits: AreaBoss.cpp; the loop and the moves: AreaBossMotion.cpp.
class AreaBoss : public TypeOfEnemy {
public:
    /// What one decision did. Boss classes add their own moves at the end.
    enum class Move {
        None,
        Stunned,
        Busy,
        Landing,
        Attack,
        HopAndSpecial,
        Special,
        CloseJump,
        LongJump,
        CatchUpJump,
        Run,
        Airborne,
        DashRun,
        Cast,
        Spin,
        JumpAndSpecial,
        // The archers and the mages.
        LeapOrHop,
        JumpUp,
        Shot,
        Volley,
        Dodge,
        Teleport,
        SkyStrike,
        FrontBolt,
        Ring,
        // The brawlers and the blade bosses.
        DashPunch,
        DashThrough,
        JumpSlam,
        LeapSlam,
        Slide,
        GroundThrow,
        AirThrow,
        KickStance,
        PassBy,
        EmptyHandedMove,
        // The gorilla.
        GroundSlam,
    };
    static constexpr float kTick = 0.1f;
    /// The highest appearance count a boss uses.
    static constexpr int kMaxAppearance = 4;
    /// 1 at the first appearance of the boss's key in a run, capped at kMaxAppearance.
    int appearedCount = 1;
    /// The body-size roll: 1 below level 5, else 1 to 1.2; the boss's scale and hit size.
    float bodySize = 1.0f;
    /// The move of the latest decision.
    Move lastMove = Move::None;
    engine::Coroutine CO_Motions;

    /// Boss set-up; value is the spawner's first value (the weapon id of the weapon bosses).
    void Init(int arrayNum, int value) override;
    /// Boss damage.
    void Damaged(AttackInfo& attackInfo) override;
    /// The counter: with chance 1 in rnd strikes when the player is in reach (2 in 3), else leaps
    /// onto him with the special move.
    void DefenceAndAttack(int rnd) override;

    /// One decision of the loop (boss tick); the tests call it directly as well.
    virtual Move Tick();
    /// Sets the boss's clip slots; num picks the entry of the enemy motions.
    virtual void ChangeMotionOfEnemy(int num);
    /// The special move.
    virtual void ShowMotionOfEnemy();
    /// A short hop toward the player.
    virtual void OtherJumpToTheTarget();

protected:
    // Set-up.
    virtual float HpMultiply() const { return 1.2f; }
    /// The appearance-count key: the weapon bosses count each weapon kind apart.
    virtual std::string AppearanceKey(int value) const;
    /// The weapon id for this appearance; 0 or less takes none.
    virtual int WeaponIdFor(int value) const;
    /// The animation type once the weapon is in hand.
    virtual int AnimType() const { return GetKindOfWeaponNumber(); }
    /// Entry of the boss helm list; below 0 wears none.
    virtual int HelmIndex() const { return GetKindOfWeaponNumber() - 1; }
    virtual bool VariesBodySize() const { return true; }
    /// The last step of the set-up: cape, own counters.
    virtual void AfterSetUp() {}

    // Entry.
    /// Entry, then a Tick every TickSeconds() until the registry hp falls to 0. The classes change
    /// the hooks below, not the loop.
    virtual engine::Routine Motions();
    /// The entrance: faces the player and rolls temp; on the ground (EntersOnTheGround) or, unless
    /// frozen, the entrance jump. Returns the scaled seconds to wait after it, 0 for none.
    virtual float Entrance();
    /// Normal areas below a score of 12000 always start on the ground.
    virtual bool EntryScoreRule() const { return true; }
    virtual bool EntersOnTheGround() const { return temp == 1; }
    /// After the entrance's wait: the special move, then EntryWait().
    virtual bool ShowsEntranceMove() const { return true; }
    /// Wait after the entrance special move.
    virtual float EntryWait() const { return 1.5f; }
    /// A move the tick decided that is made after one physics step (FollowUp).
    virtual bool FollowUpPending() const { return false; }
    virtual void FollowUp() {}
    virtual float TickSeconds() const { return kTick; }

    // Tick.
    /// Runs before the stun count-down; true ends the tick with move.
    virtual bool BeforeStun(Move& move) {
        (void)move;
        return false;
    }
    /// True when it acted (move set).
    virtual bool MeleeRule(Move& move);
    /// The two choices of a grounded boss with the player in reach.
    virtual Move GroundedMelee();
    /// On-screen margin x a grounded boss needs to strike.
    virtual float MeleeMargin() const { return -2.0f; }
    virtual Move ApproachRules();
    /// Rule 2 of the approach; true when it decided (move set).
    virtual bool LongJumpRule(Move& move);
    /// A class's own far move between the long jump and the catch-up jump.
    virtual bool FarMove(Move& move) {
        (void)move;
        return false;
    }
    /// The leap onto the player of rules 1 and 2.
    virtual Move LeapOnPlayer();
    /// The dash-run with the weapon ("Figgan_SpecialMotionOne") and its hit-stop.
    void DashRun(float hitStop);

    // Damage.
    /// The guard step, after the shield checks: the power the hit takes; blocked when guarded.
    virtual int GuardHit(AttackInfo& attackInfo, bool& blocked);
    /// The further hp a hit takes at level 1.
    virtual float LevelOneBonus(int power, bool blocked) const;
    /// Whether an unblocked (or killing) hit makes the hit sound.
    virtual bool HitSound(bool blocked, bool killed) const {
        (void)blocked;
        (void)killed;
        return true;
    }
    /// What a surviving boss does after the hit.
    virtual void AfterHit(AttackInfo& attackInfo, bool blocked);
    /// Boss death.
    virtual void BossDeath(AttackInfo& attackInfo);

    // Shared queries and moves.
    bool Grounded() const;
    float BodyY() const;
    /// From the player to the registry point.
    float DistanceToPlayer() const;
    /// The player's hit size + attack range x + extra.
    float Reach(float extra) const;
    bool PlayerAbove(float by) const;
    Move CatchUpOrRun();
    Move AirborneMove();
    /// Sets a clip slot from list entry index; nothing when the list lacks it.
    void SetSlot(const char* slot, const std::vector<const engine::AnimationClip*>& list, int index);
    void ApplySlots();
    /// Slow motion of a hit of power.
    void HitSlowMotion(const AttackInfo& attackInfo, float powerFactor, int power);
    /// The first steps of every boss hit: a blast's push (shield or not) and the lightning shield
    /// breaking; true when the shield took the hit.
    bool BlastAndShield(const AttackInfo& attackInfo);
    /// What a hit that got through shows: shake, boss bar, hit sound, damage number, slow motion.
    void ShowLandedHit(const AttackInfo& attackInfo, int power, bool sound);
    void Spark(int kind);
};
