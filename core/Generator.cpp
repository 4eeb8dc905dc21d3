/*
 * Brings pooled copies into play by finding an inactive copy, placing it, activating it and then
 * starting it. SpawnEnemy turns an enemy number into a pool kind and data for SpawnObj, which
 * starts plain kinds through their PoolKinds entry and hands characters to SpawnCharacter for a
 * registry number and CharacterDispatch. Being active is what marks a copy as taken, so a failed
 * start deactivates it again. Weapon holders take a shorter path that leaves lastSpawned and the
 * counters alone.
 */
#include "core/Generator.hpp"

#include <exception>
#include <string>

#include "core/AllObjectsInfo.hpp"
#include "core/Autopilot.hpp"
#include "core/CharacterDispatch.hpp"
#include "core/Consts.hpp"
#include "core/DebugManager.hpp"
#include "core/Pool.hpp"
#include "core/PoolKind.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"

namespace {
void Place(engine::GameObject& copy, engine::Vec2 p) { copy.transform()->SetPosition({p.x, p.y, 0.0f}); }

void LogSpawnError(int kind, int c, const std::string& what) {
    engine::Log::Error("SpawnObj error ", kind, " (", c, ") : ", what);
}
}  // namespace

// Returns the lowest free index, skipping null slots, or -1 when no copy is free. Does not check
// pool or kind; callers must do so first.
int Generator::FirstInactiveCopy(int kind) const {
    const Prefab& row = pool->Prefabs[static_cast<size_t>(kind)];
    for (int c = 0; c < row.amount; ++c) {
        engine::GameObject* copy = pool->allPrefabs[static_cast<size_t>(kind)][static_cast<size_t>(c)];
        if (copy && !copy->activeSelf()) return c;
    }
    return -1;
}

// Only looks for a null slot and reserves nothing, so a second call before the slot is filled
// gives the same number.
int Generator::FindEmptyEnemyArrayNumber() {
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        if (!AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(i)]) return i;
    }
    return kNone;
}

int Generator::SpawnObj(int kind, engine::Vec2 spawnPos, std::span<const float> data, engine::Transform* TF_Target) {
    // Cleared first so that every early return below reports a failure; the return value cannot,
    // as kNone also follows most successful spawns.
    lastSpawned = false;
    if (!pool || kind < 0 || kind >= static_cast<int>(pool->allPrefabs.size())) {
        engine::Log::Error("SpawnObj: no pool kind ", kind);
        return kNone;
    }
    // A kind without copies has no copy 0 to read a name from: it spawns nothing.
    if (pool->Prefabs[static_cast<size_t>(kind)].amount <= 0) return kNone;
    // Copy 0 stands for the whole kind and is read even while in play: "Enemy" anywhere in its
    // name sends the spawn down the character path.
    go = pool->allPrefabs[static_cast<size_t>(kind)][0];
    bool character = go->name().find("Enemy") != std::string::npos;
    int c = FirstInactiveCopy(kind);
    if (c < 0) {
        // Counts only a shortage of copies; an unknown kind, a kind without copies or refused data
        // is not counted.
        ++failedCount[kind];
        return kNone;
    }
    // Characters skip the data length check below, and TF_Target is not passed on to them.
    if (character) return SpawnCharacter(kind, c, spawnPos, data);

    const PoolKind& info = PoolKinds()[static_cast<size_t>(kind)];
    // Checked before activation, so that refused data never leaves a half-started copy.
    if (static_cast<int>(data.size()) < info.dataLength) {
        LogSpawnError(
            kind, c,
            "spawn data has " + std::to_string(data.size()) + " values, needs " + std::to_string(info.dataLength));
        return kNone;
    }
    engine::GameObject* copy = pool->allPrefabs[static_cast<size_t>(kind)][static_cast<size_t>(c)];
    go = copy;
    // Placed before activation, so that whatever runs on enabling finds the copy at spawnPos and
    // not where it was last used.
    Place(*copy, spawnPos);
    copy->SetActive(true);
    // A kind without a start function is complete once active and counts as spawned.
    if (info.start) {
        try {
            SpawnCall call;
            call.kind = kind;
            call.copyIndex = c;
            call.pos = spawnPos;
            // A view of the caller's values, not a copy: a start function that needs them after it
            // returns must store them itself.
            call.data = data;
            call.target = TF_Target;
            info.start(call);
        } catch (const std::exception& e) {
            LogSpawnError(kind, c, e.what());
            copy->SetActive(false);
            return kNone;
        }
    }
    lastSpawned = true;
    ++spawnedCount[kind];
    if (kind == Consts::Obj::MechSawTooth || kind == Consts::Obj::Armor1 ||
        kind == Consts::Obj::ThrowingBladeForEnemies)
        return c;
    return kNone;
}

