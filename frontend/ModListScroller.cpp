#include "frontend/ModListScroller.hpp"

#include <algorithm>

#include "core/Calc.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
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
    if (!instance) instance = this;
    snap.Resize(panCount);
    fillAmountList.assign(static_cast<size_t>(panCount), 0.0f);
    SquaretBGColorList = {engine::Color{0.13f, 0.13f, 0.18f, 0.9f}, engine::Color{0.09f, 0.09f, 0.11f, 0.9f},
                          engine::Color{0.05f, 0.05f, 0.06f, 0.9f}};
}

std::vector<engine::ui::RectTransform*> ModListScroller::Panes() const {
    std::vector<engine::ui::RectTransform*> out;
    for (engine::GameObject* go : GO_BTN_ModList) out.push_back(go->GetComponent<engine::ui::RectTransform>());
    return out;
}

void ModListScroller::OnEnable() {
    currentUnlockedModNumber = FileManager::GetInt("currentUnlockedModNumber");
    snap.currentSelectedPanID = -1;
    CheckUnlockingMod();
    Show(-1);
    StopCoroutine(fill_);
    fill_ = StartCoroutine(CO_ChangeFillAmount());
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
    snap.Layout(Panes(), panCount);
    if (modList) snap.MoveTo(*modList, showItemNumber < 0 ? FileManager::GetInt("selectedModID") : showItemNumber);
    StopCoroutine(co_);
    for (int i = 0; i < static_cast<int>(GO_BTN_ModList.size()); ++i) {
        if (i >= panCount) {
            At(GO_BTN_ModList, i)->SetActive(false);
            continue;
        }
        snap.selectedPanID = i;
        if (i < static_cast<int>(IMG_ModBorderLineFillerList.size())) At(IMG_ModBorderLineFillerList, i)->SetFillAmount(0);
        ShowModCondition("init");
    }
    co_ = StartCoroutine(CO_Step());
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

void ModListScroller::AllowTouchTheSelectedMod() {
    const int count = std::min<int>(panCount, static_cast<int>(GO_BTN_PlayTheModList.size()));
    for (int i = 0; i < count; ++i) At(GO_BTN_PlayTheModList, i)->SetActive(i == snap.selectedPanID);
}

void ModListScroller::ShowSelectButtonOrLockButton() {
    const int p = snap.selectedPanID;
    if (p < 0 || p >= static_cast<int>(IMG_SquaretBGList.size())) return;
    const Sprites* sprites = Sprites::instance;
    auto icon = [&](int i) {
        if (IMG_PlayOrLock && sprites && i < static_cast<int>(sprites->etcSpriteList.size()))
            IMG_PlayOrLock->sprite = At(sprites->etcSpriteList, i);
    };
    if (GO_BTN_PlayOrLockTouchZone) GO_BTN_PlayOrLockTouchZone->SetActive(true);
    if (p == 1 && !RealTimeData::IsOnline()) {
        currentModCondition = "Locked";
        icon(1);
        At(IMG_SquaretBGList, p)->color = SquaretBGColorList[1];
        At(TXT_NeedsList, p)->text = T("No Network");
        At(fillAmountList, p) = 0;
        return;
    }
    if (currentModCondition == "UnLocked") {
        icon(0);
        At(IMG_SquaretBGList, p)->color = SquaretBGColorList[0];
        At(fillAmountList, p) = 1;
        return;
    }
    icon(1);
    At(IMG_SquaretBGList, p)->color = SquaretBGColorList[1];
    const float target = static_cast<float>(At(modsInfo.gem, p));
    const float previous = static_cast<float>(At(modsInfo.gem, std::max(p - 1, 0)));
    const float owned = static_cast<float>(FileManager::GetInt("playerGem"));
    nextItemAmount = target;
    beforeItemAmount = previous;
    At(fillAmountList, p) = target > previous ? (std::min(owned, target) - previous) / (target - previous) : 0.0f;
    if (p > developingModNumber - 2) {
        At(TXT_ModNameList, p)->text = T("No entry");
        At(TXT_NeedsList, p)->text = T("Enemies are building their base");
        At(IMG_SquaretBGList, p)->color = SquaretBGColorList[2];
        At(fillAmountList, p) = 0;
    }
}

void ModListScroller::BTN_PlayTheMod() {
    if (currentModCondition == "Locked") return;
    const int p = snap.selectedPanID;
    FileManager::SetInt("selectedModID", p);
    CanvasList* hub = CanvasList::instance;
    if (hub && hub->GO_Panel_ModSelector) hub->Panel_ModSelector_Toggle();
    if (p == 0) {
        if (hub) hub->Panel_AreaSelector_Toggle();
    } else if (p == 1) {
        if (GM::instance) GM::instance->Mod_BattleShipAttackStart();
    } else if (p == 2) {
        if (GM::instance) GM::instance->Mod_RaidBossStart();
    }
}

void ModListScroller::Scrolling(bool scroll) {
    if (modList) snap.Scrolling(*modList, scroll);
}

engine::Routine ModListScroller::CO_Step() {
    for (;;) {
        if (modList) snap.Step(*modList, Panes(), [this] { ShowModCondition(""); });
        co_await engine::WaitForSecondsRealtime(SnapScroller::kStep);
    }
}

engine::Routine ModListScroller::CO_ChangeFillAmount() {
    for (;;) {
        const int limit = std::min(developingModNumber - 2, currentUnlockedModNumber + 2);
        for (int i = 0; i < panCount && i < static_cast<int>(IMG_ModBorderLineFillerList.size()); ++i) {
            engine::ui::Image* img = At(IMG_ModBorderLineFillerList, i);
            img->SetFillAmount(i <= limit ? img->fillAmount() + (At(fillAmountList, i) - img->fillAmount()) * 0.1f : 0.0f);
        }
        co_await engine::WaitForSecondsRealtime(SnapScroller::kStep);
    }
}
