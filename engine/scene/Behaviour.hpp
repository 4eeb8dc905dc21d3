#pragma once
#include <memory>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Collider2D;
struct Collision2D;
class Scene;

/// A component with a lifecycle. Order: Awake once, the first time the object is active in the
/// hierarchy; OnEnable at every activation; Start once before its first FixedUpdate or Update;
/// OnDisable at every deactivation. `enabled` gates the updates and the enable hooks, not
/// routines. Deactivating the object stops the routines it owns before OnDisable.
class Behaviour : public Component {
public:
    Behaviour() { behaviour_ = this; }
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Runs the routine at once up to its first wait; it is stopped when this object is
    /// deactivated. On an inactive object nothing starts and an empty handle comes back.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}

    /// Contact hooks, called after the physics step. The collider is the other one.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*c*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*c*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*c*/) {}

    // Engine bookkeeping.
    void AdoptRoutine(const std::shared_ptr<RoutineState>& s);
    void ReleaseRoutine(RoutineState* s);

    /// Which updates and contact hooks the concrete class overrides (set by
    /// GameObject::AddComponent).
    enum Wants : unsigned {
        kWantsFixed = 1,
        kWantsUpdate = 2,
        kWantsLate = 4,
        kWantsStart = 8,
        kWantsTriggerEnter = 16,
        kWantsTriggerStay = 32,
        kWantsTriggerExit = 64,
        kWantsCollisionEnter = 128,
        kWantsCollisionStay = 256,
        kWantsCollisionExit = 512,
    };
    unsigned wants() const { return wants_; }

private:
    friend class GameObject;
    friend class Scene;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool inStartQueue_ = false;
    unsigned wants_ = 0;
    int slot_[3] = {-1, -1, -1};
    unsigned long long lastRun_[3] = {0, 0, 0};
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
