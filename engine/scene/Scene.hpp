#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Scheduler.hpp"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

/// Owns every object of the game and runs the update phases. Objects are built at start-up and
/// then only activated and deactivated.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene created last that still lives.
    static Scene* Current();

    /// A new object, active unless told otherwise, under parent (or at the root).
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr, bool active = true);
    /// First object with this name that is active in the hierarchy.
    GameObject* Find(std::string_view name) const;
    /// First object with this name, active or not.
    GameObject* FindIncludingInactive(std::string_view name) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    Scheduler& scheduler() { return scheduler_; }

    /// The update phases. Each visits every behaviour that was enabled at its start or became
    /// enabled during it once; behaviours activated for the first time start in the next phase.
    void RunFixedUpdate() { RunPhase(0); }
    void RunUpdate() { RunPhase(1); }
    void RunLateUpdate() { RunPhase(2); }

    // Engine bookkeeping.
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void BehaviourEnabled(Behaviour* b);
    void BehaviourDisabled(Behaviour* b);

private:
    void RunPhase(int phase);
    void FlushStarts();
    void AddToLists(Behaviour* b);
    void Compact(int phase);

    Scheduler scheduler_;  // declared first so that it outlives the objects
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> lists_[3];
    int iterating_[3] = {0, 0, 0};
    bool holes_[3] = {false, false, false};
    std::vector<Behaviour*> startQueue_;
    unsigned long long phaseStamp_ = 0;
    Scene* previous_ = nullptr;
};

}  // namespace engine
