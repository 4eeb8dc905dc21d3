/*
 * Turns changes of the enabled flag into enable and disable hooks, and ties routines to the
 * behaviour that started them. A routine is started through the scheduler of the object's scene,
 * and the behaviour keeps a list of shared states so it can stop them all later. Each listed state
 * stores its own index in that list, which makes removal cheap.
 */
#include "engine/scene/Behaviour.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

Behaviour::~Behaviour() {
    StopAllCoroutines();
    behaviour_ = nullptr;  // a Component from here on, as dynamic_cast would say
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

// The flag changes even on an inactive object, but then no hook runs; the next activation reads
// it.
void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy()) return;
    if (on && !enableCalled_) {
        enableCalled_ = true;
        OnEnable();
        // OnEnable may have disabled this behaviour again, which clears enableCalled_, so the
        // scene is told only if it is still set.
        if (enableCalled_) go->scene()->BehaviourEnabled(this);
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        go->scene()->BehaviourDisabled(this);
        OnDisable();
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy()) {
        Log::Warning("Coroutine not started: '", go ? go->name() : std::string("?"), "' is inactive");
        return {};
    }
    return go->scene()->scheduler().Start(std::move(routine), this);
}

// The scheduler comes from the handle's state, so this works without a game object, and an empty
// handle is ignored.
void Behaviour::StopCoroutine(const Coroutine& handle) {
    if (handle.state()) handle.state()->scheduler->Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    if (routines_.empty()) return;
    // The copy also keeps every state alive until the loop has passed it.
    auto all = routines_;  // Stop edits the list
    for (auto& s : all) s->scheduler->Stop(s);
}

void Behaviour::AdoptRoutine(const std::shared_ptr<RoutineState>& s) {
    s->ownerSlot = static_cast<int>(routines_.size());
    routines_.push_back(s);
}

// With routines in slots 0, 1 and 2, releasing slot 0 moves the last one into slot 0, sets its
// ownerSlot to 0 and shortens the list to two. A state that is not listed here is ignored. The
// caller must hold its own reference, because ownerSlot is written after the list has dropped its
// one.
void Behaviour::ReleaseRoutine(RoutineState* s) {
    auto i = static_cast<size_t>(s->ownerSlot);
    if (s->ownerSlot < 0 || i >= routines_.size() || routines_[i].get() != s) return;
    // Swap-remove keeps release O(1).
    if (i + 1 != routines_.size()) {
        routines_[i] = std::move(routines_.back());
        routines_[i]->ownerSlot = static_cast<int>(i);
    }
    routines_.pop_back();
    s->ownerSlot = -1;
}

}  // namespace engine
