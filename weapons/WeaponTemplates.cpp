#include "weapons/WeaponTemplates.hpp"

#include <array>
#include <cstdio>
#include <string>

#include "core/Pool.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

constexpr int kKinds = 7;

struct KindStats {
    const char* name;
    const char* sprite;
    int power, powerForEnemy, rangeWidth, rangeHeight, comboLevel;
    // The picture's size and pivot (world units, fractions): the solid box covers it.
    float width, height, pivotX, pivotY;
};
// Tier-0 look and stats by weapon kind 1 to 7: Sword, Battle Axe, Spear, War Hammer, Bow, Staff, Blade.
// The grunts carry only the tier-0 sword, axe, spear and bow; every other weapon in an enemy's
// hand is a boss's. The hammer boss first comes late in area 1, where the wave level already adds
// to each blow: its hammer stays light enough for the beginner's dodge hint.
constexpr std::array<KindStats, kKinds> kKindStats = {{
    {"Sword", "sword", 14, 10, 3, 3, 1, 0.6f, 2.4f, 0.5f, 0.2f},
    {"Battle Axe", "battle_axe", 18, 12, 3, 3, 1, 1.05f, 2.4f, 0.5f, 0.2f},
    {"Spear", "spear", 13, 9, 5, 2, 1, 0.46f, 3.4f, 0.5f, 0.25f},
    {"War Hammer", "war_hammer", 20, 10, 3, 3, 1, 1.05f, 2.4f, 0.5f, 0.2f},
    {"Battle Bow", "bow", 10, 8, 3, 3, 0, 0.9f, 2.4f, 0.7f, 0.5f},
    {"Magic Staff", "staff", 11, 8, 3, 3, 0, 0.68f, 2.8f, 0.5f, 0.2f},
    {"Blade", "blade", 12, 9, 3, 3, 0, 1.1f, 1.1f, 0.5f, 0.5f},
}};
// The bosses' own weapons from id 10000: the helm boss's spear, the plasma rifle, the missile
// launcher. The kind is what the hit and the animation rules read (Spear, Bow, Staff). Only
// their bosses hold them, so the power in an enemy's hand is that boss's threat: each fells a
// player who does nothing in about a minute and a half.
struct CustomStats {
    const char* name;
    const char* sprite;
    int kind, power, powerForEnemy, rangeWidth, rangeHeight;
    KindStats shape;
};
constexpr std::array<CustomStats, WeaponTemplates::kCustomCount> kCustomStats = {{
    {"Spear", "helm_boss_spear", 3, 20, 28, 4, 1, kKindStats[2]},
    {"Plasma Rifle", "plasma_rifle", 5, 18, 30, 4, 3, {"", "", 0, 0, 0, 0, 0, 1.0f, 2.6f, 0.5f, 0.3f}},
    {"Missile Launcher", "missile_launcher", 6, 18, 64, 4, 3, {"", "", 0, 0, 0, 0, 0, 1.1f, 2.8f, 0.5f, 0.3f}},
}};
constexpr std::array<const char*, 7> kTierWords = {"",          "Abandoned", "Deformed", "Groomed",
                                                   "Decorated", "Glossy",    "Shining"};

int KindOf(int id) { return (id - 1) % kKinds + 1; }
int TierOf(int id) { return (id - 1) / kKinds; }

// Tier 0 is the kind's own drawing; every higher tier has its recoloured one, the picture the
// equipment list shows, so the hand shows the tier too.
std::string TierPicture(int id, const KindStats& k) {
    if (TierOf(id) == 0) return k.sprite;
    char name[24];
    std::snprintf(name, sizeof name, "weapon_icon_%02d", id);
    return name;
}

