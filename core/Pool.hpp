#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace engine
class WeaponAbility;

/// One pool kind: the template, the parent of its copies and how many copies exist.
struct Prefab {
    engine::GameObject* group = nullptr;
    /// Unused: templates are registered prefabs, named by prefab.
    engine::GameObject* go = nullptr;
    int amount = 0;
    /// The registered prefab the copies are built from; empty for a kind with no copies.
    std::string prefab;
};

/// The object pool: every copy of every pool kind, created inactive at start-up and never
/// destroyed. Copies return to it by deactivating themselves.
class Pool final : public engine::Behaviour {
public:
    static constexpr int maxCountEachPrefab = 100;
    /// The most copies of a kind bound into the registry.
    static constexpr int maxCountBound = 50;
    /// The kind of the weapon holders, handed out by Generator::CreateEmptyWeaponAbilityScript.
    static constexpr int kWeaponHolders = 101;

    /// One row per pool kind (scene data).
    std::vector<Prefab> Prefabs;
    /// Copy c of kind k at [k][c]; places from amount on stay null. Not owned (the scene owns them).
    std::vector<std::array<engine::GameObject*, maxCountEachPrefab>> allPrefabs;

    /// Weapon templates by weapon id, and the custom ones by id - 10000 (scene data, inactive).
    std::vector<engine::GameObject*> WeaponPrefabList;
    std::vector<engine::GameObject*> CustomWeaponPrefabList;
    /// Caches of the templates, one entry per template; null or zero where a template has none.
    /// The weapons fill them (WeaponTemplates::Cache) once the copies are built.
    std::vector<WeaponAbility*> SCRT_WeaponAbilityList;
    std::vector<engine::SpriteRenderer*> SR_WeaponList;
    std::vector<const engine::Sprite*> SPR_WeaponList;
    std::vector<engine::GameObject*> COL_WeaponColList;
    std::vector<engine::Vec2> weaponTouchColPosList;
    std::vector<engine::GameObject*> PS_WeaponEffectList;
    std::vector<WeaponAbility*> SCRT_CustomWeaponAbilityList;
    std::vector<engine::SpriteRenderer*> SR_CustomWeaponList;
    std::vector<const engine::Sprite*> SPR_CustomWeaponList;
    std::vector<engine::GameObject*> COL_CustomWeaponColList;
    std::vector<engine::Vec2> customWeaponTouchColPosList;
    std::vector<engine::GameObject*> PS_CustomWeaponEffectList;
    /// The weapon of each weapon holder (kWeaponHolders) by copy index, filled with the caches.
    std::vector<WeaponAbility*> SCRT_WeaponHolderList;

    /// Scene references read by the menus and the dropped equipment. Not owned.
    engine::GameObject* euipImage = nullptr;
    engine::Transform* TF_EquipContainerOnFloor = nullptr;
    /// Scratch list of DeActiveChildren.
    std::vector<engine::GameObject*> allChildren;

    /// Builds every copy (inactive, under its group) and binds the registry. Once, from the game
    /// manager's start-up.
    void Init();
    /// Returns every copy to the pool except the flying item images (kind 65).
    void DeActiveAllObject();
    void DeActiveAllBrokenEquip();
    void DeActiveCustomPrefabs();
    void DeActiveChildren(engine::Transform* TF_ParentForDeActive);

    bool built() const { return built_; }
    /// Copies built by Init.
    int copyCount() const { return copyCount_; }

private:
    void DeActiveKind(int kind);
    /// Points the copy's pooled parts at it; false when it holds none.
    static bool PointPartsAtRoot(engine::GameObject& copy);

    bool built_ = false;
    int copyCount_ = 0;
};
