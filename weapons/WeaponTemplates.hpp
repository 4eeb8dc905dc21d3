#pragma once
#include <string>

namespace engine {
class Scene;
}
class Pool;

/// The weapon templates of the pool, one per weapon id: id 0 the empty hand, ids 1 to 91 the
/// weapons (id = kind + 7 x tier; tiers 0 to 6 plain, 7 to 12 their lightning forms), and the
/// custom weapons from id 10000 (10000: the helm boss's spear, 10001 the plasma rifle, 10002 the
/// missile launcher).
namespace WeaponTemplates {

constexpr int kLastWeaponID = 91;
constexpr int kFirstCustomID = 10000;
constexpr int kCustomCount = 3;

/// The weapon's name, also the key of its translation; empty past the last id.
std::string NameOf(int weaponID);
/// The stun a weapon's hits carry: kind 0 none, 1 shock, 2 lightning; chance in percent, seconds.
struct Stun {
    int kind = 0;
    float chance = 0.0f;
    float time = 0.0f;
};
Stun StunOf(int weaponID);
/// The gem total at which the weapon unlocks.
int PriceOf(int weaponID);

/// Builds the templates, inactive, into the pool's weapon lists.
void Build(engine::Scene& scene, Pool& pool);
/// Fills the pool's weapon caches from its templates, and its list of the weapon holders' weapons
/// from the copies of kind 101: once the pool has built its copies.
void Cache(Pool& pool);

}  // namespace WeaponTemplates
