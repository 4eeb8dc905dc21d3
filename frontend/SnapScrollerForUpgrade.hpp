#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"
#include "frontend/SnapScroller.hpp"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine

/// The upgrade panel's vertical snap list of the eight power-ball kinds (singleton: the first to
/// wake): for the kind at the centre its power and skill, its name, how far its stored count has
/// come towards the next level, and the video offer for more balls until the top level. Nothing
/// is spent: levels follow the stored counts.
class SnapScrollerForUpgrade final : public engine::Behaviour, public engine::Current<SnapScrollerForUpgrade> {
public:
    static constexpr const char* kBeads = "beadItemList";

    SnapScroller snap;
    /// The pane copies (scene data, hidden), with their rectangles and pictures.
    std::vector<engine::GameObject*> instPans;
    int amountOfPrefab = 0;
    std::vector<engine::ui::RectTransform*> rectTransforms;
    std::vector<engine::ui::Image*> images;
    engine::ui::ScrollRect* scrollRect = nullptr;
    /// Set by the hub on the first opening since launch.
    bool firstON = false;
    /// The pane at the centre, which is the bead number shown (the power-ball video rewards it).
    int selectedPanID = 0;

    ~SnapScrollerForUpgrade() override {}
    void Awake() override { ClaimCurrent(); }

    /// Every opening of the panel: no kind shown, the step routine restarted.
    void StartUpdate();
    /// Builds the list once; a negative number opens at the stored "selectedBeadItemID".
    void InitBeadItem(int showItemNumber);
    void CommonInitForUpgradeItem(const std::string& kind);
    void ShowItemStat();
    void ShowBeadItemStat();
    /// The video offer's caption, and the offer when swt (and its cooldown and a video allow).
    void ShowSelectButtonOrLockButton(bool swt);
    void Scrolling(bool scroll);

private:
    engine::Coroutine co_;
};
