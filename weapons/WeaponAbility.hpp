#pragma once
#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/None.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

class Player;
namespace engine {
class BoxCollider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
class Transform;
struct Collision2D;
}  // namespace engine

/// A weapon object: a pooled holder (pool kind 101) or a weapon template of the pool. A holder
/// takes the look and stats of a template by weapon id when a fighter takes it. Let go, it
/// spins onto the floor, becomes pickable after a second (with a ring over it) and returns to
/// the pool after its timer; the player takes it by touching it. It blinks while its owner's
/// charge gauge is full.
class WeaponAbility final : public engine::Behaviour {
public:
    /// Timers of the despawn routine: a plain drop, and a drop meant to be picked up.
    static constexpr int kShortTimer = 3;
    static constexpr int kLongTimer = 30;

    engine::Transform* tf = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    int weaponID = 0;
    int kindOfWeapon = 0;
    /// "Pickup" (anyone may take it), "NoPickup" (no one may) or the template's own type.
    std::string equipType;
    std::string equipName;
    /// Gem total at which the weapon unlocks (nothing is spent).
    int price = 0;
    int defencePower = 0;
    /// 1: the player's combos open.
    int comboLevel = 0;
    /// 1 for a weapon.
    int kindOfEquip = 0;
    /// "Player" or "Enemy": who holds or held it.
    std::string parent;
    bool withOwner = false;
    /// Picture, solid collider object, pickup trigger object and effect object. Not owned; null
    /// where the object has none.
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
    int parentArrayNum = engine::kNone;
    /// The weapon's trail; may be null. Not owned.
    engine::TrailRenderer* trail = nullptr;
    Player* SCRT_Player = nullptr;
    /// The picture's colour on first use; the blink returns to it.
    engine::Color org_Color = engine::Color::white();
    engine::Vec2 isVisibleOnScreen{};

    engine::Coroutine CO_WeaponChargingColor;
    engine::Coroutine CO_DestroyWeaponTimer;
    engine::Coroutine CO_Tutorial;

    /// Makes a pool template a weapon holder: picture, trail, and the pickup area on its
    /// child "COL_WeaponTouchCol" (built with the template's colliders).
    static void Dress(engine::GameObject& root);

    void Awake() override;

    /// Scaled seconds the trail keeps its points.
    void ChangeWeaponTrailShowingTime(float time);
    /// Into the hand of who ("Player" or "Enemy") with the template of weaponid.
    void Get(int kind, const std::string& who, engine::Transform* TF_InHand, int weaponid, int parentArrayNumber);
    /// "RemoveImmediately", "Normal", "AllowPickup", "NoPickup" or "Custom1" (vel only for the last).
    void Drop(const std::string& kindOfDroping, int kind, int weaponid, engine::Vec2 vel);
    /// Copies the look and stats of the template of weaponID.
    void SetEquipInfo();
    /// Blinks while the owner's gauge is full, then fades back to the picture's colour.
    void WeaponChargingColor();
    /// Restarts the floor life: pickable after 1 s, gone after 1 + timer s.
    void DeActiveTimer(int timer);
    void DeActive();
    /// Restarts the first-play hint that shows how to take the weapon.
    void HowToGetWeaponTutorial();
    /// Whether the touching player may take it now (the refusals of the pickup).
    bool CanBePickedUpBy(const engine::GameObject& toucher) const;

    void OnCollisionEnter2D(const engine::Collision2D& c) override;

    /// The template of a weapon id (custom ones from 10000); null when there is none.
    static const WeaponAbility* TemplateOf(int weaponid);

private:
    bool cached_ = false;
    void CacheOnFirstUse();
    engine::Routine IE_DestroyWeaponTimer(int timer);
    engine::Routine IE_WeaponChargingColor(bool forPlayer);
    engine::Routine IE_HowToGetWeaponTutorial();
    engine::Routine IE_TrailWidth();
};
