#pragma once
#include <string>

#include "engine/anim/RigDescription.hpp"

namespace engine {

class AnimationLibrary;
class GameObject;
class Scene;
class Transform;

/// Makes the object tree of a rig description with its sprites, trails, bodies, colliders,
/// joints and animators. The objects belong to the scene and live as long as it; the library
/// must outlive the animators it gives controllers to. Create the scene's AnimatorSystem
/// before building a rig with an animator.
class RigBuilder final {
public:
    /// The rig's root object under parent (or at the scene root). It comes back inactive, so that
    /// the caller can add its own components before anything wakes: activate it when done.
    static GameObject* Build(const RigDescription& rig, const AnimationLibrary& library, Scene& scene,
                             Transform* parent = nullptr);
    /// Builds the rig onto an existing object (a template's root), which keeps its name; its
    /// active flag is left as it is.
    static void BuildInto(const RigDescription& rig, const AnimationLibrary& library, GameObject& root);
    /// The object of a role, below the built root; null when the rig has no such part.
    static GameObject* Part(const RigDescription& rig, const GameObject& root, const std::string& role);
    /// Entry i of a part list; null past its end.
    static GameObject* PartOfList(const RigDescription& rig, const GameObject& root, const std::string& list, size_t i);
    /// The object at a path below root ("" is root).
    static GameObject* At(const GameObject& root, const std::string& path);
};

}  // namespace engine