// The solid box, pickup area and trail tip of a picture of this make-up.
void AddShapes(engine::Scene& scene, WeaponAbility& w, const KindStats& k) {
    engine::GameObject* t = w.gameObject();
    auto* box = t->AddComponent<engine::BoxCollider2D>();
    box->SetSize({k.width, k.height});
    box->SetOffset({k.width * (0.5f - k.pivotX), k.height * (0.5f - k.pivotY)});
    box->SetEnabled(false);
    w.col = t;
    w.COL_WeaponTouchCol = scene.CreateGameObject("COL_WeaponTouchCol", t->transform());
    w.COL_WeaponTouchCol->transform()->SetLocalPosition({0.0f, k.height * (0.5f - k.pivotY), 0.0f});
    engine::GameObject* tip = scene.CreateGameObject("Trail", t->transform());
    tip->transform()->SetLocalPosition({0.0f, k.height * (1.0f - k.pivotY) * 0.8f, 0.0f});
    w.trail = tip->AddComponent<engine::TrailRenderer>();
}

void AddTemplate(engine::Scene& scene, engine::Transform* group, Pool& pool, int id, bool custom) {
    engine::GameObject* t = scene.CreateGameObject((custom ? "CustomWeapon" : "Weapon") + std::to_string(id), group);
    auto* w = t->AddComponent<WeaponAbility>();
    w->weaponID = id;
    // The template's own type: with the "nopickup" option only "Pickup" weapons may be taken.
    w->equipType = "Weapon";
    w->sr = t->AddComponent<engine::SpriteRenderer>();
    if (custom) {
        const CustomStats& c = kCustomStats[static_cast<size_t>(id - WeaponTemplates::kFirstCustomID)];
        w->kindOfWeapon = c.kind;
        w->kindOfEquip = 1;
        w->equipName = c.name;
        w->sr->sprite = engine::SpriteLibrary::Find(c.sprite);
        w->attackPower = c.power;
        w->attackPowerForEnemy = c.powerForEnemy;
        w->attackRangeWidth = c.rangeWidth;
        w->attackRangeHeight = c.rangeHeight;
        AddShapes(scene, *w, c.shape);
    } else {
        w->equipName = WeaponTemplates::NameOf(id);
        w->price = WeaponTemplates::PriceOf(id);
        if (id > 0) {
            const KindStats& k = kKindStats[static_cast<size_t>(KindOf(id) - 1)];
            int tier = TierOf(id);
            w->kindOfWeapon = KindOf(id);
            w->kindOfEquip = 1;
            w->attackPower = k.power + 3 * tier;
            w->attackPowerForEnemy = k.powerForEnemy + 2 * tier;
            w->attackRangeWidth = k.rangeWidth;
            w->attackRangeHeight = k.rangeHeight;
            w->comboLevel = k.comboLevel;
            // The Blade's combo is the rebound by a swipe: the glossy and shining blades have it.
            int word = tier > 6 ? tier - 6 : tier;
            if (KindOf(id) == 7 && word >= 5) w->comboLevel = 1;
            w->sr->sprite = engine::SpriteLibrary::Find(TierPicture(id, k));
            const WeaponTemplates::Stun stun = WeaponTemplates::StunOf(id);
            w->kindOfSpecialEffect = stun.kind;
            w->chance = stun.chance;
            w->time = stun.time;
            AddShapes(scene, *w, k);
        }
    }
    (custom ? pool.CustomWeaponPrefabList : pool.WeaponPrefabList).push_back(t);
}

}  // namespace

std::string WeaponTemplates::NameOf(int id) {
    if (id == 0) return "No Weapon";
    if (id < 0 || id > kLastWeaponID) return {};
    int kind = KindOf(id), tier = TierOf(id);
    bool lightning = tier > 6;
    int word = lightning ? tier - 6 : tier;
    if (word == 0) return kind == 1 ? "1-Handed Sword" : kKindStats[static_cast<size_t>(kind - 1)].name;
    std::string light = lightning ? "Lightning " : "";
    // The top tier has no shining hammer or staff: these two take their place.
    if (word == 6 && kind == 4) return light + "Dragon Head";
    if (word == 6 && kind == 6) return std::string("Unknown ") + light + "Magic Staff";
    return std::string(kTierWords[static_cast<size_t>(word)]) + " " + light +
           kKindStats[static_cast<size_t>(kind - 1)].name;
}

