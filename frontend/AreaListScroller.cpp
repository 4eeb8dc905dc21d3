/*
 * Runs the carousel on which the player picks an area, for normal and hard difficulty. Enabling
 * the list or toggling the difficulty first lets CheckUnlockingArea advance the saved progress by
 * at most one area, then Show lays out the panes and starts the snap routine. Each newly selected
 * pane goes through ShowAreaCondition, which sets currentAreaCondition and the texts, and then
 * through ShowSelectButtonOrLockButton, which sets the look. BTN_PlayTheArea relies on that
 * condition. Pane indices start at 0, while the area numbers shown start at 1.
 */
#include "frontend/AreaListScroller.hpp"

#include <algorithm>
#include <cmath>

#include "core/AllAreasInfo.hpp"
#include "core/Calc.hpp"
#include "core/Crt.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/CarouselPanes.hpp"
#include "frontend/CarouselSound.hpp"
#include "frontend/UiKit.hpp"
#include "frontend/text/LanguageData.hpp"

namespace {

std::string T(const std::string& s) { return LanguageData::Txt(s); }
// Scores are saved under these names, such as "area2_highestScore" and "hardArea2_highestScore"
// for p = 2, so changing the pattern would lose sight of the stored ones.
std::string Key(int difficulty, int p) {
    return (difficulty == 0 ? "area" : "hardArea") + std::to_string(p) + "_highestScore";
}
// Does no range check, and a negative i turns into a huge index, so callers check first.
template <class V>
auto At(V& v, int i) -> decltype(v[0]) {
    return v[static_cast<size_t>(i)];
}

}  // namespace

void AreaListScroller::Awake() {
    snap.Resize(showingPanCount[0]);
    fillAmountList.assign(static_cast<size_t>(showingPanCount[0]), 0.0f);
    SquaretBGColorList = CarouselPanes::SquareColours();
}

// Any stored value other than 1 counts as normal, so the result can index the arrays kept per
// difficulty.
int AreaListScroller::Difficulty() const { return RealTimeData::difficultOfArea == 1 ? 1 : 0; }

// The values are matched by position, so their order has to follow CarouselPanes.
CarouselPanes AreaListScroller::Look() {
    return {GO_BTN_AreaList,   GO_BTN_PlayTheAreaList,
            IMG_SquaretBGList, IMG_AreaBorderLineFillerList,
            TXT_AreaNameList,  TXT_NeedsList,
            fillAmountList,    SquaretBGColorList,
            IMG_PlayOrLock,    GO_BTN_PlayOrLockTouchZone};
}

void AreaListScroller::OnEnable() {
    Fix();
    // No pane has this index, so the next ShowAreaCondition("") counts as a change even for the
    // pane that was selected before.
    snap.currentSelectedPanID = -1;
    // Has to come before Show, which moves to selectedAreaID: an area unlocked just now writes its
    // own index there.
    CheckUnlockingArea();
    Show(true);
    // Starting at the end of the animation puts the switch in its final state without a flip.
    ShowDifficultyBtn(1.0f);
    StopCoroutine(fill_);
    // The limits are passed as functions because a difficulty toggle does not restart this
    // routine. With a developing number of 10 and 3 unlocked, the second gives min(8, 5) = 5.
    fill_ = StartCoroutine(CarouselPanes::BorderRoutine(
        IMG_AreaBorderLineFillerList, fillAmountList, [this] { return Count(); },
        [this] {
            return std::min(developingAreaNumber[static_cast<size_t>(Difficulty())] - 2,
                            currentUnlockedAreaNumber[0] + 2);
        }));
    GM::Get().RematchingPlayerCloak();
}

// Fills in normal scores when areas are unlocked but area 0 has no score. Each area gets just the
// score that its successor demands: with k = 2, area 0 gets highscore[1] and area 1 gets
// highscore[2].
void AreaListScroller::Fix() {
    const int k = currentUnlockedAreaNumber[0];
    if (Calc::GetTheAreaScore(0, 0) != 0 || k <= 0) return;
    for (int i = 0; i < k && i + 1 < static_cast<int>(areasInfo.highscore.size()); ++i)
        FileManager::SetInt(Key(0, i), At(areasInfo.highscore, i + 1));
}

