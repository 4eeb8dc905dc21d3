#pragma once
#include <initializer_list>
#include <map>
#include <span>

#include "engine/core/None.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Pool;
class WeaponAbility;

/// The spawner (singleton: the first to wake): the one way a pooled object comes into play.
class Generator final : public engine::Behaviour, public engine::Current<Generator> {
public:
    /// The result of every spawn that returns no copy index.
    static constexpr int kNone = engine::kNone;

    ~Generator() override {}
    void Awake() override { ClaimCurrent(); }

    /// Not owned.
    Pool* pool = nullptr;
    /// The copy examined last. Not owned.
    engine::GameObject* go = nullptr;
    /// Whether the last SpawnObj put a copy into play (most kinds return -999 either way).
    bool lastSpawned = false;
    /// Copies put into play, by pool kind, since the spawner woke: what a move fired, whether or
    /// not its copies are still in play.
    std::map<int, int> spawnedCount;
    /// Spawns refused for want of a copy, by pool kind, since the spawner woke: every copy of the
    /// kind was in play, or (characters) every character number was taken. A pool sized too small
    /// for a fight shows here rather than as a spark or a crack that silently never appears.
    std::map<int, int> failedCount;

    /// Activates the first free copy of kind at spawnPos (z 0) and starts it with data and
    /// TF_Target (may be null). Returns the copy index for kinds 102, 105 and 107, else kNone
    /// (also when nothing could be spawned). A failed start returns the copy to the pool.
    int SpawnObj(int kind, engine::Vec2 spawnPos, std::span<const float> data = {},
                 engine::Transform* TF_Target = nullptr);
    int SpawnObj(int kind, engine::Vec2 spawnPos, std::initializer_list<float> data,
                 engine::Transform* TF_Target = nullptr) {
        return SpawnObj(kind, spawnPos, std::span<const float>(data.begin(), data.size()), TF_Target);
    }
    /// Spawns enemy number num at x = genPosX, y random in [1, 5]; unknown numbers spawn nothing.
    /// Under the title-demo autopilot every number spawns enemy 0.
    void SpawnEnemy(int num, float genPosX);
    /// A free weapon holder (pool kind 101) activated at pos; null when all are in use.
    WeaponAbility* CreateEmptyWeaponAbilityScript(engine::Vec2 pos);
    /// Whether CreateEmptyWeaponAbilityScript would find a free weapon object.
    bool HasFreeWeaponAbility() const;
    /// The lowest free character number, or kNone when all 50 are taken.
    static int FindEmptyEnemyArrayNumber();

private:
    int FirstInactiveCopy(int kind) const;
    int SpawnCharacter(int kind, int c, engine::Vec2 spawnPos, std::span<const float> data);
};
