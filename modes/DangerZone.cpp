#include "modes/DangerZone.hpp"

#include <algorithm>

#include "core/DangerZoneInfo.hpp"
#include "engine/core/Time.hpp"

namespace {
constexpr int kColumns = 60;
constexpr int kRows = 16;
constexpr float kNearlyZero = 0.01f;
}  // namespace

DangerZone::~DangerZone() {
    if (instance == this) instance = nullptr;
}

void DangerZone::Awake() {
    if (!instance) instance = this;
}

void DangerZone::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime;
    for (auto& row : DangerZoneInfo::time) {
        for (float& t : row) t = t > dt ? t - dt : 0.0f;
    }
}

int DangerZone::Column(float x) { return std::clamp(30 + static_cast<int>(x / kCell), 0, kColumns - 1); }

int DangerZone::Row(float y) { return std::clamp(static_cast<int>(y / kCell), 0, kRows - 1); }

void DangerZone::SetDangerPos(engine::Vec2 pos, float time, const Offsets& offsets) {
    MarkAround(pos, time);
    for (size_t i = 0; i < offsets.size(); ++i) {
        engine::Vec2 o = offsets[i];
        if (o.magnitude() < kNearlyZero) continue;
        if (i == 1 && (o - offsets[0]).magnitude() < kNearlyZero) continue;
        MarkAround(pos + o, time);
    }
}

void DangerZone::MarkAround(engine::Vec2 p, float time) {
    const int c0 = Column(p.x), r0 = Row(p.y);
    for (int r = std::max(r0 - 1, 0); r <= std::min(r0 + 1, kRows - 1); ++r) {
        for (int c = std::max(c0 - 1, 0); c <= std::min(c0 + 1, kColumns - 1); ++c) {
            float& cell = DangerZoneInfo::time[static_cast<size_t>(r)][static_cast<size_t>(c)];
            cell = std::max(cell, time);
        }
    }
}
