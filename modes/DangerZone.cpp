/*
 * Keeps the danger map by turning world points into cells of the shared DangerZoneInfo::time grid.
 * Marks pass from SetDangerPos to S, which raises cells but does not lower them, and readers use
 * the same conversion, so both sides agree on the cell. Cells run down only once Hide has started
 * the decay routine.
 */
#include "modes/DangerZone.hpp"

#include <algorithm>

#include "core/DangerZoneInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace {
constexpr int kColumns = 60;
constexpr int kRows = 16;
constexpr float kCell = 3.0f;

// Treats points closer than 0.00001 units as one, so rounding in a sum does not produce a second
// mark.
bool Same(engine::Vec2 a, engine::Vec2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
}  // namespace

void DangerZone::Awake() { ClaimCurrent(); }

void DangerZone::Init() {
    if (initDone_) return;
    initDone_ = true;
    const float d = static_cast<float>(interval);
    vList = {engine::Vec2{0, 0}, {d, 0}, {-d, 0}, {0, d}, {0, -d}, {d, d}, {d, -d}, {-d, d}, {-d, -d}};
    heightSize = kRows;
    widthSize = kColumns;
    harfWidthSize = kColumns / 2;
    engine::Transform* t = transform();
    engine::Vec3 p = t->position();
    // Puts the object at x = -(30 * 3) = -90, the left edge of the grid; a point there falls into
    // column 0.
    t->SetPosition({-static_cast<float>(harfWidthSize * interval), p.y, p.z});
}

// The cast cuts toward zero: x = -7 gives -2 and column 28, while column 30 takes everything
// between -3 and 3. x = 100 gives 63, held to 59.
int DangerZone::Column(float x) { return std::clamp(30 + static_cast<int>(x / kCell), 0, kColumns - 1); }

int DangerZone::Row(float y) { return std::clamp(static_cast<int>(y / kCell), 0, kRows - 1); }

void DangerZone::ConvertToArrayNumber(engine::Vec2 pos) {
    temp_ArrayX = Column(pos.x);
    temp_ArrayY = Row(pos.y);
}

void DangerZone::S(engine::Vec2 pos, float time) {
    // Marks can come before the first battleship start (a projectile test): the stencil is
    // needed either way.
    if (!initDone_) Init();
    // Near the border several stencil points can clamp to the same cell; that is harmless because
    // the longest time wins.
    for (const engine::Vec2& o : vList) {
        ConvertToArrayNumber(pos + o);
        float& cell = DangerZoneInfo::time[static_cast<size_t>(temp_ArrayY)][static_cast<size_t>(temp_ArrayX)];
        if (time > cell) cell = time;
    }
}

void DangerZone::SetDangerPos(engine::Vec2 pos, float time, const Offsets& offsets) {
    S(pos, time);
    const engine::Vec2 p1 = pos + offsets[0];
    if (!Same(p1, pos)) S(p1, time);
    const engine::Vec2 p2 = pos + offsets[1];
    if (!Same(p2, pos) && !Same(p2, p1)) S(p2, time);
    for (size_t i = 2; i < offsets.size(); ++i) {
        if (!Same(offsets[i], {})) S(pos + offsets[i], time);
    }
}

float DangerZone::CheckDangerThePos(engine::Vec2 characterPos) {
    ConvertToArrayNumber(characterPos);
    return DangerZoneInfo::time[static_cast<size_t>(temp_ArrayY)][static_cast<size_t>(temp_ArrayX)];
}

void DangerZone::Hide(float timer) {
    // Two decay routines at once would drain the cells at double speed.
    StopCoroutine(CO_Hide);
    CO_Hide = StartCoroutine(IE_Hide(timer));
}

engine::Routine DangerZone::IE_Hide(float timer) {
    while (true) {
        co_await YieldInstructionCache::WaitForSeconds(timer);
        for (auto& row : DangerZoneInfo::time) {
            for (float& t : row) {
                // The last step may pass zero: with a timer of 0.2, a cell at 0.1 ends at -0.1 and
                // stays there until marked again.
                if (t > 0.0f) t -= timer;
            }
        }
    }
}
