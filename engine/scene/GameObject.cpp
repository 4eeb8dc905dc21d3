/*
 * Attaches components and carries activation changes through the transform tree. SetActive and
 * OnParentChanged work out whether the effective state changes, then hand over to ActivateTree or
 * DeactivateTree. Both collect the affected nodes first, update all their flags, and only then run
 * hooks, so a hook sees the whole subtree in its new state. The enableCalled_ flag of a behaviour
 * keeps OnEnable and OnDisable paired when hooks change states again.
 */
#include "engine/scene/GameObject.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }

// A new object has no parent yet, so it starts active in the hierarchy.
GameObject::GameObject(Scene* scene, std::string name)
    : scene_(scene), name_(std::move(name)), activeInHierarchy_(true), transform_(this) {}

GameObject::~GameObject() = default;

// An out-of-range value is logged and the old layer stays.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("layer ", layer, " out of range 0..31 on '", name_, "'");
        return;
    }
    layer_ = layer;
}

// On an active object Awake and OnEnable run before this returns, so settings the caller makes
// afterwards come too late for them. On an inactive object both wait for ActivateTree.
void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component* raw = c.get();
    // Most objects get a few components one by one: one allocation, not one for each.
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(c));
    auto* b = raw->asBehaviour();
    if (!b || !activeInHierarchy_) return;
    b->awoken_ = true;
    b->Awake();
    // Awake may have disabled the behaviour, deactivated the object or already caused OnEnable, so
    // all three are checked again.
    if (b->enabled_ && activeInHierarchy_ && !b->enableCalled_) {
        b->enableCalled_ = true;
        b->OnEnable();
        if (b->enableCalled_) scene_->BehaviourEnabled(b);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_.parent();
    bool parentActive = !p || p->gameObject()->activeInHierarchy_;
    if (active) {
        // Under an inactive parent only activeSelf_ changes; the hooks wait until the parent is
        // activated.
        if (parentActive) ActivateTree();
    } else if (activeInHierarchy_) {
        DeactivateTree();
    }
}

// The caller passes the state from before the move. An active object moved under an inactive
// parent gives now = false and was = true, so its tree is deactivated; equal values run no hooks.
void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    Transform* p = transform_.parent();
    bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (now && !wasActiveInHierarchy)
        ActivateTree();
    else if (!now && wasActiveInHierarchy)
        DeactivateTree();
}

// Parents come before their children, so their hooks run first. A child whose own flag is off cuts
// off its whole branch.
void GameObject::CollectActivating(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (Transform* c : transform_.children()) {
        GameObject* g = c->gameObject();
        if (g->activeSelf_) g->CollectActivating(out);
    }
}

// Tests the effective flag, not activeSelf_, so branches that were already inactive get no second
// OnDisable.
void GameObject::CollectDeactivating(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (Transform* c : transform_.children()) {
        GameObject* g = c->gameObject();
        if (g->activeInHierarchy_) g->CollectDeactivating(out);
    }
}

void GameObject::ActivateTree() {
    // An object with nothing on or below it, as every rig node is when made: no hook to run.
    if (components_.empty() && transform_.children().empty()) {
        activeInHierarchy_ = true;
        return;
    }
    std::vector<GameObject*> nodes;
    CollectActivating(nodes);
    for (GameObject* g : nodes) g->activeInHierarchy_ = true;
    for (GameObject* g : nodes) {
        // Hooks may add components or deactivate objects further down; index and re-check.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            if (!g->activeInHierarchy_) break;
            auto* b = g->components_[i]->asBehaviour();
            if (!b) continue;
            if (!b->awoken_) {
                b->awoken_ = true;
                b->Awake();
            }
            if (b->enabled_ && g->activeInHierarchy_ && !b->enableCalled_) {
                b->enableCalled_ = true;
                b->OnEnable();
                if (b->enableCalled_) scene_->BehaviourEnabled(b);
            }
        }
    }
}

void GameObject::DeactivateTree() {
    if (components_.empty() && transform_.children().empty()) {
        activeInHierarchy_ = false;
        return;
    }
    std::vector<GameObject*> nodes;
    CollectDeactivating(nodes);
    // Flags drop before any routine is stopped, so code that runs during the stops cannot start a
    // new routine on these nodes.
    for (GameObject* g : nodes) g->activeInHierarchy_ = false;
    // A separate pass, so that routines across the whole subtree are stopped before the first
    // OnDisable runs.
    for (GameObject* g : nodes) {
        for (auto& c : g->components_) {
            if (auto* b = c->asBehaviour()) b->StopAllCoroutines();
        }
    }
    for (GameObject* g : nodes) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            if (g->activeInHierarchy_) break;  // re-activated by a hook
            auto* b = g->components_[i]->asBehaviour();
            if (!b || !b->enableCalled_) continue;
            // Cleared before the hook, so a nested deactivation from OnDisable does not call it
            // twice.
            b->enableCalled_ = false;
            scene_->BehaviourDisabled(b);
            b->OnDisable();
        }
    }
}

}  // namespace engine
