#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/ModsInfo.hpp"
#include "engine/core/Color.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"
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

/// The mode carousel: pane 0 leads on to the areas, pane 1 starts the battleship mode once the
/// gem total reaches its price (and the device is online).
class ModListScroller final : public engine::Behaviour, public engine::Current<ModListScroller> {
public:
    ModsInfo modsInfo;
    int panCount = 2;
    int workingModNumber = 2;
    int developingModNumber = 3;
    int currentUnlockedModNumber = 0;
    int needAmountForUnlockingMod = 0;
    std::string currentModCondition = "Locked";
    float nextItemAmount = 0, beforeItemAmount = 0;
    std::vector<float> fillAmountList;
    SnapScroller snap;

    std::vector<engine::GameObject*> GO_BTN_ModList, GO_BTN_PlayTheModList, GO_CircleElectricList;
    std::vector<engine::ui::Image*> IMG_ModBorderLineFillerList, IMG_SquaretBGList;
    std::vector<engine::ui::Text*> TXT_ModConditionList, TXT_ModNameList, TXT_NeedsList;
    std::array<engine::Color, 3> SquaretBGColorList{};
    engine::ui::Image* IMG_PlayOrLock = nullptr;
    engine::GameObject* GO_BTN_PlayOrLockTouchZone = nullptr;
    engine::ui::ScrollRect* modList = nullptr;

    ~ModListScroller() override {}
    void Awake() override;
    void OnEnable() override;

    void CheckUnlockingMod();
    /// A negative number opens at "selectedModID".
    void Show(int showItemNumber);
    void ShowModCondition(const std::string& swt);
    void AllowTouchTheSelectedMod();
    void ShowSelectButtonOrLockButton();
    void BTN_PlayTheMod();
    void Scrolling(bool scroll);

private:
    CarouselPanes Look();
    engine::Coroutine co_, fill_;
};