void AreaListScroller::ShowRing(int i) {
    if (i >= 0 && i < static_cast<int>(GO_CircleElectricList.size())) At(GO_CircleElectricList, i)->SetActive(true);
}

void AreaListScroller::CheckUnlockingArea() {
    currentUnlockedAreaNumber[0] = FileManager::GetInt("currentUnlockedAreaNumber");
    currentUnlockedAreaNumber[1] = Crt::Get("currentUnlockedHardAreaNumber");
    // Rings from an earlier pass go out first, so only an area unlocked in this pass lights one.
    for (engine::GameObject* ring : GO_CircleElectricList) ring->SetActive(false);
    const auto& hs = areasInfo.highscore;
    bool stepped = false;
    if (Difficulty() == 0) {
        const int k = currentUnlockedAreaNumber[0];
        // With k = 2, area 2's score has to reach highscore[3]; then the counter, the ring and the
        // selection all move to 3.
        if (k + 1 < workingAreaNumber[0] && Calc::GetTheAreaScore(0, k) >= At(hs, k + 1)) {
            currentUnlockedAreaNumber[0] = k + 1;
            ShowRing(k + 1);
            FileManager::SetInt("currentUnlockedAreaNumber", k + 1);
            FileManager::SetInt("selectedAreaID", k + 1);
            stepped = true;
        }
    } else {
        const int k = currentUnlockedAreaNumber[1];
        if (k + 1 < workingAreaNumber[1]) {
            // The first hard step depends on the normal score of area 0, the same test
            // ShowAreaCondition makes for hard pane 0. The counter goes to 1, yet the ring and the
            // selection stay on pane 0, which is the one that opens.
            if (k == 0 && Calc::GetTheAreaScore(0, 0) >= hs[1]) {
                currentUnlockedAreaNumber[1] = 1;
                ShowRing(0);
                Crt::Put("currentUnlockedHardAreaNumber", 1, true, false);
                FileManager::SetInt("selectedAreaID", 0);
                stepped = true;
            } else if (k >= 1 && Calc::GetTheAreaScore(1, k) >= At(areasInfo.highscore_Hard, k + 1) &&
                       Calc::GetTheAreaScore(0, k + 1) >= At(hs, k)) {
                currentUnlockedAreaNumber[1] = k + 1;
                ShowRing(k + 1);
                Crt::Put("currentUnlockedHardAreaNumber", k + 1, true, false);
                FileManager::SetInt("selectedAreaID", k + 1);
                stepped = true;
            }
        }
    }
    if (stepped) FileManager::SetInt("showConcentrationCircleForUI_Cloak", 0);
}

// With moveToCurrentArea false the list stays where it is, which keeps the player's place when the
// difficulty is toggled.
void AreaListScroller::Show(bool moveToCurrentArea) {
    const int count = Count();
    snap.panCount = count;
    const CarouselPanes look = Look();
    snap.Layout(look.Rects(), count);
    if (moveToCurrentArea && areaList) snap.MoveTo(*areaList, FileManager::GetInt("selectedAreaID"));
    // The old snap routine is stopped before the panes are refreshed, so that two never work on
    // the same list.
    StopCoroutine(co_);
    // "init" fills in a pane without the select sound and without the early exit for an unchanged
    // selection.
    look.RefreshEach(snap, count, true, [this] { ShowAreaCondition("init"); });
    const bool hard = Difficulty() == 1;
    const engine::Color bg = hard ? engine::Color{1, 0.5f, 0, 0.195f} : engine::Color{1, 1, 1, 0.195f};
    const engine::Color fill = hard ? engine::Color{1, 0.5f, 0, 1} : engine::Color{1, 1, 1, 1};
    for (auto* img : IMG_AreaBorderLineBGList) img->color = bg;
    for (auto* img : IMG_AreaBorderLineFillerList) img->color = fill;
    // The routine outlives this call, so its function builds the look again instead of referring
    // to the local one.
    co_ = StartCoroutine(CarouselPanes::SnapRoutine(
        snap, areaList, [this] { return Look().Rects(); }, [this] { ShowAreaCondition(""); }));
}

