/*
 * Collects a frame's geometry in shared vertex and index arrays, with each item holding a range of
 * both. An item is built by BeginItem, appends and EndItem in that order, and only one can be
 * open; text goes in through AddText between items. Sort leaves the items in place and writes
 * their drawing order as indices into order_.
 */
#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <cstring>

#include "engine/core/Assert.hpp"

namespace engine {

namespace {

// Float bits that sort ascending as unsigned integers.
uint32_t Ordered(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    // Negative values have all bits flipped so that larger magnitudes sort lower, and positive
    // ones get the top bit so that they sort above them: -1 becomes 0x407FFFFF and 1 becomes
    // 0xBF800000.
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

// Values are clamped to their field's width, as a wider one would spill into the neighbouring
// field of the key.
uint64_t Biased16(int v) { return static_cast<uint64_t>(std::clamp(v, -32768, 32767) + 32768); }
uint64_t Biased8(int v) { return static_cast<uint64_t>(std::clamp(v, 0, 255)); }

}  // namespace

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
    texts_.clear();
    order_.clear();
    isOpen_ = false;
}

void DrawList::BeginItem(const DrawItem& proto) {
    FIGGAN_ASSERT(!isOpen_, "an item is begun while another is open");
    open_ = proto;
    open_.firstVertex = static_cast<uint32_t>(vertices_.size());
    open_.firstIndex = static_cast<uint32_t>(indices_.size());
    isOpen_ = true;
}

DrawVertex* DrawList::AddVertices(uint32_t n) {
    size_t at = vertices_.size();
    vertices_.resize(at + n);
    // Taken after the resize, which may have moved the array.
    return vertices_.data() + at;
}

void DrawList::AddQuad(uint32_t base) {
    int b = static_cast<int>(base);
    // The corners must go round the quad: base 4 gives triangles 4, 5, 6 and 4, 6, 7.
    indices_.insert(indices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.insert(indices_.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
}

DrawItem* DrawList::EndItem() {
    FIGGAN_ASSERT(isOpen_, "an item is ended that was not begun");
    isOpen_ = false;
    open_.vertexCount = static_cast<uint32_t>(vertices_.size()) - open_.firstVertex;
    open_.indexCount = static_cast<uint32_t>(indices_.size()) - open_.firstIndex;
    if (open_.vertexCount == 0 || open_.indexCount == 0) {
        // Rolls both arrays back to where the item began, so a dropped item leaves no stray
        // geometry.
        vertices_.resize(open_.firstVertex);
        indices_.resize(open_.firstIndex);
        return nullptr;
    }
    const DrawVertex* v = vertices_.data() + open_.firstVertex;
    float x0 = v->x, y0 = v->y, x1 = v->x, y1 = v->y;
    for (uint32_t i = 1; i < open_.vertexCount; ++i) {
        x0 = std::min(x0, v[i].x);
        x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y);
    }
    open_.bounds = Rect::MinMax(x0, y0, x1, y1);
    items_.push_back(open_);
    return &items_.back();
}

void DrawList::AddText(const DrawItem& proto, TextRun run) {
    FIGGAN_ASSERT(!isOpen_, "text is added while an item is open");
    DrawItem item = proto;
    item.kind = DrawKind::Text;
    item.texture = DrawTexture::Text;
    item.text = static_cast<uint32_t>(texts_.size());
    item.firstVertex = item.vertexCount = item.firstIndex = item.indexCount = 0;
    texts_.push_back(std::move(run));
    items_.push_back(item);
}

void DrawList::Sort() {
    keyed_.clear();
    keyed_.reserve(items_.size());
    for (uint32_t i = 0; i < items_.size(); ++i) {
        const SortKey& k = items_[i].key;
        // Larger z is farther from the camera and is drawn first, hence the complement.
        uint64_t k0 = Biased8(k.layer) << 56 | Biased16(k.order) << 40 | static_cast<uint64_t>(~Ordered(k.z)) << 8;
        // The group comes before the sub fields, so items with equal layer, order and z stay
        // together by group.
        uint64_t k1 = static_cast<uint64_t>(k.group) << 32 | Biased8(k.subLayer) << 16 | Biased16(k.subOrder);
        // The submission index in the low bits makes every key unique, so ties keep their order
        // although std::sort is not stable.
        uint64_t k2 = static_cast<uint64_t>(~Ordered(k.subZ)) << 32 | i;
        keyed_.push_back({k0, k1, k2, i});
    }
    std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
        if (a.k0 != b.k0) return a.k0 < b.k0;
        if (a.k1 != b.k1) return a.k1 < b.k1;
        return a.k2 < b.k2;
    });
    order_.resize(keyed_.size());
    for (size_t i = 0; i < keyed_.size(); ++i) order_[i] = keyed_[i].index;
}

}  // namespace engine
