/*
 * Defines the scene node that owns its components and transform, and answers typed lookups over
 * them. AddComponent builds a component, records at compile time which hooks its class overrides,
 * and passes it to Attach, which may run its first hooks. Lookups scan the component list in the
 * order of attachment and walk the transform tree for children or ancestors. Activity is held as
 * two flags: the object's own setting and the effective one that also depends on its parents.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

class Scene;

/// A node of the scene: name, tag, layer, active flag, transform and components.
/// Created by a Scene and never destroyed during play.
class GameObject {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    /// 0..31.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activation runs Awake and OnEnable below it; deactivation stops the routines of everything
    /// below and then runs OnDisable. Safe in any phase and any hook.
    void SetActive(bool active);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }

    // The object keeps ownership; the returned pointer is for use only.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // Set before Attach, which may already report the behaviour to the scene. The mask needs
        // the concrete type T, which is lost once the component is held as a Component.
        if constexpr (std::is_base_of_v<Behaviour, T>) raw->wants_ = WantsOf<T>();
        Attach(std::move(c));
        return raw;
    }

    // The first match in attachment order, or null. Neither the object's activity nor the
    // behaviour's enabled flag is considered.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = As<T>(c.get())) return t;
        }
        return nullptr;
    }
    // Appends to out without clearing it, which lets CollectInChildren gather a whole tree in one
    // vector.
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_) {
            if (auto* t = As<T>(c.get())) out.push_back(t);
        }
    }
    /// Depth-first from this object; inactive objects are skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its branch, since nothing below it can be active
        // either.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children()) {
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// This object or the nearest ancestor holding a T.
    template <typename T>
    T* GetComponentInParent() const {
        // Begins at this object itself and does not skip inactive ones.
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Engine bookkeeping.
    void OnParentChanged(bool wasActiveInHierarchy);

private:
    // Picks the cheapest test for T. Behaviour itself needs only the stored pointer, a derived
    // behaviour is cast only when that pointer is set, and any other type, such as an interface,
    // goes through dynamic_cast.
    template <typename T>
    static T* As(Component* c) {
        if constexpr (std::is_same_v<T, Behaviour>) {
            return c->asBehaviour();
        } else if constexpr (std::is_base_of_v<Behaviour, T>) {
            // Most components (renderers, colliders) are no behaviour and need no cast.
            return c->asBehaviour() ? dynamic_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (Transform* c : transform_.children()) c->gameObject()->CollectInChildren(out, includeInactive);
    }

    // An override of a hook has a member pointer type of the overriding class.
    template <typename T>
    static constexpr unsigned WantsOf() {
        // A class that overrides only Update and OnTriggerEnter2D gets 2 + 16 = 18. An override
        // inherited from a class between T and Behaviour counts too, as its member pointer also
        // names a class other than Behaviour. Taking these addresses requires each hook to be
        // public and not overloaded in T, otherwise AddComponent does not compile.
        unsigned w = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) w |= Behaviour::kWantsFixed;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) w |= Behaviour::kWantsUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) w |= Behaviour::kWantsLate;
        if constexpr (!std::is_same_v<decltype(&T::Start), void (Behaviour::*)()>) w |= Behaviour::kWantsStart;
        using TriggerHook = void (Behaviour::*)(Collider2D&);
        using CollisionHook = void (Behaviour::*)(const Collision2D&);
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter2D), TriggerHook>) w |= Behaviour::kWantsTriggerEnter;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay2D), TriggerHook>) w |= Behaviour::kWantsTriggerStay;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit2D), TriggerHook>) w |= Behaviour::kWantsTriggerExit;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter2D), CollisionHook>)
            w |= Behaviour::kWantsCollisionEnter;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay2D), CollisionHook>)
            w |= Behaviour::kWantsCollisionStay;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit2D), CollisionHook>)
            w |= Behaviour::kWantsCollisionExit;
        return w;
    }

    void Attach(std::unique_ptr<Component> c);
    void CollectActivating(std::vector<GameObject*>& out);
    void CollectDeactivating(std::vector<GameObject*>& out);
    void ActivateTree();
    void DeactivateTree();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // The object's own setting, which changes in parents leave alone.
    bool activeSelf_ = true;
    // Cached result of activeSelf_ and the parent's effective state, so reading it needs no walk
    // up the tree. After construction only ActivateTree and DeactivateTree write it.
    bool activeInHierarchy_ = false;
    Transform transform_;
    // Held by pointer, so the addresses given out by AddComponent stay valid when the vector
    // grows. Declared after transform_, so components are destroyed while the transform and name
    // still exist.
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
