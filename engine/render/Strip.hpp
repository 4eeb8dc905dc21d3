#pragma once
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

/// One point of a ribbon: world position, full width in world units, colour.
struct StripPoint {
    Vec2 position;
    float width = 1.0f;
    Color color;
};

/// Appends a ribbon through the points to the open item of list: two vertices per point,
/// joined with mitres limited to twice the width. Points closer than 1e-5 are merged.
void AppendStrip(DrawList& list, const std::vector<StripPoint>& points, bool loop = false);

}  // namespace engine
