#pragma once
#include <string>

#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

/// The record an attack collider or projectile carries; a component on the collider's object,
/// so its position is the attack's position.
class AttackInfo final : public engine::Behaviour {
public:
    /// Force x at or above this codes an angle: strength y at (attacker-to-victim angle + x - it)
    /// degrees. A fighter facing left stores the negation.
    static constexpr float kAngleCode = 99000.0f;

    /// 0 an attack of the player's side, 1 an enemy attack.
    int type = 0;
    /// -1 the player, else the attacker's class number.
    int kindOfCharacter = 0;
    /// -1 the player, else the attacker's registry slot (self-hits are skipped by it).
    int arrayNumber = 0;
    int weaponID = 0;
    /// Zone tag of the collider, written by the hurt box at the hit.
    std::string kindOfAttack;
    /// 0 to 7, 1000 explosions, 2000 enemy gadgets.
    int kindOfWeapon = 0;
    int power = 0;
    /// Real seconds of the global slow motion a hit causes.
    float basicHitSlowMotionTime = 0.0f;
    /// Knock-back velocity in world units per second, or an angle-coded force.
    engine::Vec2 force{};
    /// Stun seconds of a stun tag.
    float time = 0.0f;
    /// Stun chance in percent.
    float chance = 0.0f;
};
