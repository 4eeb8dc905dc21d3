/*
 * Gives drawable elements their rectangle, their canvas, a rectangular hit test and the matrix for
 * drawing.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    // Looked up on first use and kept; while none is found, the next call searches again.
    if (!rect_) rect_ = gameObject()->GetComponent<RectTransform>();
    return rect_;
}

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vec2 p) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    // Testing in local space makes rotation and scale count; the edges belong to the rectangle.
    Vec2 local = transform()->InverseTransformPoint(p);
    Rect r = rt->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Transform::Affine Graphic::DrawMatrix(const UIDrawContext& ctx) const {
    return ctx.toWorld * transform()->worldMatrix();
}

}  // namespace engine::ui
