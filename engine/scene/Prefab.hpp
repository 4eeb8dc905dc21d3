#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Scene;
class Transform;

/// A prefab is a registered function that builds one object tree into a given root.
class Prefabs {
public:
    using Builder = std::function<void(GameObject& root)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static void Clear();
};

/// Builds a copy of the named prefab, named "<name>(Clone)", under parent. The tree is built
/// while inactive, so nothing wakes until the copy is activated (when active is true, at once).
/// Null, with an error logged, for an unknown name.
GameObject* Instantiate(Scene& scene, const std::string& prefab, Transform* parent = nullptr, bool active = true);

}  // namespace engine
