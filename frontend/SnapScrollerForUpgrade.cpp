/*
 * Fills the upgrade panel from the bead at the centre of a snapping list. StartUpdate runs a step
 * routine that calls ShowItemStat, which publishes the centre index and lets ShowBeadItemStat
 * rewrite the texts when that index has changed. InitBeadItem lays the panes out once per kind,
 * using the kind stored in the hub as its memory of what is built. Setting
 * snap.currentSelectedPanID to -1 is the shared signal that the texts must be written again. The
 * last step hands the video offer to TimeReward, which reads selectedPanID back when it pays out
 * beads.
 */
#include "frontend/SnapScrollerForUpgrade.hpp"

#include <algorithm>
#include <string>

#include "core/Calc.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/VariousInfo.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/CarouselPanes.hpp"
#include "frontend/CarouselSound.hpp"
#include "frontend/TimeReward.hpp"
#include "frontend/text/LanguageData.hpp"

void SnapScrollerForUpgrade::StartUpdate() {
    snap.currentSelectedPanID = -1;
    // The old routine is stopped first, so that reopening the panel does not leave two of them
    // moving the same snap state.
    StopCoroutine(co_);
    co_ = StartCoroutine(CarouselPanes::SnapRoutine(
        snap, scrollRect, [this] { return rectTransforms; }, [this] { ShowItemStat(); }));
}

void SnapScrollerForUpgrade::CommonInitForUpgradeItem(const std::string& kind) {
    CanvasList& hub = CanvasList::Get();
    hub.ShowingKindOfUpgradeItemList = kind;
    // Marks the second tab white and blackens the others.
    for (size_t i = 0; i < hub.IMG_EquipSelectBtnList.size(); ++i)
        if (engine::ui::Image* img = hub.IMG_EquipSelectBtnList[i])
            img->color = i == 1 ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
    snap.currentSelectedPanID = -1;
    // Hides all panes first, so those beyond the new count stay hidden when InitBeadItem switches
    // on only the ones it needs.
    for (size_t i = 0; i < instPans.size(); ++i) {
        instPans[i]->SetActive(false);
        if (i < images.size()) images[i]->color = engine::Color::white();
    }
    const int beads = static_cast<int>(Sprites::Get().allBeadItemList.size());
    // The shortest of the three lists wins, so the loop in InitBeadItem can index panes and
    // rectangles without checks: 8 sprites with 10 panes and 10 rectangles give 8.
    snap.panCount = std::min(beads, static_cast<int>(std::min(instPans.size(), rectTransforms.size())));
    snap.Resize(snap.panCount);
}

void SnapScrollerForUpgrade::InitBeadItem(int showItemNumber) {
    CanvasList& hub = CanvasList::Get();
    // While beads are already listed, the call returns here and showItemNumber has no effect, so
    // the list keeps its position.
    if (hub.ShowingKindOfUpgradeItemList == kBeads) return;
    CommonInitForUpgradeItem(kBeads);
    snap.variant = {false, {150, 150}, 100.0f, 50.0f, 0.5f, 1.2f};
    for (int i = 0; i < snap.panCount; ++i) {
        const size_t k = static_cast<size_t>(i);
        instPans[k]->SetActive(true);
        rectTransforms[k]->SetLocalRotation(0.0f);
        if (k < images.size()) images[k]->sprite = Sprites::At(Sprites::Get().allBeadItemList, i);
    }
    snap.Layout(rectTransforms, snap.panCount);
    // Nothing stores this key, so the list opens at bead number 0.
    const int p = showItemNumber < 0 ? FileManager::GetInt("selectedBeadItemID") : showItemNumber;
    if (scrollRect) snap.MoveTo(*scrollRect, p);
}

void SnapScrollerForUpgrade::ShowItemStat() {
    // Copied before the unchanged test below, so the index stays current on every step.
    selectedPanID = snap.selectedPanID;
    CanvasList& hub = CanvasList::Get();
    if (hub.ShowingKindOfUpgradeItemList == kBeads) ShowBeadItemStat();
}

void SnapScrollerForUpgrade::ShowBeadItemStat() {
    const int p = snap.selectedPanID;
    // Skips a bead already shown and any index outside the bead table. The skill name list is read
    // with the same index, so it needs an entry for each bead that has a skill.
    if (p == snap.currentSelectedPanID || p < 0 || p >= static_cast<int>(RealTimeData::allBeadInfo.size())) return;
    CarouselSound::Select();
    snap.currentSelectedPanID = p;
    CanvasList& hub = CanvasList::Get();
    const BeadInfo& info = RealTimeData::allBeadInfo[static_cast<size_t>(p)];
    if (hub.TXT_UpgradeItemPower) {
        hub.TXT_UpgradeItemPower->text =
            info.specialSkillPercentage != 0
                ? "<color=yellow>" + std::string(VariousInfo::allBeadSkillNameList[static_cast<size_t>(p)]) +
                      "<sprite=0><color=white>" + std::to_string(info.specialSkillPercentage) + "%<br>POW<sprite=0>" +
                      std::to_string(info.powerPercentage) + "%"
                : "<color=#adadad>Normal<color=white><br>POW<sprite=0>" + std::to_string(info.powerPercentage) + "%";
    }
    if (hub.TXT_UpgradeItemName) hub.TXT_UpgradeItemName->text = LanguageData::Txt(info.name);
    // Progress counts from the start of the current level: amount 15 in a range of 10 to 30 passes
    // 5 and 20 here and reads "5 / 20" below.
    if (hub.IMG_UpgradeItemFillAmount)
        hub.IMG_UpgradeItemFillAmount->SetFillAmount(Calc::Percentage(
            static_cast<float>(info.amount - info.range_Min), static_cast<float>(info.range_Max - info.range_Min)));
    // The top level has no next range to fill, so the count gives way to "Max" and the offer is
    // withdrawn.
    if (info.reachedMaxLv) {
        if (hub.TXT_UpgradeItemFillAmount) hub.TXT_UpgradeItemFillAmount->text = "Max";
        ShowSelectButtonOrLockButton(false);
        return;
    }
    if (hub.TXT_UpgradeItemFillAmount)
        hub.TXT_UpgradeItemFillAmount->text =
            std::to_string(info.amount - info.range_Min) + " / " + std::to_string(info.range_Max - info.range_Min);
    ShowSelectButtonOrLockButton(true);
}

void SnapScrollerForUpgrade::ShowSelectButtonOrLockButton(bool swt) {
    if (CanvasList& hub = CanvasList::Get(); hub.TXT_AmountOfVideoRewardAdForUpgrade) {
        engine::ui::Text* caption = hub.TXT_AmountOfVideoRewardAdForUpgrade;
        // Reads the bead from currentSelectedPanID, so ShowBeadItemStat must have stored the new
        // index before calling. Grade 1 promises three, the other grades five.
        caption->text = LanguageData::Txt(Calc::GetBeadGrade(snap.currentSelectedPanID) == 1 ? "Get X3" : "Get X5");
        // English keeps the spacing set in the scene.
        if (LanguageData::Language() != "English") caption->characterSpacing = 0;
    }
    TimeReward::Get().ShowBTN_PlayVideoRewardAdForUpgrade(swt);
}

void SnapScrollerForUpgrade::Scrolling(bool scroll) {
    if (scrollRect) snap.Scrolling(*scrollRect, scroll);
}