int Generator::SpawnCharacter(int kind, int c, engine::Vec2 spawnPos, std::span<const float> data) {
    // The number is taken before activation: a full registry leaves the copy in the pool.
    int number = FindEmptyEnemyArrayNumber();
    if (number == kNone) {
        ++failedCount[kind];
        DebugManager::Show("Spawn(" + std::to_string(kind) + ") failed(Full)");
        return kNone;
    }
    engine::GameObject* copy = pool->allPrefabs[static_cast<size_t>(kind)][static_cast<size_t>(c)];
    go = copy;
    Place(*copy, spawnPos);
    copy->SetActive(true);
    const CharacterDispatch* dispatch = CharacterDispatch::handedDown;
    try {
        // Only data[0] is used, cut to a whole number; empty data counts as 0. A missing dispatch
        // is handled like a refused registration.
        if (!dispatch || !dispatch->Register(*copy, number, data.empty() ? 0 : static_cast<int>(data[0]))) {
            LogSpawnError(kind, c, "the character has no EnemySelecter");
            copy->SetActive(false);
            return kNone;
        }
        lastSpawned = true;
        ++spawnedCount[kind];
    } catch (const std::exception& e) {
        LogSpawnError(kind, c, e.what());
        copy->SetActive(false);
        // Register may have filled the slot before it threw; left filled, the number would count
        // as taken although its copy is back in the pool.
        AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(number)] = nullptr;
    }
    // A character learns its number from Init; the caller never does.
    return kNone;
}

void Generator::SpawnEnemy(int num, float genPosX) {
    if (Autopilot::Running()) num = 0;
    // Drawn before the number is looked up, so even an unknown number uses up one random value;
    // moving this would shift the random sequence that follows.
    float y = engine::Random::RangeFloat(1.0f, 5.0f);
    int kind = -1;
    std::vector<float> data;
    // Several numbers can share a kind and differ only in data: 1, 2, 5 and 6 all spawn kind 17,
    // with data 0, 1, 2 and 3. Cases that set no data pass an empty span, which a character reads
    // as 0.
    switch (num) {
        case 0: kind = 0; break;
        case 1:
            kind = 17;
            data = {0};
            break;
        case 2:
            kind = 17;
            data = {1};
            break;
        case 3:
            kind = 10;
            // A second random draw, made for this number alone, picks the value handed over as
            // data[0].
            data = {static_cast<float>(engine::Random::RangeInt(1, 4))};
            break;
        case 4: kind = 11; break;
        case 5:
            kind = 17;
            data = {2};
            break;
        case 6:
            kind = 17;
            data = {3};
            break;
        case 20:
            kind = 109;
            data = {0};
            break;
        case 22: kind = 120; break;
        case 50:
            kind = 18;
            data = {1};
            break;
        case 51:
            kind = 122;
            data = {2};
            break;
        case 52:
            kind = 18;
            data = {4};
            break;
        case 53:
            kind = 18;
            data = {3};
            break;
        case 54: kind = 21; break;
        case 55: kind = 22; break;
        case 56: kind = 58; break;
        case 57: kind = 61; break;
        case 58: kind = 63; break;
        case 59: kind = 64; break;
        case 60: kind = 66; break;
        case 61: kind = 67; break;
        case 62: kind = 70; break;
        case 63: kind = 78; break;
        case 64: kind = 89; break;
        case 65: kind = 106; break;
        case 66: kind = 108; break;
        case 100:
            kind = 27;
            data = {0};
            break;
        case 101:
            kind = 31;
            data = {0};
            break;
        case 102:
            kind = 34;
            data = {0};
            break;
        case 103:
            kind = 38;
            data = {0};
            break;
        case 104:
            kind = 40;
            data = {0};
            break;
        case 105:
            kind = 43;
            data = {0};
            break;
        case 106:
            kind = 46;
            data = {0};
            break;
        case 107:
            kind = 49;
            data = {0};
            break;
        case 108:
            kind = 74;
            data = {0};
            break;
        case 109:
            kind = 77;
            data = {0};
            break;
        case 110:
            kind = 114;
            data = {0};
            break;
        case 500:
            kind = 81;
            data = {0};
            break;
        // Leaves before SpawnObj runs, so lastSpawned still holds the result of an earlier spawn.
        default: return;
    }
    SpawnObj(kind, {genPosX, y}, std::span<const float>(data));
}

// Makes the same checks as CreateEmptyWeaponAbilityScript but activates nothing, so the answer
// holds only until another holder is taken.
bool Generator::HasFreeWeaponAbility() const {
    return pool && Pool::kWeaponHolders < static_cast<int>(pool->allPrefabs.size()) &&
           FirstInactiveCopy(Pool::kWeaponHolders) >= 0;
}

WeaponAbility* Generator::CreateEmptyWeaponAbilityScript(engine::Vec2 pos) {
    if (!pool || Pool::kWeaponHolders >= static_cast<int>(pool->allPrefabs.size())) return nullptr;
    int c = FirstInactiveCopy(Pool::kWeaponHolders);
    if (c < 0) return nullptr;
    engine::GameObject* copy = pool->allPrefabs[Pool::kWeaponHolders][static_cast<size_t>(c)];
    go = copy;
    Place(*copy, pos);
    copy->SetActive(true);
    // The list runs parallel to the kind's copies: index c must mean the same holder in both, so
    // reordering one without the other would return the ability of a different object.
    const auto& holders = pool->SCRT_WeaponHolderList;
    return static_cast<size_t>(c) < holders.size() ? holders[static_cast<size_t>(c)] : nullptr;
}
