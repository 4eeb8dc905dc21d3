/*
 * Folds the scene's object tree and a few global values into one 64-bit number. ObjectsHash walks
 * the tree depth first from each root; WorldHash then feeds that result, the clock, the score and
 * four random draws into a second fold. Order counts, so the same objects under another sibling
 * order generally give another value.
 */
#include "core/WorldHash.hpp"

#include <cstddef>

#include "core/RealTimeData.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace game {

namespace {

// FNV-1a: cheap, and every byte reaches every bit of the result.
class Fnv final {
public:
    void Add(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    }
    template <typename T>
    void Add(const T& v) {
        // The raw bytes go in, so T must have no padding, and 0.0 and -0.0 count as different.
        Add(&v, sizeof v);
    }
    void AddTree(const engine::Transform* t) {
        const engine::GameObject* go = t->gameObject();
        Add(go->name().data(), go->name().size());
        const bool active = go->activeInHierarchy();
        Add(active);
        // An inactive object adds just its name and flag, so moving it leaves the digest alone;
        // its children are still visited.
        if (active) {
            engine::Vec3 p = t->position();
            Add(p.x);
            Add(p.y);
            Add(t->rotation());
            Add(t->localScale().x);
        }
        for (const engine::Transform* c : t->children()) AddTree(c);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

}  // namespace

uint64_t ObjectsHash(const engine::Scene& scene) {
    Fnv h;
    for (const engine::GameObject* root : scene.roots()) h.AddTree(root->transform());
    return h.value();
}

uint64_t WorldHash(const engine::Scene& scene) {
    Fnv h;
    h.Add(ObjectsHash(scene));
    h.Add(engine::Time::frameCount);
    h.Add(engine::Time::time);
    h.Add(RealTimeData::score);
    // A copy, so that taking the digest leaves the game's sequence where it was.
    engine::Random probe = engine::Random::Instance();
    for (int i = 0; i < 4; ++i) h.Add(probe.NextU32());
    return h.value();
}

}  // namespace game
