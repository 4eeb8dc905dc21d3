#pragma once
#include <string>

#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace engine

/// A weapon object: a pooled holder (pool kind 101) or a weapon template of the pool. A holder
/// takes the look and stats of a template by weapon id when a fighter takes it, and drops to the
/// floor (or straight back to the pool) when let go. The pickup, its ring and the charge blink
/// come with the weapons on the floor.
class WeaponAbility final : public engine::Behaviour {
public:
    int weaponID = 0;
    int kindOfWeapon = 0;
    /// "Pickup", "NoPickup" or the template's type.
    std::string equipType;
    std::string equipName;
    /// Gem total at which the weapon unlocks (nothing is spent).
    int price = 0;
    /// 1: the player's combos open.
    int comboLevel = 0;
    /// 1 for a weapon.
    int kindOfEquip = 0;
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

    engine::Coroutine CO_DestroyWeaponTimer;

    /// Scaled seconds the trail keeps its points.
    void ChangeWeaponTrailShowingTime(float time);
    /// Into the hand of who ("Player" or "Enemy") with the template of weaponid.
    void Get(int kind, const std::string& who, engine::Transform* TF_InHand, int weaponid, int parentArrayNumber);
    /// "RemoveImmediately", "Normal", "AllowPickup", "NoPickup" or "Custom1".
    void Drop(const std::string& kindOfDroping, int kind, int weaponid, engine::Vec2 vel);
    /// Copies the look and stats of the template of weaponID.
    void SetEquipInfo();
    /// The ready gauge's blink; it comes with the weapons on the floor.
    void WeaponChargingColor() {}
    void DeActive();

    /// The template of a weapon id (custom ones from 10000); null when there is none.
    static const WeaponAbility* TemplateOf(int weaponid);

private:
    engine::Routine IE_DestroyWeaponTimer(float timer);
};
