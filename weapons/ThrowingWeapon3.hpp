#pragma once
#include <string>
#include <vector>

#include "weapons/ThrownWeapon.hpp"

class Player;
class WeaponAbility;

/// The thrown Battle Axe (pool kind 73): bounces off the top, the floor and the screen's sides
/// for its flight time, then falls out at its next floor or side bounce as a weapon lying on the
/// floor that anyone may take. It never comes back by itself.
class ThrowingWeapon3 final : public ThrownWeapon {
public:
    ThrowingWeapon3() : ThrownWeapon(1) {}

    /// The tag of the colliders whose contact makes the hit effects.
    std::string targetTagName = "Enemy";
    /// Not owned; the player when the player threw it.
    Player* SCRT_ParentPlayer = nullptr;
    /// The pickup made at the drop. Not owned.
    WeaponAbility* SCRT_WeaponAbility = nullptr;
    /// In flight and may still drop.
    bool objActivating = false;
    /// The flight time is over: the next floor or side bounce drops it.
    bool dropOn = false;

    /// The same ten values as the thrown hammer; flyingTime counts down from 60 / speed x 3.
    void Init(engine::Transform* TF_InHand, std::vector<float> data);
    void WeaponChargingColor();
    /// Once: a free weapon object becomes the dropped axe and this copy ends; with none free the
    /// axe keeps bouncing and tries again at its next bounce.
    void Drop();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine MovingThrowingAxe();
    void CheckBounce();
    void Mirror();
};
