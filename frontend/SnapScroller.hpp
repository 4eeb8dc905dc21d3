#pragma once
#include <functional>
#include <vector>

#include "engine/core/Vec2.hpp"

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

/// The snap list under the carousels: panes side by side in a scroll view, the pane nearest the
/// centre is the selected one and grows, and the content glides onto it once the finger lets go.
/// Each list owns one and calls Step from its own 0.02 s real-time routine.
class SnapScroller final {
public:
    struct Variant {
        bool horizontal = true;
        engine::Vec2 paneSize{400, 400};
        /// Added to the pane size and panOffset between two panes.
        float extraStep = 0.0f;
        float selectionRadius = 150.0f;
        float scaleLow = 0.5f, scaleHigh = 0.9f;
    };
    static constexpr float kStep = 0.02f;

    Variant variant;
    int panCount = 0;
    float panOffset = 100.0f;
    float snapSpeed = 12.0f, scaleOffset = 2.0f, scaleSpeed = 10.0f;
    std::vector<engine::Vec2> pansPos, pansScale;
    int selectedPanID = 0;
    int currentSelectedPanID = -1;
    bool isScrolling = false;
    engine::Vec2 contentVector{};

    /// Sizes the per-pane lists (scale 1, positions at the origin).
    void Resize(int panes);
    /// Sizes and places panes 0..count-1 one step apart along the axis, recording pansPos.
    void Layout(const std::vector<engine::ui::RectTransform*>& panes, int count);
    /// Puts the content where pane p sits centred.
    void MoveTo(engine::ui::ScrollRect& view, int p);
    /// Bound to the scroll view's begin (true) and end (false) of a drag.
    void Scrolling(engine::ui::ScrollRect& view, bool scroll);
    /// One step: selection, scale, snap. refresh runs for each pane found within the radius.
    void Step(engine::ui::ScrollRect& view, const std::vector<engine::ui::RectTransform*>& panes,
              const std::function<void()>& refresh);

    static float Smooth(float a, float b, float t) { return a + (b - a) * (3 * t * t - 2 * t * t * t); }

private:
    float Along(engine::Vec2 v) const { return variant.horizontal ? v.x : v.y; }
    engine::Vec2 OnAxis(float c) const { return variant.horizontal ? engine::Vec2{c, 0} : engine::Vec2{0, c}; }
};
