#pragma once
#include <string>
#include <vector>

#include "characters/EnemyMoves.hpp"
#include "characters/Humanoid.hpp"
#include "engine/core/None.hpp"
#include "engine/routine/Routine.hpp"

namespace engine {
struct AnimationClip;
}
class AttackInfo;
struct Enemy;

/// The base of every enemy class: the set-up of a pooled copy for each life, the upkeep of its
/// registry row, the default hit and the stun roll, the shared motion operations, five death
/// routines and the deactivation that returns the copy. The dispatcher on the same object is
/// the only way in from outside. Set-up and hits: TypeOfEnemy.cpp; motion: TypeOfEnemyMotion.cpp;
/// death: TypeOfEnemyDeath.cpp.
class TypeOfEnemy : public Humanoid, public EnemyMoves {
public:
    /// Class number of the concrete class ("Enemy57(Clone)" -> 57), copied from the dispatcher.
    int kindOfCharacter = 0;
    /// The template's maxHP and runningSpeed, captured at the first set-up (0: not yet).
    float orgMaxHP = 0.0f;
    int orgRunningSpeed = 0;
    /// Character number of the current life; -999 before the first start.
    int arrayNumForAllObjectsInfo = engine::kNone;
    /// Wave level or hidden level in force at set-up.
    int difficultyLevel = 0;
    /// Hit-point term per area number in normal areas, and growth per level.
    float enemyHpMultiplyForArea = 0.1f;
    float addEnemyHpMultiplyForAreaLevel = 0.12f;
    /// Progress through the enemy's clip combo; only the animation events read and write it.
    int comboProgress = 0;

    engine::Coroutine CO_RefreshPosition;
    engine::Coroutine CO_Update;
    engine::Coroutine CO_DrawShadow;
    engine::Coroutine CO_Die;
    engine::Coroutine CO_DeActive;

    /// The concrete class's start for a character number (the dispatcher passes value only to
    /// the classes that take one, else 0). It stores the number, calls SetEnemy and starts the
    /// routines.
    virtual void Init(int arrayNum, int value);

    // Virtual operations, in slot order.
    virtual void Damaged(AttackInfo& attackInfo);
    virtual void Attack();
    /// The landing detector, stepped each physics step while the row is alive. The classes
    /// change its steps (Landed, TookOff and the hooks around them), not the loop.
    virtual engine::Routine IE_Update();
    /// timer in whole scaled seconds.
    virtual engine::Routine IE_DeActive(int timer);

    /// Re-initialises the copy for a new life, scaled by level, area and difficulty.
    void SetEnemy(float addBasicHpMultiply);
    /// Starts the per-step upkeep: RefreshPosition, IE_Update (virtual) and IE_DrawShadow.
    void StartBaseRoutines();
    engine::Routine RefreshPosition();
    /// Sideways speed of an enemy resting on the player's head, which slides it off.
    static constexpr float kHeadSlideSpeed = 6.0f;
    /// One step of that slide, from RefreshPosition.
    void SlideOffThePlayersHead();
    engine::Routine IE_DrawShadow();

    /// The stun roll of a hit (Freeze), and a body sliding on the floor slows to 30 units/s.
    void SetFreezing(const AttackInfo& attackInfo);
    void ShockFalling(const AttackInfo& attackInfo);
    /// startAnimTime is a normalised time.
    void ShowDamagedMotion(int rate, float startAnimTime);
    float GetDamage(float health, float attackPower, bool difficultyDamage, bool doubleDamage) const;
    /// A heal: hp only. The row keeps its copy until the next hit writes both (SetHP).
    void IncreaseHP(float addHP);
    /// hp and the registry row's copy together (the row only when the life has one): the one
    /// writer of an enemy's health outside the row's set-up.
    void SetHP(float value);

    /// forceVel in world units per second; dropType is the weapon drop code.
    engine::Routine IE_Die_01(engine::Vec2 forceVel, int dropType);
    engine::Routine IE_Die_50(engine::Vec2 forceVel, int dropType);
    engine::Routine IE_Die_100(engine::Vec2 forceVel, int dropType);
    engine::Routine IE_Die_104(engine::Vec2 forceVel, int dropType);
    engine::Routine IE_Die_500(engine::Vec2 forceVel, int dropType);
    void SpawnGem();
    void SpawnBead();

    /// Turns towards the player (forward) or away from him; nothing while the player is down.
    void LookAtThePlayer(bool forward);
    /// Turns towards the horizontal velocity.
    void LookingTowardsVelocity();
    /// Standing idle with the player alive: cross-fades into the run; false otherwise.
    bool RunFromIdle();
    /// Idle or running while off the floor: plays the jump from its start; false otherwise.
    bool TakeOffFromIdleOrRun();
    /// limitDistance caps the horizontal speed (world units per second).
    void JumpToTheTarget(int kind, float limitDistance, float option1, float option2, float option3, float option4);
    void AppearJump();
    void MoveToNearScreenBorderLine();
    /// Throws or drops the item in the first hand.
    void Throwing(int kind, bool justDroping);

    bool IsLanding() const;
    bool IsJumping() const;
    bool IsFloatingInTheAirWithIdle() const;
    bool CanLandingMotion() const;
    bool IsTheMeleeSwipeAttacking() const;

    /// Faces left (x scale +characterScale) or right (-characterScale).
    void FaceLeft(bool left);
    /// Both on-screen margins above -2: what the hit slow motion calls visible.
    bool IsVisibleForSlowMotion() const;
    /// The hit-stop of a hit on this enemy: the world at time scale 0.02 for seconds of real
    /// time, half as long when the enemy is off screen (GM::SlowMotion).
    void HitStop(float seconds);
    /// The registry row of the current life; null before the first start.
    Enemy* Row() const;
    /// The row exists and has hp left.
    bool RowAlive() const;

    /// What an item in the first hand is, told by its picture.
    enum class HandItem { None, Grenade, ElectricGrenade, HealGenerator };
    HandItem ItemInHand() const;

protected:
    /// IE_Update's steps. Before and after run every step, the attack order's skipped one too;
    /// Landed and TookOff run with currentOnTheFloorFlag already changed.
    virtual void BeforeLandingCheck() {}
    virtual void Landed();
    virtual bool TakesOff() const { return IsJumping(); }
    virtual void TookOff();
    virtual void AfterLandingCheck() {}
    /// Unless already frozen, the stun roll of a hit (chance in percent): its stun effect, the
    /// attack broken off and freezingTime set. True when it froze.
    bool Freeze(const AttackInfo& attackInfo);
    /// The touch-down's dust at x, a footstep sound of that pitch range and a small shake.
    void LandingEffects(float x, int footStep, float pitchLow, float pitchHigh);

    /// Plays a state on all layers.
    void Play(const char* state, float normalizedTime);
    /// Overrides a clip slot with list[index], or with the list's first clip when the index is
    /// beyond it (content may ship fewer variants than a class asks for); an empty list leaves
    /// the slot as it is. Call ApplyClipOverrides() after the last one.
    void PutClip(const char* slot, const std::vector<const engine::AnimationClip*>& list, int index);
    void ApplyClipOverrides();

private:
    /// The hidden bosses' death (IE_Die_100); the gem boss's (IE_Die_104) also gives its reward.
    engine::Routine IE_Die_HiddenBoss(engine::Vec2 forceVel, int dropType, bool gemReward);
    // The three steps every death routine shares around its own parts.
    void DieStepTwoCommon(int dropType);
    void DieStepThreeCommon(engine::Vec2 forceVel);
    void DieStepOneOff(bool trailOff);
};
