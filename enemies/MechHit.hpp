#pragma once
#include "engine/core/Vec2.hpp"

class AttackInfo;
class TypeOfEnemy;

/// What the mech enemies' hits and deaths share. Each keeps its own order around these steps.
class MechHit final {
public:
    /// A kind-1000 weapon's push, its horizontal part halved beyond 20 units a second.
    static void WeaponKnock(TypeOfEnemy& e, const AttackInfo& attackInfo);
    /// The hit-stop a hit of this power earns, in seconds.
    static float SlowMotionTime(const AttackInfo& attackInfo);
    /// A lightning shield breaks instead (shake and hit-stop); a broken shield or armour takes
    /// nothing. True when the hit ends there.
    static bool Stopped(TypeOfEnemy& e, float slowMotion);
    /// The spark at the centre bone and the hit's power off the health (lastHP keeps what was).
    static void TakePower(TypeOfEnemy& e, const AttackInfo& attackInfo);
    /// The hit's sound, the mech's crunch at volume and pitch, the combo, the damage text and the
    /// hit-stop, in that order.
    static void Feedback(TypeOfEnemy& e, const AttackInfo& attackInfo, float volume, float pitch, float slowMotion);
    /// The area score and the quest count of a kill.
    static void CountKill(TypeOfEnemy& e, const AttackInfo& attackInfo);
    /// The blast and the debris at the centre bone, thrown by the hit's force.
    static void Wreck(TypeOfEnemy& e, const AttackInfo& attackInfo);
};
