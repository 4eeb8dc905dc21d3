/*
 * Encloses the element's four world corners in one upright box; without a RectTransform the result
 * is a default Rect.
 */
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
    return Rect::Bounding(c, 4);
}

}  // namespace engine::ui
