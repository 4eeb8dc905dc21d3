/*
 * Holds the objects and drives their behaviours phase by phase. A newly enabled behaviour waits in
 * the start queue; FlushStarts, run ahead of the fixed and normal phases, calls Start and enters
 * it in the list of each phase it wants, which RunPhase then walks. A behaviour's slots are its
 * indices in those lists, so disabling it only blanks entries, and Compact closes the gaps once no
 * walk is in progress.
 */
#include "engine/scene/Scene.hpp"

#include <algorithm>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {
Scene* gCurrent = nullptr;
constexpr unsigned kPhaseWants[3] = {Behaviour::kWantsFixed, Behaviour::kWantsUpdate, Behaviour::kWantsLate};
}  // namespace

Scene::Scene() : previous_(gCurrent) { gCurrent = this; }

Scene::~Scene() {
    // Stop every routine while all the objects they may touch still exist.
    for (auto& go : objects_) {
        for (auto& c : go->components()) {
            if (auto* b = c->asBehaviour()) b->StopAllCoroutines();
        }
    }
    // Members are destroyed in reverse order, so without this the roots and phase lists would be
    // gone before the objects' destructors run.
    objects_.clear();
    if (gCurrent == this) gCurrent = previous_;
}

Scene* Scene::Current() { return gCurrent; }

GameObject* Scene::CreateGameObject(std::string name, Transform* parent, bool active) {
    auto go = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    roots_.push_back(raw);
    if (!active) raw->SetActive(false);
    if (parent) raw->transform()->SetParent(parent, false);
    return raw;
}

GameObject* Scene::Find(std::string_view name) const {
    for (auto& go : objects_) {
        if (go->activeInHierarchy() && go->name() == name) return go.get();
    }
    return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
    for (auto& go : objects_) {
        if (go->name() == name) return go.get();
    }
    return nullptr;
}

void Scene::AddRoot(GameObject* go) { roots_.push_back(go); }

void Scene::RemoveRoot(GameObject* go) {
    auto it = std::find(roots_.rbegin(), roots_.rend(), go);
    // A reverse iterator's base is one past its element, hence the extra step. The search runs
    // from the back, where CreateGameObject has just put an object it is about to parent.
    if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

void Scene::BehaviourEnabled(Behaviour* b) {
    if (!b->started_) {
        if ((b->wants_ & (Behaviour::kWantsStart | Behaviour::kWantsFixed | Behaviour::kWantsUpdate |
                          Behaviour::kWantsLate)) == 0) {
            b->started_ = true;
            return;
        }
        // Enabling, disabling and enabling again before a flush must not queue the behaviour
        // twice.
        if (!b->inStartQueue_) {
            b->inStartQueue_ = true;
            startQueue_.push_back(b);
        }
        return;
    }
    AddToLists(b);
}

void Scene::AddToLists(Behaviour* b) {
    for (int p = 0; p < 3; ++p) {
        if ((b->wants_ & kPhaseWants[p]) && b->slot_[p] < 0) {
            b->slot_[p] = static_cast<int>(lists_[p].size());
            lists_[p].push_back(b);
        }
    }
}

void Scene::BehaviourDisabled(Behaviour* b) {
    for (int p = 0; p < 3; ++p) {
        if (b->slot_[p] >= 0) {
            // Blanked, not erased: RunPhase may be walking this list, and erasing would shift the
            // entries that other behaviours' slots point to.
            lists_[p][static_cast<size_t>(b->slot_[p])] = nullptr;
            b->slot_[p] = -1;
            holes_[p] = true;
        }
    }
}

void Scene::FlushStarts() {
    // Start may activate more objects; they join this flush.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        b->inStartQueue_ = false;
        if (b->started_ || !b->enableCalled_) continue;
        // Set before the call, so a disable and re-enable inside Start goes straight to the lists
        // instead of queueing a second Start.
        b->started_ = true;
        b->Start();
        if (b->enableCalled_) AddToLists(b);
    }
    startQueue_.clear();
}

void Scene::RunPhase(int phase) {
    if (phase != 2) FlushStarts();
    unsigned long long stamp = ++phaseStamp_;
    auto& list = lists_[phase];
    ++iterating_[phase];
    // Indexing, not iterators: the list may grow while it is walked.
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        // The stamp stops a second run in one phase. With [A, B], if B turns A off and on again,
        // the list becomes [null, B, A], and A is skipped at its new slot.
        if (!b || b->lastRun_[phase] == stamp) continue;
        b->lastRun_[phase] = stamp;
        switch (phase) {
            case 0: b->FixedUpdate(); break;
            case 1: b->Update(); break;
            default: b->LateUpdate(); break;
        }
    }
    --iterating_[phase];
    if (iterating_[phase] == 0 && holes_[phase]) Compact(phase);
}

void Scene::Compact(int phase) {
    auto& list = lists_[phase];
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        if (Behaviour* b = list[r]) {
            // Survivors keep their order and learn their new index: [A, null, B] becomes [A, B],
            // and B's slot goes from 2 to 1.
            b->slot_[phase] = static_cast<int>(w);
            list[w++] = b;
        }
    }
    list.resize(w);
    holes_[phase] = false;
}

}  // namespace engine
