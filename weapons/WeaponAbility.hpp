#pragma once
#include <string>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

/// A weapon object: a pooled holder (pool kind 101) or a weapon template of the pool. Its full
/// behaviour in the hand and on the floor comes with the weapons; these are the fields the pool
/// caches and the spawner hands out.
class WeaponAbility final : public engine::Behaviour {
public:
    int weaponID = 0;
    int kindOfWeapon = 0;
    /// "Pickup", "NoPickup" or the template's type.
    std::string equipType;
    std::string equipName;
    /// Gem total at which the weapon unlocks (nothing is spent).
    int price = 0;
    int comboLevel = 0;
    /// "Player" or "Enemy" for a dropped weapon.
    std::string parent;
    bool withOwner = false;
    /// Picture, solid collider object, pickup trigger object and effect object of the template.
    /// Not owned; null where the template has none.
    engine::SpriteRenderer* sr = nullptr;
    engine::GameObject* col = nullptr;
    engine::GameObject* COL_WeaponTouchCol = nullptr;
    engine::GameObject* PS_Effect = nullptr;
    /// Given to the owner in the hand.
    int attackPower = 0;
    int attackPowerForEnemy = 0;
    int attackRangeWidth = 0;
    int attackRangeHeight = 0;
    /// 0 none, 1 shock stun, 2 lightning stun.
    int kindOfSpecialEffect = 0;
    /// Stun chance in percent and stun seconds of the special effect.
    float chance = 0.0f;
    float time = 0.0f;
    /// Owner's character number (-1 the player).
    int parentArrayNum = -999;
    /// The weapon's trail; may be null. Not owned.
    engine::TrailRenderer* trail = nullptr;

    /// Scaled seconds the trail keeps its points.
    void ChangeWeaponTrailShowingTime(float time);
};
