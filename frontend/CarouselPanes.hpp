#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/routine/Routine.hpp"

class SnapScroller;
namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

/// What the area and mode carousels do alike to their panes, over the list's own scene
/// references: refresh each pane in turn, the play button of the selected pane, the play-or-lock
/// look, and the two 0.02 s routines (the snap step and the border lines easing to each pane's
/// progress). Made on the spot by the list; it keeps nothing of its own.
struct CarouselPanes final {
    /// Indexes of the square colours.
    enum Colour { kOpen = 0, kLocked = 1, kOutOfReach = 2 };

    std::vector<engine::GameObject*>& panes;
    std::vector<engine::GameObject*>& plays;
    std::vector<engine::ui::Image*>& squares;
    std::vector<engine::ui::Image*>& borderFills;
    std::vector<engine::ui::Text*>& names;
    std::vector<engine::ui::Text*>& needs;
    std::vector<float>& fillAmountList;
    const std::array<engine::Color, 3>& colours;
    engine::ui::Image* playOrLock;
    engine::GameObject* touchZone;

    static std::array<engine::Color, 3> SquareColours();
    /// How far have has come from previous toward target, 0 when there is no such span.
    static float Progress(float have, float target, float previous);

    std::vector<engine::ui::RectTransform*> Rects() const;
    /// Every pane below count becomes the selected one in turn, its border emptied, and is
    /// refreshed (shown first when showPanes); the panes above count are hidden.
    void RefreshEach(SnapScroller& snap, int count, bool showPanes, const std::function<void()>& refresh) const;
    /// Of the play buttons of panes 0..count-1 only the selected pane's shows.
    void AllowTouchOnly(int count, int selected) const;
    void ShowOpen(int p) const;
    /// Lock icon and locked colour; the caller sets the progress.
    void ShowLocked(int p) const;
    void ShowOutOfReach(int p) const;
    void ShowNoEntry(int p) const;

    /// The snap step of the list every 0.02 real seconds (so also while paused).
    static engine::Routine SnapRoutine(SnapScroller& snap, engine::ui::ScrollRect* view,
                                       std::function<std::vector<engine::ui::RectTransform*>()> rects,
                                       std::function<void()> refresh);
    /// Every 0.02 real seconds each border line of panes below count() moves 10 % of the way to
    /// its pane's progress; those above limit() are empty.
    static engine::Routine BorderRoutine(std::vector<engine::ui::Image*>& borderFills,
                                         std::vector<float>& fillAmountList, std::function<int()> count,
                                         std::function<int()> limit);
};
