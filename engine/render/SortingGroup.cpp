/*
 * Tracks the enabled groups in one list and finds the one that governs a transform. Enabling adds
 * a group, disabling or destroying takes it out, and Above is asked whenever a renderer builds its
 * sort key.
 */
#include "engine/render/SortingGroup.hpp"

#include <algorithm>
#include <vector>

#include "engine/render/SortingLayers.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {
std::vector<SortingGroup*>& Enabled() {
    static std::vector<SortingGroup*> groups;
    return groups;
}
uint32_t gNextId = 1;
void Forget(SortingGroup* g) {
    auto& v = Enabled();
    v.erase(std::remove(v.begin(), v.end(), g), v.end());
}
}  // namespace

SortingGroup::SortingGroup() : sortingLayerID(SortingLayers::DefaultId()), id_(gNextId++) {}
SortingGroup::~SortingGroup() { Forget(this); }

void SortingGroup::SetSortingLayerName(std::string_view name) { sortingLayerID = SortingLayers::IdOf(name); }
const std::string& SortingGroup::sortingLayerName() const { return SortingLayers::NameOf(sortingLayerID); }

void SortingGroup::OnEnable() { Enabled().push_back(this); }
void SortingGroup::OnDisable() { Forget(this); }

const SortingGroup* SortingGroup::Above(const Transform* t) {
    const auto& groups = Enabled();
    if (groups.empty()) return nullptr;  // the common case: no walk at all
    // Starts at t itself and climbs, so with nested groups the innermost one wins and the outer
    // ones have no say.
    for (; t; t = t->parent()) {
        for (const SortingGroup* g : groups) {
            if (g->transform() == t) return g;
        }
    }
    return nullptr;
}

}  // namespace engine
