/*
 * Keeps one table from name to builder function and turns an entry into a live object tree on
 * request. Registering a name again replaces its builder.
 */
#include "engine/scene/Prefab.hpp"

#include <unordered_map>

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

namespace {
std::unordered_map<std::string, Prefabs::Builder>& Registry() {
    // Built on first use, so a registration made during another source file's static
    // initialisation already finds a constructed table.
    static std::unordered_map<std::string, Prefabs::Builder> r;
    return r;
}
}  // namespace

void Prefabs::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
bool Prefabs::Has(const std::string& name) { return Registry().count(name) != 0; }
void Prefabs::Clear() { Registry().clear(); }

GameObject* Instantiate(Scene& scene, const std::string& prefab, Transform* parent, bool active) {
    auto it = Registry().find(prefab);
    if (it == Registry().end()) {
        Log::Error("Instantiate: no prefab named '", prefab, "'");
        return nullptr;
    }
    GameObject* root = scene.CreateGameObject(prefab + "(Clone)", parent, false);
    it->second(*root);
    if (active) root->SetActive(true);
    return root;
}

}  // namespace engine
