#pragma once

namespace engine {

class Behaviour;
class GameObject;
class Transform;

/// Anything attached to a GameObject. Owned by it; lives as long as it.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    /// This component as a behaviour, or null: activation walks ask it of every component, and a
    /// dynamic_cast there was a fifth of building the object pool.
    Behaviour* asBehaviour() const { return behaviour_; }

private:
    friend class Behaviour;
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    Behaviour* behaviour_ = nullptr;
};

}  // namespace engine
