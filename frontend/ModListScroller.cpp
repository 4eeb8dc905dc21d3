#include "frontend/ModListScroller.hpp"

#include <algorithm>

#include "core/Calc.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/CarouselPanes.hpp"
#include "frontend/CarouselSound.hpp"
#include "frontend/text/LanguageData.hpp"

namespace {

std::string T(const std::string& s) { return LanguageData::Txt(s); }
template <class V>
auto At(V& v, int i) -> decltype(v[0]) {
    return v[static_cast<size_t>(i)];
}

}  // namespace

void ModListScroller::Awake() {
    ClaimCurrent();
    snap.Resize(panCount);
    fillAmountList.assign(static_cast<size_t>(panCount), 0.0f);
    SquaretBGColorList = CarouselPanes::SquareColours();
}

CarouselPanes ModListScroller::Look() {
    return {GO_BTN_ModList,    GO_BTN_PlayTheModList,
            IMG_SquaretBGList, IMG_ModBorderLineFillerList,
            TXT_ModNameList,   TXT_NeedsList,
            fillAmountList,    SquaretBGColorList,
            IMG_PlayOrLock,    GO_BTN_PlayOrLockTouchZone};
}

void ModListScroller::OnEnable() {
    currentUnlockedModNumber = FileManager::GetInt("currentUnlockedModNumber");
    snap.currentSelectedPanID = -1;
    CheckUnlockingMod();
    Show(-1);
    StopCoroutine(fill_);
    fill_ = StartCoroutine(CarouselPanes::BorderRoutine(
        IMG_ModBorderLineFillerList, fillAmountList, [this] { return panCount; },
        [this] { return std::min(developingModNumber - 2, currentUnlockedModNumber + 2); }));
}

void ModListScroller::CheckUnlockingMod() {
    for (engine::GameObject* ring : GO_CircleElectricList) ring->SetActive(false);
    const int k = currentUnlockedModNumber;
    if (k + 1 >= workingModNumber) return;
    if (FileManager::GetInt("playerGem") < At(modsInfo.gem, k + 1) ||
        Calc::GetTheAreaScore(0, k) < At(modsInfo.highscore, k + 1))
        return;
    if (k + 1 < static_cast<int>(GO_CircleElectricList.size())) At(GO_CircleElectricList, k + 1)->SetActive(true);
    FileManager::SetInt("currentUnlockedModNumber", k + 1);
    FileManager::SetInt("selectedModID", k + 1);
    currentUnlockedModNumber = k + 1;
    FileManager::SetInt("showConcentrationCircleForUI_Cloak", 0);
}

void ModListScroller::Show(int showItemNumber) {
    snap.panCount = panCount;
    const CarouselPanes look = Look();
    snap.Layout(look.Rects(), panCount);
    if (modList) snap.MoveTo(*modList, showItemNumber < 0 ? FileManager::GetInt("selectedModID") : showItemNumber);
    StopCoroutine(co_);
    // The panes below the count stay as the scene has them.
    look.RefreshEach(snap, panCount, false, [this] { ShowModCondition("init"); });
    co_ = StartCoroutine(CarouselPanes::SnapRoutine(
        snap, modList, [this] { return Look().Rects(); }, [this] { ShowModCondition(""); }));
}

void ModListScroller::ShowModCondition(const std::string& swt) {
    const int p = snap.selectedPanID;
    if (swt != "init") {
        if (p == snap.currentSelectedPanID) return;
        CarouselSound::Select();
        snap.currentSelectedPanID = p;
    }
    if (p < 0 || p >= static_cast<int>(TXT_NeedsList.size()) || p >= ModsInfo::kCount) return;
    needAmountForUnlockingMod = p == 0 ? 0 : At(modsInfo.gem, p);
    engine::ui::Text* needs = At(TXT_NeedsList, p);
    const int best = Calc::GetTheAreaScore(0, p - 1);
    if (best < At(modsInfo.highscore, p)) {
        needs->text = T("Reach the prev area score") + " " + std::to_string(At(modsInfo.highscore, p));
        currentModCondition = "Locked";
    } else {
        needs->text.clear();
        currentModCondition = "HighScoreOK";
    }
    const int owned = FileManager::GetInt("playerGem");
    if (owned < needAmountForUnlockingMod) {
        needs->text += "<sprite=3>" + std::to_string(needAmountForUnlockingMod - owned) + " " + T("LEFT");
        currentModCondition = "Locked";
    } else if (currentModCondition == "HighScoreOK") {
        currentModCondition = "UnLocked";
    }
    At(TXT_ModConditionList, p)->text = p == 0 ? "" : T("MOD");
    if (currentModCondition == "UnLocked" && p > developingModNumber - 2) {
        currentModCondition = "Locked";
    } else if (currentModCondition == "UnLocked") {
        At(TXT_ModNameList, p)->text = T(At(modsInfo.title, p));
        needs->text = T(At(modsInfo.subtitle, p));
    } else {
        At(TXT_ModNameList, p)->text = T("Locked");
    }
    AllowTouchTheSelectedMod();
    ShowSelectButtonOrLockButton();
}

void ModListScroller::AllowTouchTheSelectedMod() { Look().AllowTouchOnly(panCount, snap.selectedPanID); }

void ModListScroller::ShowSelectButtonOrLockButton() {
    const int p = snap.selectedPanID;
    if (p < 0 || p >= static_cast<int>(IMG_SquaretBGList.size())) return;
    const CarouselPanes look = Look();
    if (p == 1 && !RealTimeData::IsOnline()) {
        currentModCondition = "Locked";
        look.ShowLocked(p);
        At(TXT_NeedsList, p)->text = T("No Network");
        At(fillAmountList, p) = 0;
        return;
    }
    if (currentModCondition == "UnLocked") {
        look.ShowOpen(p);
        return;
    }
    look.ShowLocked(p);
    const float target = static_cast<float>(At(modsInfo.gem, p));
    const float previous = static_cast<float>(At(modsInfo.gem, std::max(p - 1, 0)));
    const float owned = static_cast<float>(FileManager::GetInt("playerGem"));
    nextItemAmount = target;
    beforeItemAmount = previous;
    At(fillAmountList, p) = CarouselPanes::Progress(owned, target, previous);
    if (p > developingModNumber - 2) look.ShowNoEntry(p);
}

void ModListScroller::BTN_PlayTheMod() {
    if (currentModCondition == "Locked") return;
    const int p = snap.selectedPanID;
    FileManager::SetInt("selectedModID", p);
    CanvasList& hub = CanvasList::Get();
    if (hub.GO_Panel_ModSelector) hub.Panel_ModSelector_Toggle();
    if (p == 0) {
        hub.Panel_AreaSelector_Toggle();
    } else if (p == 1) {
        GM::Get().Mod_BattleShipAttackStart();
    } else if (p == 2) {
        GM::Get().Mod_RaidBossStart();
    }
}

void ModListScroller::Scrolling(bool scroll) {
    if (modList) snap.Scrolling(*modList, scroll);
}
