/*
 * Moves a content rectangle inside a view, by finger while a drag lasts and by glide or spring
 * afterwards. OnDrag places the content from the pointer's travel since the press, while
 * LateUpdate samples the resulting speed and, once dragging_ is false, spends it. Both ask Offset
 * how far the content has left the view and move it through SetContentPosition, which tells the
 * listeners. OnDrag and OnEndDrag do nothing unless OnBeginDrag succeeded.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

namespace {

// A critically damped spring toward target that takes about smoothTime seconds.
float Spring(float current, float target, float& vel, float smoothTime, float dt) {
    smoothTime = std::max(1e-4f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays within 0..1 for x >= 0, so a long frame cannot make the
    // spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (vel + omega * change) * dt;
    vel = (vel - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        vel = 0.0f;
    }
    return out;
}

// How far a finger pulling past an end moves the content: less and less the farther it pulls.
float Rubber(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Approaches viewSize as the pull grows and keeps the sign of over: in a view of 100, a pull
    // of 100 gives (1 - 1 / 1.55) * 100, about 35.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

float Axis(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int a, float f) { (a == 0 ? v.x : v.y) = f; }

}  // namespace

RectTransform* ScrollRect::View() const { return viewport ? viewport : gameObject()->GetComponent<RectTransform>(); }

Vec2 ScrollRect::contentPosition() const { return content ? content->anchoredPosition() : Vec2{}; }

void ScrollRect::SetContentPosition(Vec2 p) {
    if (!content) return;
    if (p == content->anchoredPosition()) return;
    content->SetAnchoredPosition(p);
    onValueChanged.Invoke(p);
}

// Needs content and a view; Offset checks both first. The corners go through world space, so the
// content's own scale and rotation count.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = View();
    Vec2 c[4];
    content->GetWorldCorners(c);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p : c) {
        Vec2 l = view->transform()->InverseTransformPoint(p);
        x0 = std::min(x0, l.x);
        x1 = std::max(x1, l.x);
        y0 = std::min(y0, l.y);
        y1 = std::max(y1, l.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 off{};
    const RectTransform* view = View();
    if (!content || !view || movementType == MovementType::Unrestricted) return off;
    const Rect vr = view->rect();
    const Rect cb = ContentBounds();
    const Vec2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        if (a == 0 ? !horizontal : !vertical) continue;
        float vmin = a == 0 ? vr.xMin() : vr.yMin(), vmax = a == 0 ? vr.xMax() : vr.yMax();
        float cmin = (a == 0 ? cb.xMin() : cb.yMin()) + Axis(delta, a);
        float cmax = (a == 0 ? cb.xMax() : cb.yMax()) + Axis(delta, a);
        // Content smaller than the view counts as filling it around its pivot.
        float extra = (vmax - vmin) - (cmax - cmin);
        // On y, with a view of 0..100 and content of 0..60 whose pivot is 1, extra is 40 and the
        // bounds become -40..60. The result is +40, so short content rests against the top.
        if (extra > 0.0f) {
            float p = Axis(pivot, a);
            cmin -= extra * p;
            cmax += extra * (1.0f - p);
        }
        if (cmin > vmin)
            SetAxis(off, a, vmin - cmin);
        else if (cmax < vmax)
            SetAxis(off, a, vmax - cmax);
    }
    return off;
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    RectTransform* view = View();
    // Measured from the press position, so the way the finger went before the drag began still
    // counts.
    if (!content || !view || !view->ScreenPointToLocal(e.pressPosition, pointerStart_)) return;
    contentStart_ = contentPosition();
    dragging_ = true;
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* view = View();
    Vec2 local;
    if (!dragging_ || !view->ScreenPointToLocal(e.position, local)) return;
    // Worked out from the start of the drag each time, not summed up, so clamping and rubber leave
    // no drift when the finger comes back.
    Vec2 pos = contentStart_ + (local - pointerStart_);
    if (!horizontal) pos.x = contentPosition().x;
    if (!vertical) pos.y = contentPosition().y;
    Vec2 off = Offset(pos - contentPosition());
    if (movementType == MovementType::Clamped) {
        pos += off;
    } else if (movementType == MovementType::Elastic) {
        const Rect vr = view->rect();
        // pos + off is the end itself. 30 too far in a view of 100 gives off = -30, and the
        // content stops about 14 past the end.
        if (off.x != 0.0f) pos.x = pos.x + off.x - Rubber(off.x, vr.width);
        if (off.y != 0.0f) pos.y = pos.y + off.y - Rubber(off.y, vr.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime;
    if (dt <= 0.0f) return;
    Vec2 pos = contentPosition();
    Vec2 off = Offset({});
    if (!dragging_ && (off.x != 0.0f || off.y != 0.0f || velocity_.x != 0.0f || velocity_.y != 0.0f)) {
        for (int a = 0; a < 2; ++a) {
            float v = Axis(velocity_, a);
            float p = Axis(pos, a);
            if (movementType == MovementType::Elastic && Axis(off, a) != 0.0f) {
                p = Spring(p, p + Axis(off, a), v, elasticity, dt);
            } else if (inertia) {
                // Raising to dt makes the slowdown independent of the frame rate: at 0.135 a speed
                // of 100 is about 37 after half a second and 13.5 after one.
                v *= std::pow(Mathf::Clamp01(decelerationRate), dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
            SetAxis(velocity_, a, v);
            SetAxis(pos, a, p);
        }
        if (!horizontal) velocity_.x = 0.0f;
        if (!vertical) velocity_.y = 0.0f;
        // off was taken before this frame's move, so the new position needs a check of its own.
        if (movementType == MovementType::Clamped) pos += Offset(pos - contentPosition());
        SetContentPosition(pos);
    }
    if (dragging_ && inertia) {
        Vec2 now = (contentPosition() - previous_) / dt;
        // At dt 0.02 the new sample weighs 0.2, so one uneven frame does not decide the glide, and
        // a finger held still lets the speed fade before release.
        velocity_ = Vec2::Lerp(velocity_, now, dt * 10.0f);
    }
    previous_ = contentPosition();
}

}  // namespace engine::ui
