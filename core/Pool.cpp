/*
 * Builds all pooled copies once and later switches them off in groups. Init walks the rows, limits
 * each amount, instantiates the copies inactive, points their parts at the copy and binds them
 * into the registry. From then on a row's amount tells how many leading places of its allPrefabs
 * entry are filled. The DeActive methods only deactivate objects; none destroys or moves a copy.
 */
#include "core/Pool.hpp"

#include <algorithm>

#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/PoolKind.hpp"
#include "core/PooledPart.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/Scene.hpp"

void Pool::Init() {
    if (built_) {
        engine::Log::Error("Pool::Init: the pool is already built");
        return;
    }
    built_ = true;
    // One array per row, all null, so places that are never filled can be recognised.
    allPrefabs.assign(Prefabs.size(), {});
    AllObjectsInfo::Init();
    const std::vector<PoolKind>& kinds = PoolKinds();
    engine::Scene& scene = *gameObject()->scene();
    for (size_t k = 0; k < Prefabs.size(); ++k) {
        Prefab& row = Prefabs[k];
        const PoolKind* info = k < kinds.size() ? &kinds[k] : nullptr;
        // Bound kinds have the lower limit: a bound row asking for 80 copies is cut to 50, while
        // an unbound one keeps its 80.
        int limit = info && info->bind ? maxCountBound : maxCountEachPrefab;
        if (row.amount > limit) {
            engine::Log::Error("Pool: kind ", k, " asks for ", row.amount, " copies; at most ", limit, " fit");
            row.amount = limit;
        }
        if (row.amount > 0 && row.prefab.empty()) {
            engine::Log::Error("Pool: kind ", k, " has copies but no template");
            row.amount = 0;
        }
        engine::Transform* parent = row.group ? row.group->transform() : transform();
        // Copies of one template are alike: when the first holds no part that needs its pooled
        // root, the walk over the others (whole fighter rigs) finds none either.
        bool needsRoot = true;
        for (int c = 0; c < row.amount; ++c) {
            engine::GameObject* copy = engine::Instantiate(scene, row.prefab, parent, false);
            if (!copy) {
                // A failed instantiation ends the row, and amount shrinks to the copies that
                // exist: failing at c = 3 leaves 3, in places 0 to 2.
                row.amount = c;
                break;
            }
            allPrefabs[k][static_cast<size_t>(c)] = copy;
            if (needsRoot) needsRoot = PointPartsAtRoot(*copy);
            // Bound after its parts know their root, under the same index c that allPrefabs uses.
            if (info && info->bind) info->bind(*copy, c);
            ++copyCount_;
        }
    }
}

bool Pool::PointPartsAtRoot(engine::GameObject& copy) {
    bool any = false;
    // The search includes inactive objects, since the copy has not been switched on yet. A part on
    // a child also gets the copy's root, so deactivating its go returns the whole copy.
    for (PooledPart* s : copy.GetComponentsInChildren<PooledPart>(true)) {
        s->go = &copy;
        any = true;
    }
    return any;
}

void Pool::DeActiveKind(int kind) {
    if (kind < 0 || kind >= static_cast<int>(allPrefabs.size())) return;
    // The row's amount is a public field, so it is limited again to stay inside the array.
    int amount = std::min(Prefabs[static_cast<size_t>(kind)].amount, maxCountEachPrefab);
    for (int c = 0; c < amount; ++c) {
        if (engine::GameObject* go = allPrefabs[static_cast<size_t>(kind)][static_cast<size_t>(c)])
            go->SetActive(false);
    }
}

void Pool::DeActiveAllObject() {
    for (int k = 0; k < static_cast<int>(allPrefabs.size()); ++k) {
        // Flying item images finish their flight to the counters across a reset.
        if (k == Consts::Obj::FlyingItemImageForUI) continue;
        // Walks all 100 places whatever the amount, hence the null check.
        for (engine::GameObject* go : allPrefabs[static_cast<size_t>(k)]) {
            if (go) go->SetActive(false);
        }
    }
    DeActiveAllBrokenEquip();
}

void Pool::DeActiveAllBrokenEquip() { DeActiveKind(Consts::Obj::BrokenEquip); }

void Pool::DeActiveCustomPrefabs() { DeActiveKind(Consts::Obj::ThrowingWeapon4); }

void Pool::DeActiveChildren(engine::Transform* TF_ParentForDeActive) {
    // Cleared before the null test, so a null parent leaves an empty list, not the previous call's
    // children.
    allChildren.clear();
    if (!TF_ParentForDeActive) return;
    // Collected first: an OnDisable may reparent a child while the list is walked.
    for (engine::Transform* c : TF_ParentForDeActive->children()) allChildren.push_back(c->gameObject());
    for (engine::GameObject* go : allChildren) go->SetActive(false);
}
