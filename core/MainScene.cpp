/*
 * Assembles the main scene's objects in one pass: the pool and its spawner, the weapon templates,
 * touch control, camera and sound. BuildPool turns each pool kind into a row, but creates no
 * copies; Pool::Init does that later through the prefabs registered here. The rows, the weapon
 * lists and the kind table are tied together by index alone, so the order in which entries are
 * pushed matters.
 */
#include "core/MainScene.hpp"

#include "characters/TouchEvent.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/PoolKind.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/Scene.hpp"
#include "weapons/WeaponAbility.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Scene;

// Runs for a prefab's root when the prefab is built, not at registration. Colliders without a
// child name belong to the root and need no object here. The behaviour is added last, when the
// child objects already exist for it to find.
void BuildTemplate(GameObject& root, const PoolKind& kind) {
    root.SetLayer(kind.look.layer);
    root.SetTag(kind.look.tag);
    for (const ShapeSpec& shape : kind.look.colliders) {
        if (*shape.child == '\0') continue;
        GameObject* child = root.scene()->CreateGameObject(shape.child, root.transform());
        child->SetLayer(shape.childLayer >= 0 ? shape.childLayer : kind.look.layer);
        child->SetTag(kind.look.tag);
    }
    if (kind.addBehaviour) kind.addBehaviour(root);
}

// ---- core: pool, spawner ----

Pool* BuildPool(Scene& scene) {
    RegisterPoolPrefabs();
    GameObject* poolGo = scene.CreateGameObject("Pool");
    auto* pool = poolGo->AddComponent<Pool>();
    auto* generator = poolGo->AddComponent<Generator>();
    generator->pool = pool;
    // Every kind gets a row, even one without copies, because Pool::Init pairs row k with kind k;
    // skipping one would shift all later kinds.
    for (const PoolKind& k : PoolKinds()) {
        Prefab row;
        row.amount = k.amount;
        row.prefab = k.name;
        // A nameless kind gets no group.
        if (!k.name.empty()) row.group = scene.CreateGameObject("Pool_" + k.name, poolGo->transform());
        pool->Prefabs.push_back(row);
    }
    return pool;
}

// ---- weapons: templates by weapon id ----

void BuildWeaponTemplates(Scene& scene, Pool& pool) {
    // Created inactive, so the templates beneath it stay asleep and serve only as models.
    GameObject* group = scene.CreateGameObject("WeaponTemplates", nullptr, false);
    // Entry 0 is the empty hand; 1 to 7 the tier-0 weapon of each kind.
    for (int id = 0; id <= 7; ++id) {
        GameObject* t = scene.CreateGameObject("Weapon" + std::to_string(id), group->transform());
        auto* w = t->AddComponent<WeaponAbility>();
        w->weaponID = id;
        w->kindOfWeapon = id;
        w->equipType = "Pickup";
        w->sr = t->AddComponent<engine::SpriteRenderer>();
        if (id > 0) {
            w->COL_WeaponTouchCol = scene.CreateGameObject("TouchCol", t->transform());
            w->COL_WeaponTouchCol->transform()->SetLocalPosition({0.8f, 0.0f, 0.0f});
            w->col = t;
        }
        // Pushed in id order, which keeps the list index equal to the weapon id.
        pool.WeaponPrefabList.push_back(t);
    }
    GameObject* custom = scene.CreateGameObject("CustomWeapon0", group->transform());
    auto* w = custom->AddComponent<WeaponAbility>();
    // Custom ids start at 10000 and are looked up by id - 10000, so this one is entry 0.
    w->weaponID = 10000;
    w->equipType = "Pickup";
    w->sr = custom->AddComponent<engine::SpriteRenderer>();
    w->COL_WeaponTouchCol = scene.CreateGameObject("TouchCol", custom->transform());
    w->col = custom;
    pool.CustomWeaponPrefabList.push_back(custom);
}

// ---- characters: touch control ----

void BuildCharacters(Scene& scene) { scene.CreateGameObject("TouchEvent")->AddComponent<TouchEvent>(); }

// ---- core: camera and sound ----

void BuildCameraAndSound(Scene& scene) {
    Cam::Build(scene);
    scene.CreateGameObject("Audio")->AddComponent<Audio>();
}

}  // namespace

void RegisterPoolPrefabs() {
    for (const PoolKind& k : PoolKinds()) {
        // Skipping names already registered makes a second call harmless.
        if (k.name.empty() || engine::Prefabs::Has(k.name)) continue;
        // The lambda keeps a reference to the row, which is valid because the kind table lives for
        // the whole program.
        engine::Prefabs::Register(k.name, [&k](GameObject& root) { BuildTemplate(root, k); });
    }
}

// The pool comes first because the weapon templates are pushed into its lists.
void BuildMainScene(Scene& scene) {
    Pool* pool = BuildPool(scene);
    BuildWeaponTemplates(scene, *pool);
    BuildCharacters(scene);
    BuildCameraAndSound(scene);
}

}  // namespace game
