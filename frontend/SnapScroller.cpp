/*
 * Holds the arithmetic of a snapping list along one axis. Resize must run first, as it sizes the
 * lists that Layout fills with the content position centring each pane; MoveTo and Step then steer
 * by those positions. A pane's content position is its own position negated, so the values fall as
 * the index rises.
 */
#include "frontend/SnapScroller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

void SnapScroller::Resize(int panes) {
    pansPos.assign(static_cast<size_t>(std::max(panes, 0)), {});
    pansScale.assign(pansPos.size(), {1, 1});
}

void SnapScroller::Layout(const std::vector<engine::ui::RectTransform*>& panes, int count) {
    count = std::min<int>(count, static_cast<int>(std::min(panes.size(), pansPos.size())));
    const float step = Along(variant.paneSize) + panOffset + variant.extraStep;
    for (int i = 0; i < count; ++i) {
        engine::ui::RectTransform* pane = panes[static_cast<size_t>(i)];
        pane->SetSizeDelta(variant.paneSize);
        // Pane 0 is the fixed start: it is not moved, and its entry keeps the origin Resize gave
        // it.
        if (i == 0) continue;
        engine::Vec2 at = pane->anchoredPosition();
        engine::Vec2 prev = panes[static_cast<size_t>(i - 1)]->anchoredPosition();
        if (variant.horizontal)
            at.x = prev.x + step;
        else
            at.y = prev.y + step;
        pane->SetAnchoredPosition(at);
        pansPos[static_cast<size_t>(i)] = {-at.x, -at.y};
    }
}

void SnapScroller::MoveTo(engine::ui::ScrollRect& view, int p) {
    if (pansPos.empty()) return;
    // A selection beyond the list lands on the last pane. selectedPanID is not touched here; the
    // next Step finds it by distance.
    p = std::clamp(p, 0, static_cast<int>(pansPos.size()) - 1);
    view.SetContentPosition(OnAxis(Along(pansPos[static_cast<size_t>(p)])));
}

void SnapScroller::Scrolling(engine::ui::ScrollRect& view, bool scroll) {
    isScrolling = scroll;
    // Step switches inertia off, so each drag has to switch it on again for the fling after
    // release.
    if (scroll) view.inertia = true;
}

void SnapScroller::Step(engine::ui::ScrollRect& view, const std::vector<engine::ui::RectTransform*>& panes,
                        const std::function<void()>& refresh) {
    const int count = std::min<int>(panCount, static_cast<int>(std::min(panes.size(), pansPos.size())));
    if (count <= 0) return;
    const float at = Along(view.contentPosition());
    // Content at or past either end pane loses its inertia, so a fling cannot carry it on.
    if (!isScrolling && (at >= Along(pansPos[0]) || at <= Along(pansPos[static_cast<size_t>(count - 1)])))
        view.inertia = false;

    const float scaleT = std::clamp(scaleSpeed * kStep, 0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        const float distance = std::fabs(at - Along(pansPos[static_cast<size_t>(i)]));
        // Refresh runs on every step while a pane is within the radius, not only on a change. With
        // none in range the last selection stands.
        if (distance < variant.selectionRadius) {
            selectedPanID = i;
            if (refresh) refresh();
        }
        // With the defaults, a pane 300 away gets 200 / 300 = 0.67, plus 0.3 below. Distance 0
        // takes the upper limit instead of dividing by zero.
        const float raw = distance > 0 ? scaleOffset * panOffset / distance : variant.scaleHigh;
        const float target = std::clamp(raw, variant.scaleLow, variant.scaleHigh) + 0.3f;
        engine::Vec2& s = pansScale[static_cast<size_t>(i)];
        s = {Smooth(s.x, target, scaleT), Smooth(s.y, target, scaleT)};
        panes[static_cast<size_t>(i)]->SetLocalScale(s);
    }

    const float speed = std::fabs(Along(view.velocity()));
    if (speed < 400 && !isScrolling) view.inertia = false;
    // While the finger holds the content or a fling is still fast, snapping would pull against it.
    if (speed > 400 || isScrolling) return;
    const float snapT = std::clamp(snapSpeed * kStep, 0.0f, 1.0f);
    // At snapSpeed 12, snapT is 0.24 and Smooth covers about 14.5% of the remaining gap per step,
    // so the glide slows as it nears the pane.
    const float next = Smooth(at, Along(pansPos[static_cast<size_t>(selectedPanID)]), snapT);
    contentVector = OnAxis(next);
    view.SetContentPosition(contentVector);
}
