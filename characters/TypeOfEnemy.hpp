#pragma once
#include "characters/Humanoid.hpp"
#include "engine/routine/Routine.hpp"

class AttackInfo;

/// The enemy base every concrete enemy class derives from. The dispatcher on the same object
/// reaches it; only the operations the animation events need are here so far.
class TypeOfEnemy : public Humanoid {
public:
    /// Class number of the concrete class ("Enemy57(Clone)" -> 57).
    int kindOfCharacter = 0;
    /// Character number of the current life; -999 before the first start.
    int arrayNumForAllObjectsInfo = -999;
    /// Progress through the enemy's clip combo; only the animation events read and write it.
    int comboProgress = 0;

    // Virtual operations, in slot order.
    virtual void Damaged(AttackInfo& attackInfo);
    virtual void Attack();
    virtual engine::Routine IE_Update();
    /// timer in whole seconds.
    virtual engine::Routine IE_DeActive(int timer);

    /// Turns towards the player (forward) or away from him; nothing while the player is down.
    void LookAtThePlayer(bool forward);
    /// Turns towards the horizontal velocity.
    void LookingTowardsVelocity();
    /// Throws or drops the item in the first hand.
    void Throwing(int kind, bool justDroping);

    /// Faces left (x scale +characterScale) or right (-characterScale).
    void FaceLeft(bool left);
};
