/*
 * Copies draw items into plain records instead of drawing them, so that a frame can be queried by
 * owner, kind, layer or bounds. Draw starts the records over at index 0 and counts a frame;
 * DrawScreen appends after whatever is there, so it has to follow the Draw it belongs to.
 */
#include "engine/render/headless/HeadlessBackend.hpp"

#include "engine/render/SortingLayers.hpp"

namespace engine {

void HeadlessBackend::Draw(const DrawList& list, const Camera* camera) {
    ++frames_;
    hadCamera_ = camera != nullptr;
    // Resized, not cleared: the records' strings keep their capacity from frame to frame.
    Record(list, 0, false);
}

void HeadlessBackend::DrawScreen(const DrawList& list) { Record(list, records_.size(), true); }

void HeadlessBackend::Record(const DrawList& list, size_t out, bool screen) {
    // With out = 0 a shorter list drops the old tail; otherwise the records before out stay.
    // Reused records still hold values of an earlier frame, so a field added to DrawRecord must be
    // assigned in this loop too.
    records_.resize(out + list.order().size());
    for (uint32_t idx : list.order()) {
        const DrawItem& it = list.items()[idx];
        DrawRecord& r = records_[out++];
        r.owner = it.owner;
        r.sprite = it.sprite;
        r.kind = it.kind;
        r.layer = it.key.layer;
        r.order = it.key.order;
        r.z = it.key.z;
        r.bounds = it.bounds;
        r.vertices = it.vertexCount;
        r.indices = it.indexCount;
        r.mask = it.mask;
        r.maskRect = it.maskRect;
        r.screen = screen;
        if (it.kind == DrawKind::Text) {
            r.text = list.texts()[it.text].text;
        } else {
            r.text.clear();
        }
    }
}

int HeadlessBackend::IndexOf(const void* owner) const {
    for (size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].owner == owner) return static_cast<int>(i);
    }
    return -1;
}

int HeadlessBackend::CountKind(DrawKind kind) const {
    int n = 0;
    for (const DrawRecord& r : records_) n += r.kind == kind;
    return n;
}

int HeadlessBackend::CountLayer(std::string_view layerName) const {
    // An unknown name counts 0 and is not passed on to IdOf.
    if (!SortingLayers::Has(layerName)) return 0;
    int id = SortingLayers::IdOf(layerName);
    int n = 0;
    for (const DrawRecord& r : records_) n += r.layer == id;
    return n;
}

Rect HeadlessBackend::TotalBounds() const {
    if (records_.empty()) return {};
    Rect u = records_.front().bounds;
    for (const DrawRecord& r : records_) u = u.Union(r.bounds);
    return u;
}

}  // namespace engine