WeaponTemplates::Stun WeaponTemplates::StunOf(int id) {
    if (id <= 0 || id > kLastWeaponID) return {};
    int tier = TierOf(id);
    // The lightning forms stun with lightning; the top plain tier with a shock.
    if (tier > 6) return {2, 25.0f + 5.0f * static_cast<float>(tier - 7), 1.0f};
    if (tier == 6) return {1, 20.0f, 0.6f};
    return {};
}

int WeaponTemplates::PriceOf(int id) {
    // The first seven open early; each later one 150 gems after the one before.
    static constexpr std::array<int, 8> kFirst = {0, 30, 80, 150, 250, 400, 600, 900};
    if (id <= 0) return 0;
    return id < 8 ? kFirst[static_cast<size_t>(id)] : kFirst[7] + 150 * (id - 7);
}

void WeaponTemplates::Cache(Pool& pool) {
    auto cache = [](const std::vector<engine::GameObject*>& templates, bool firstIsEmptyHand, auto& abilities,
                    auto& renderers, auto& sprites, auto& cols, auto& touchPos, auto& effects) {
        size_t n = templates.size();
        abilities.assign(n, nullptr);
        renderers.assign(n, nullptr);
        sprites.assign(n, nullptr);
        cols.assign(n, nullptr);
        touchPos.assign(n, engine::Vec2{});
        effects.assign(n, nullptr);
        for (size_t i = 0; i < n; ++i) {
            engine::GameObject* t = templates[i];
            WeaponAbility* w = t ? t->GetComponent<WeaponAbility>() : nullptr;
            if (!w) continue;
            abilities[i] = w;
            renderers[i] = w->sr;
            sprites[i] = w->sr ? w->sr->sprite : nullptr;
            // The empty hand has no touch collider, effect or solid collider.
            if (firstIsEmptyHand && i == 0) continue;
            if (w->COL_WeaponTouchCol) {
                engine::Vec3 p = w->COL_WeaponTouchCol->transform()->localPosition();
                touchPos[i] = {p.x, p.y};
            }
            effects[i] = w->PS_Effect;
            cols[i] = w->col;
        }
    };
    cache(pool.WeaponPrefabList, true, pool.SCRT_WeaponAbilityList, pool.SR_WeaponList, pool.SPR_WeaponList,
          pool.COL_WeaponColList, pool.weaponTouchColPosList, pool.PS_WeaponEffectList);
    cache(pool.CustomWeaponPrefabList, false, pool.SCRT_CustomWeaponAbilityList, pool.SR_CustomWeaponList,
          pool.SPR_CustomWeaponList, pool.COL_CustomWeaponColList, pool.customWeaponTouchColPosList,
          pool.PS_CustomWeaponEffectList);

    pool.SCRT_WeaponHolderList.clear();
    if (static_cast<size_t>(Pool::kWeaponHolders) >= pool.allPrefabs.size()) return;
    const int amount = pool.Prefabs[static_cast<size_t>(Pool::kWeaponHolders)].amount;
    for (int c = 0; c < amount; ++c) {
        engine::GameObject* copy = pool.allPrefabs[Pool::kWeaponHolders][static_cast<size_t>(c)];
        pool.SCRT_WeaponHolderList.push_back(copy ? copy->GetComponent<WeaponAbility>() : nullptr);
    }
}

void WeaponTemplates::Build(engine::Scene& scene, Pool& pool) {
    engine::GameObject* group = scene.CreateGameObject("WeaponTemplates", nullptr, false);
    for (int id = 0; id <= kLastWeaponID; ++id) AddTemplate(scene, group->transform(), pool, id, false);
    for (int i = 0; i < kCustomCount; ++i) AddTemplate(scene, group->transform(), pool, kFirstCustomID + i, true);
}