void AreaListScroller::DifficultOfArea_Toggle() {
    RealTimeData::difficultOfArea = Difficulty() == 0 ? 1 : 0;
    FileManager::SetInt("difficultOfArea", RealTimeData::difficultOfArea);
    snap.currentSelectedPanID = -1;
    CheckUnlockingArea();
    Show(false);
    ShowDifficultyBtn(0.0f);
}

void AreaListScroller::ShowDifficultyBtn(float startAnimTime) {
    if (!CanvasList::Get().TXT_Difficulty) return;
    CanvasList::Get().TXT_Difficulty->text = Difficulty() == 0 ? "NORMAL" : "HARD";
    // A second tap during the flip would otherwise leave two routines scaling the same switch.
    StopCoroutine(switch_);
    switch_ = StartCoroutine(IE_DifficultySwitch(startAnimTime));
}

// The switch flips over (it narrows to an edge and opens again with the other side) and its word
// takes the difficulty's colour, the warm yellow of normal or the orange of the hard border lines.
// Real time, so that it also plays while the game is paused.
engine::Routine AreaListScroller::IE_DifficultySwitch(float from) {
    engine::ui::Text* label = CanvasList::Get().TXT_Difficulty;
    engine::Transform* face = label ? label->gameObject()->transform()->parent() : nullptr;
    if (!face) co_return;
    const engine::Color to = Difficulty() == 0 ? UiKit::kAccent : engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
    constexpr float kSeconds = 0.3f;
    // Only the break ends this loop. From 1.0 the first pass already has k = 1, so it sets scale 1
    // and the colour and leaves without waiting a frame.
    for (float t = std::clamp(from, 0.0f, 1.0f) * kSeconds;; t += engine::Time::unscaledDeltaTime) {
        const float k = std::min(t / kSeconds, 1.0f);
        const float open = std::fabs(std::cos(k * 3.14159265f));  // 1, edge-on half way, 1 again
        // The floor of 0.05 keeps the width from reaching zero. The scale is set outright each
        // frame, so a flip that was cut short leaves nothing behind for the next one.
        face->SetLocalScale({std::max(open, 0.05f), 1.0f + 0.12f * (1.0f - open), 1.0f});
        // The colour changes from the half-way point on, when the switch is edge-on and the change
        // is hardest to see.
        if (k >= 0.5f) label->color = to;
        if (k >= 1.0f) break;
        co_await engine::NextFrame();
    }
}

void AreaListScroller::ShowAreaCondition(const std::string& swt) {
    const int p = snap.selectedPanID;
    if (swt != "init") {
        if (p == snap.currentSelectedPanID) return;
        CarouselSound::Select();
        snap.currentSelectedPanID = p;
    }
    if (p < 0 || p >= static_cast<int>(TXT_NeedsList.size())) return;
    const auto& hs = areasInfo.highscore;
    const auto& hh = areasInfo.highscore_Hard;
    engine::ui::Text* needs = At(TXT_NeedsList, p);
    bool open = false;
    if (Difficulty() == 0) {
        // Pane 3 opens when normal area 2 has reached highscore[3].
        open = Calc::GetTheAreaScore(0, p - 1) >= At(hs, p);
        if (!open) needs->text = T("Reach the prev area score") + " " + std::to_string(At(hs, p));
    } else if (p == 0) {
        open = Calc::GetTheAreaScore(0, 0) >= hs[1];
        if (!open) needs->text = T("Unlocking the previous area is required");
    } else if (Calc::GetTheAreaScore(0, p) < At(hs, p)) {
        needs->text = T("Clearing Normal Area is required");
    } else {
        open = Calc::GetTheAreaScore(1, p - 1) >= At(hh, p);
        if (!open) needs->text = T("Reach the prev area score") + " " + std::to_string(At(hh, p));
    }
    currentAreaCondition = open ? "UnLocked" : "Locked";
    if (!open) {
        At(TXT_AreaConditionList, p)->text = T("AREA") + " " + std::to_string(p + 1);
        // This label is also read back: ShowSelectButtonOrLockButton compares the previous pane's
        // name with the same translated word to learn whether that pane is locked.
        At(TXT_AreaNameList, p)->text = T("Locked");
    } else if (p > developingAreaNumber[static_cast<size_t>(Difficulty())] - 2) {
        currentAreaCondition = "Locked";
    } else {
        At(TXT_AreaConditionList, p)->text = T("AREA") + " " + std::to_string(p + 1);
        At(TXT_AreaNameList, p)->text = T(At(areasInfo.name, p));
        needs->text = std::to_string(FileManager::GetInt(Key(Difficulty(), p)));
    }
    AllowTouchTheSelectedArea();
    // Comes last because it reads currentAreaCondition and may replace the text in needs.
    ShowSelectButtonOrLockButton();
}

