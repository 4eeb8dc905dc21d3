#pragma once
#include <vector>

#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace engine::ui {

class Canvas;
class Graphic;

/// Routes the primary pointer (engine Input) to the front-most raycast target of the enabled
/// canvases: pointer down, up, click, and drag (begin after dragThreshold pixels, drag, end).
/// Runs in Update; the scene's first enabled one is current.
class EventSystem final : public Behaviour {
public:
    /// The first enabled event system, or null.
    static EventSystem* current();

    /// Pixels the pointer must travel from the press before a drag begins.
    float dragThreshold = 10.0f;

    /// Whether a raycast target of a canvas is under the pointer now, or was when this frame's
    /// press or release was handled (its click may have hidden it since). Asked at any time.
    bool IsPointerOverGameObject() const;
    /// The object of the front-most raycast target at the pixel, or null.
    static GameObject* RaycastAll(Vec2 pixel);
    static Graphic* RaycastGraphic(Vec2 pixel);

    /// The object that last took a press and is selected (an input field being edited).
    GameObject* currentSelectedGameObject() const { return selected_; }
    /// Tells the old selection it is left (IDeselectHandler).
    void SetSelectedGameObject(GameObject* go);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    ~EventSystem() override;

private:
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release(Vec2 pixel);
    void Reset();

    PointerEventData data_;
    bool pressed_ = false;
    bool eligibleForClick_ = false;
    GameObject* clickTarget_ = nullptr;
    GameObject* selected_ = nullptr;
    Vec2 lastPosition_{};
    /// Frame in which a press or release last met a raycast target; -1 none.
    long long hitFrame_ = -1;
};

/// Whether go holds an enabled behaviour handling T.
template <typename T>
bool HasHandler(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components()) {
        auto* b = c->asBehaviour();
        if (b && b->enabled() && dynamic_cast<T*>(c.get())) return true;
    }
    return false;
}

/// The object at or above go that has an enabled handler of type T (null when none).
template <typename T>
GameObject* FindHandlerObject(GameObject* go) {
    for (; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
        if (HasHandler<T>(go)) return go;
    }
    return nullptr;
}

/// Calls fn on every enabled handler of type T on go; false when there was none.
template <typename T, typename F>
bool Execute(GameObject* go, F&& fn) {
    if (!HasHandler<T>(go)) return false;
    // Index loop: a handler may add components.
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        auto* b = c->asBehaviour();
        T* h = dynamic_cast<T*>(c);
        if (b && h && b->isActiveAndEnabled()) fn(*h);
    }
    return true;
}

}  // namespace engine::ui
