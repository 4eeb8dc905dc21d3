/*
 * Keeps one list of enabled renderers for all scenes and builds their sort keys. A listed renderer
 * remembers its index in slot_, so leaving needs no search: its entry becomes null and gHoles
 * counts it, until CompactEnabled closes the gaps and renumbers the slots.
 */
#include "engine/render/Renderer.hpp"

#include <algorithm>

#include "engine/render/SortingGroup.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> list;
    return list;
}
size_t gHoles = 0;
}  // namespace

Renderer::Renderer() : sortingLayerID(SortingLayers::DefaultId()) {}
Renderer::~Renderer() { Unlist(); }

void Renderer::SetSortingLayerName(std::string_view name) { sortingLayerID = SortingLayers::IdOf(name); }
const std::string& Renderer::sortingLayerName() const { return SortingLayers::NameOf(sortingLayerID); }

void Renderer::OnEnable() {
    if (slot_ < 0) {
        slot_ = static_cast<int>(List().size());
        List().push_back(this);
    }
    OnRendererEnable();
}

void Renderer::OnDisable() {
    Unlist();
    OnRendererDisable();
}

// Writes null instead of erasing, because the list may be walked at that moment. The slot_ check
// makes a second call do nothing, as when the destructor follows OnDisable.
void Renderer::Unlist() {
    if (slot_ < 0) return;
    List()[static_cast<size_t>(slot_)] = nullptr;
    slot_ = -1;
    ++gHoles;
}

const std::vector<Renderer*>& Renderer::Enabled() { return List(); }

void Renderer::CompactEnabled() {
    auto& list = List();
    // Waits until a quarter of the entries are holes: of 100 entries, 24 holes stay and 25 are
    // removed.
    if (gHoles == 0 || gHoles * 4 < list.size()) return;
    size_t out = 0;
    for (Renderer* r : list) {
        if (!r) continue;
        r->slot_ = static_cast<int>(out);
        list[out++] = r;
    }
    list.resize(out);
    gHoles = 0;
}

SortKey Renderer::MakeKey(float z) const {
    SortKey k;
    k.z = k.subZ = z;
    k.layer = sortingLayerID;
    k.order = sortingOrder;
    // Under a group the outer fields come from the group, while the renderer's own layer and order
    // move to the sub fields; subZ keeps z.
    if (const SortingGroup* g = SortingGroup::Above(transform())) {
        k.layer = g->sortingLayerID;
        k.order = g->sortingOrder;
        k.z = g->transform()->position().z;
        k.group = g->id();
        k.subLayer = sortingLayerID;
        k.subOrder = sortingOrder;
    }
    return k;
}

DrawItem Renderer::MakeItem(DrawKind kind, float z) const {
    DrawItem item;
    item.owner = this;
    item.kind = kind;
    item.key = MakeKey(z);
    return item;
}

}  // namespace engine