void AreaListScroller::AllowTouchTheSelectedArea() { Look().AllowTouchOnly(Count(), snap.selectedPanID); }

void AreaListScroller::ShowSelectButtonOrLockButton() {
    const int p = snap.selectedPanID;
    if (p < 0 || p >= static_cast<int>(IMG_SquaretBGList.size())) return;
    const CarouselPanes look = Look();
    if (currentAreaCondition == "UnLocked") {
        look.ShowOpen(p);
        return;
    }
    look.ShowLocked(p);
    const int d = Difficulty();
    const auto& hs = areasInfo.highscore;
    const auto& hh = areasInfo.highscore_Hard;
    float target = 0, previous = 0, score = 0;
    // Picks the score that the pane waits for, with the demands of this pane and the one before as
    // the ends of the scale. On hard panes after the first, the border follows the hard score even
    // if the normal one is what is lacking.
    if (d == 0) {
        target = static_cast<float>(At(hs, p));
        previous = static_cast<float>(At(hs, std::max(p - 1, 0)));
        score = static_cast<float>(Calc::GetTheAreaScore(0, p - 1));
    } else if (p >= 1) {
        target = static_cast<float>(At(hh, p));
        previous = static_cast<float>(At(hh, p - 1));
        score = static_cast<float>(Calc::GetTheAreaScore(1, p - 1));
    } else {
        target = static_cast<float>(hs[1]);
        previous = static_cast<float>(hs[0]);
        score = static_cast<float>(Calc::GetTheAreaScore(0, 0));
    }
    nextItemAmount = target;
    beforeItemAmount = previous;
    // Only stored here; the border routine started in OnEnable was given this list.
    At(fillAmountList, p) = CarouselPanes::Progress(score, target, previous);
    const int counter =
        d == 0 ? FileManager::GetInt("currentUnlockedAreaNumber") : Crt::Get("currentUnlockedHardAreaNumber");
    const bool prevLocked = At(TXT_AreaNameList, std::max(p - 1, 0))->text == T("Locked");
    // With a counter of 2, panes up to 3 pass the first test and pane 4 is out of reach. The text
    // then asks for the previous area instead of a score.
    if (!(counter + 1 >= p) || prevLocked) {
        At(TXT_NeedsList, p)->text =
            T(d == 1 && p == 0 ? "Clearing Normal Area is required" : "Unlocking the previous area is required");
        look.ShowOutOfReach(p);
    }
    // Applied after the other locked looks, so that it has the last word for panes beyond the
    // developed areas.
    if (p > developingAreaNumber[static_cast<size_t>(d)] - 2) look.ShowNoEntry(p);
}

void AreaListScroller::BTN_PlayTheArea() {
    if (currentAreaCondition == "Locked") return;
    const int p = snap.selectedPanID;
    // Saved so that the list opens at this pane the next time it is enabled.
    FileManager::SetInt("selectedAreaID", p);
    // The same key under which ShowAreaCondition looks up the best score for an open pane.
    playedAreaHighestScoreName = Key(Difficulty(), p);
    AllAreasInfo::areaNumber = p + 1;
    if (CanvasList::Get().GO_Panel_AreaSelector) CanvasList::Get().Panel_AreaSelector_Toggle();
    GM::Get().AreaStart();
}

void AreaListScroller::Scrolling(bool scroll) {
    if (areaList) snap.Scrolling(*areaList, scroll);
}
