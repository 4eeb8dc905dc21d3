/*
 * Gives carousel panes their open, locked or unreachable look and runs the timed work that keeps
 * the list moving. RefreshEach visits the panes through the scroller's selected index and lets the
 * owner's callback fill in each one. The Show methods set colours at once but only store a
 * progress target in fillAmountList; BorderRoutine then eases the visible lines towards those
 * targets. SnapRoutine and BorderRoutine loop forever on references, so the objects they refer to
 * must outlive them.
 */
#include "frontend/CarouselPanes.hpp"

#include <algorithm>

#include "core/Sprites.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/SnapScroller.hpp"
#include "frontend/UiKit.hpp"
#include "frontend/text/LanguageData.hpp"

namespace {

// Indexes with an int and returns what operator[] returns, a reference for the lists here, so the
// result can be assigned to. There is no bounds check.
template <class V>
auto At(V& v, int i) -> decltype(v[0]) {
    return v[static_cast<size_t>(i)];
}

void Icon(engine::ui::Image* playOrLock, int i) {
    const Sprites& sprites = Sprites::Get();
    // When the sprite list is too short the old picture stays.
    if (playOrLock && i < static_cast<int>(sprites.etcSpriteList.size()))
        playOrLock->sprite = At(sprites.etcSpriteList, i);
    UiKit::ShowLocked(playOrLock, i == 1);
}

}  // namespace

// The order must match the Colour enum, which is used to index it.
std::array<engine::Color, 3> CarouselPanes::SquareColours() {
    return {engine::Color{0.13f, 0.13f, 0.18f, 0.9f}, engine::Color{0.09f, 0.09f, 0.11f, 0.9f},
            engine::Color{0.05f, 0.05f, 0.06f, 0.9f}};
}

// With previous 100 and target 200, having 150 gives 0.5 and having 300 is capped at 1. The test
// also avoids a division by zero when both ends are equal. Callers should pass a have of at least
// previous, as only the upper end is capped.
float CarouselPanes::Progress(float have, float target, float previous) {
    return target > previous ? (std::min(have, target) - previous) / (target - previous) : 0.0f;
}

std::vector<engine::ui::RectTransform*> CarouselPanes::Rects() const {
    std::vector<engine::ui::RectTransform*> out;
    for (engine::GameObject* go : panes) out.push_back(go->GetComponent<engine::ui::RectTransform>());
    return out;
}

void CarouselPanes::RefreshEach(SnapScroller& snap, int count, bool showPanes,
                                const std::function<void()>& refresh) const {
    for (int i = 0; i < static_cast<int>(panes.size()); ++i) {
        if (i >= count) {
            At(panes, i)->SetActive(false);
            continue;
        }
        if (showPanes) At(panes, i)->SetActive(true);
        // refresh takes no argument and finds its pane through this index. It is not restored:
        // with a count of 3 it ends at 2, so the caller must set the real selection afterwards.
        snap.selectedPanID = i;
        if (i < static_cast<int>(borderFills.size())) At(borderFills, i)->SetFillAmount(0);
        refresh();
    }
}

void CarouselPanes::AllowTouchOnly(int count, int selected) const {
    count = std::min<int>(count, static_cast<int>(plays.size()));
    // A selected index outside the range switches all of these buttons off.
    for (int i = 0; i < count; ++i) At(plays, i)->SetActive(i == selected);
}

void CarouselPanes::ShowOpen(int p) const {
    // Play on a locked pane is refused by the list, so the zone always shows.
    if (touchZone) touchZone->SetActive(true);
    Icon(playOrLock, 0);
    At(squares, p)->color = colours[kOpen];
    At(fillAmountList, p) = 1;
}

void CarouselPanes::ShowLocked(int p) const {
    if (touchZone) touchZone->SetActive(true);
    Icon(playOrLock, 1);
    At(squares, p)->color = colours[kLocked];
}

// Leaves the icon and the touch zone as they were.
void CarouselPanes::ShowOutOfReach(int p) const {
    At(squares, p)->color = colours[kOutOfReach];
    At(fillAmountList, p) = 0;
}

void CarouselPanes::ShowNoEntry(int p) const {
    At(names, p)->text = LanguageData::Txt("No entry");
    At(needs, p)->text = LanguageData::Txt("Enemies are building their base");
    ShowOutOfReach(p);
}

engine::Routine CarouselPanes::SnapRoutine(SnapScroller& snap, engine::ui::ScrollRect* view,
                                           std::function<std::vector<engine::ui::RectTransform*>()> rects,
                                           std::function<void()> refresh) {
    for (;;) {
        // The rects are fetched anew on each step, so a changed list of panes is picked up.
        // Without a view the loop just waits.
        if (view) snap.Step(*view, rects(), refresh);
        co_await engine::WaitForSecondsRealtime(SnapScroller::kStep);
    }
}

engine::Routine CarouselPanes::BorderRoutine(std::vector<engine::ui::Image*>& borderFills,
                                             std::vector<float>& fillAmountList, std::function<int()> count,
                                             std::function<int()> limit) {
    for (;;) {
        const int top = limit();
        for (int i = 0; i < count() && i < static_cast<int>(borderFills.size()); ++i) {
            engine::ui::Image* img = At(borderFills, i);
            // Each step covers a tenth of what is left: from 0 towards 1 it goes 0.1, 0.19, 0.271.
            // Lines past the limit drop to 0 at once.
            img->SetFillAmount(i <= top ? img->fillAmount() + (At(fillAmountList, i) - img->fillAmount()) * 0.1f
                                        : 0.0f);
        }
        co_await engine::WaitForSecondsRealtime(SnapScroller::kStep);
    }
}
