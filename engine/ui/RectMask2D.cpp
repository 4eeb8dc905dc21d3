#include "engine/ui/RectMask2D.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

Rect RectMask2D::canvasWorldRect() const {
    const RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return {};
    Vec2 c[4];
    rt->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace engine::ui
