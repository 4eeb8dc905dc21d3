#pragma once
#include "engine/scene/Behaviour.hpp"

class WeaponAbility;

/// The pickup area of a weapon on the floor: the player touching it takes the weapon.
class WeaponTouchCol final : public engine::Behaviour {
public:
    /// The weapon this area belongs to. Not owned.
    WeaponAbility* SCRT_WeaponAbility = nullptr;

    // Tested at every physics step of the contact, so a refusal during an attack turns into
    // the pickup as soon as the attack ends.
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerStay2D(other); }
};
