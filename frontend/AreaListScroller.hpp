#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/AreasInfo.hpp"
#include "engine/core/Color.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "frontend/SnapScroller.hpp"

struct CarouselPanes;

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

/// The area carousel of the area selector: 11 areas in two difficulties and a pane under
/// construction. Decides from the stored best scores which panes are open, shows what a locked
/// one still needs, takes at most one unlock step per opening, and starts the chosen area.
class AreaListScroller final : public engine::Behaviour {
public:
    AreasInfo areasInfo;
    std::array<int, 2> workingAreaNumber = {11, 11};
    std::array<int, 2> showingPanCount = {12, 12};
    std::array<int, 2> developingAreaNumber = {12, 12};
    std::array<int, 3> currentUnlockedAreaNumber = {0, 0, 0};
    std::string currentAreaCondition = "Locked";
    std::string playedAreaHighestScoreName;
    float nextItemAmount = 0, beforeItemAmount = 0;
    std::vector<float> fillAmountList;
    SnapScroller snap;

    std::vector<engine::GameObject*> GO_BTN_AreaList, GO_BTN_PlayTheAreaList, GO_CircleElectricList;
    std::vector<engine::ui::Image*> IMG_AreaBorderLineBGList, IMG_AreaBorderLineFillerList, IMG_SquaretBGList;
    std::vector<engine::ui::Text*> TXT_AreaConditionList, TXT_AreaNameList, TXT_NeedsList;
    std::array<engine::Color, 3> SquaretBGColorList{};
    engine::ui::Image* IMG_PlayOrLock = nullptr;
    engine::GameObject* GO_BTN_PlayOrLockTouchZone = nullptr;
    engine::ui::ScrollRect* areaList = nullptr;

    void Awake() override;
    void OnEnable() override;

    void Fix();
    void CheckUnlockingArea();
    void Show(bool moveToCurrentArea);
    void DifficultOfArea_Toggle();
    /// Writes NORMAL or HARD on the difficulty switch and plays its switch from startAnimTime
    /// (0: the whole flip, 1: its end pose at once).
    void ShowDifficultyBtn(float startAnimTime);
    void ShowAreaCondition(const std::string& swt);
    void AllowTouchTheSelectedArea();
    void ShowSelectButtonOrLockButton();
    void BTN_PlayTheArea();
    void Scrolling(bool scroll);

    int selectedPanID() const { return snap.selectedPanID; }

private:
    int Difficulty() const;
    int Count() const { return showingPanCount[static_cast<size_t>(Difficulty())]; }
    CarouselPanes Look();
    void ShowRing(int i);
    engine::Routine IE_DifficultySwitch(float from);
    engine::Coroutine co_, fill_, switch_;
};
