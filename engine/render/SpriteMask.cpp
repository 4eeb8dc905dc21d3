/*
 * Keeps one list of the enabled masks of all scenes, in the order they were enabled, and searches
 * it for the first mask of a scene that touches a box. The list holds raw pointers, so a mask
 * leaves it both when disabled and when destroyed.
 */
#include "engine/render/SpriteMask.hpp"

#include <algorithm>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {
std::vector<SpriteMask*>& Enabled() {
    static std::vector<SpriteMask*> masks;
    return masks;
}
void Forget(SpriteMask* m) {
    auto& v = Enabled();
    // Does nothing when m is absent, so the destructor may run after OnDisable.
    v.erase(std::remove(v.begin(), v.end(), m), v.end());
}
}  // namespace

void SpriteMask::OnEnable() { Enabled().push_back(this); }
void SpriteMask::OnDisable() { Forget(this); }
SpriteMask::~SpriteMask() { Forget(this); }

Rect SpriteMask::worldRect() const {
    Rect local = sprite ? sprite->bounds() : Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    const Transform::Affine& m = transform()->worldMatrix();
    // Under rotation, different corners can become the extremes, so all four are transformed.
    Vec2 c[4] = {m.Apply({local.xMin(), local.yMin()}), m.Apply({local.xMax(), local.yMin()}),
                 m.Apply({local.xMax(), local.yMax()}), m.Apply({local.xMin(), local.yMax()})};
    return Rect::Bounding(c, 4);
}

const SpriteMask* SpriteMask::Overlapping(const Scene* scene, const Rect& bounds) {
    for (const SpriteMask* m : Enabled()) {
        if (m->gameObject()->scene() == scene && m->worldRect().Overlaps(bounds)) return m;
    }
    return nullptr;
}

}  // namespace engine
