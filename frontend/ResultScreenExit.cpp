// Leaving the result screen: the flights to the title, the next-item widget's pop and the
// power balls stored.
#include <map>
#include <string>

#include "core/Consts.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "core/VariousInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/ui/RectTransform.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/Goal.hpp"
#include "frontend/ResultScreen.hpp"
#include "frontend/ShowGemCountForTheNextItem.hpp"

namespace {

// Gives a default Vec2 when the object is null or has no RectTransform.
engine::Vec2 CentreOf(engine::GameObject* go) {
    auto* rt = go ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
    return rt ? rt->worldCenter() : engine::Vec2{};
}

}  // namespace

// Acts by page. On the gem page it sets kindOfScreen to 1, which releases the wait in IE_Show and
// brings up the power-ball page. On that page it ends the screen. IE_ShowGotBeads also calls it
// directly when there is nothing to show.
void ResultScreen::BTN_Exit() {
    if (kindOfScreen == 0) {
        kindOfScreen = 1;
        FlyingGotItemsForUI("Gem");
        ShowEquipBtn();
        BTNSwitch(false, false);
        return;
    }
    Goal::Get().HideGoal();
    FlyingGotItemsForUI("Bead");
    SaveBeads();
    // Comes last: the flights and the saving are done before the object goes inactive.
    gameObject()->SetActive(false);
}

// Gems fly to the next-item widget and power balls to the title's upgrade button; another kind
// does nothing. The ball page overwrites the position and number lists from index 0, so the gem
// flight has to start before that page reveals its items.
void ResultScreen::FlyingGotItemsForUI(const std::string& kind) {
    GM& gm = GM::Get();
    CanvasList& c = CanvasList::Get();
    if (kind == "Gem") {
        gm.FlyingItemImageForUI(0, RealTimeData::GemAmountInThisGame(), itemImagePosList,
                                ShowGemCountForTheNextItem::NextItemPosition(), itemImageNumberList, 10, 0, 0);
    } else if (kind == "Bead") {
        gm.FlyingItemImageForUI(10, static_cast<int>(RealTimeData::gotBeadIdInThisGame.size()), itemImagePosList,
                                CentreOf(c.GO_PropsForTitle[Consts::PropsForTitle::BTN_Upgrade]), itemImageNumberList,
                                10, 0, 0);
    }
}

void ResultScreen::ShowEquipBtn() {
    if (RealTimeData::gotBeadIdInThisGame.empty()) return;
    // On the hub, which stays active: the screen may close before the pop ends.
    CanvasList::Get().StopCoroutine(CO_EquipBtn);
    // The hub runs this routine although the handle is kept here, so it must also be stopped
    // through the hub, as above.
    CO_EquipBtn = CanvasList::Get().StartCoroutine(IE_ShowEquipBtn());
}

// Pops the widget up and away again in about 0.9 seconds: 0.1 waiting, 0.1 growing at 10 per
// second, 0.5 held and 0.2 shrinking at 5 per second.
engine::Routine ResultScreen::IE_ShowEquipBtn() {
    CanvasList& c = CanvasList::Get();
    engine::GameObject* widget = c.GO_ShowGemCountForTheNextItem;
    if (!widget) co_return;
    auto scale = [widget](float s) {
        if (auto* rt = widget->GetComponent<engine::ui::RectTransform>()) rt->SetLocalScale({s, s});
    };
    co_await YieldInstructionCache::WaitForSeconds(0.1f);
    float s = 0.0f;
    // Scaled to zero before it is activated, so it does not flash at its old size.
    scale(s);
    widget->SetActive(true);
    while (s < 1.0f) {
        scale(s);
        co_await engine::WaitForFixedUpdate{};
        s += 10.0f * engine::Time::fixedDeltaTime;
    }
    co_await YieldInstructionCache::WaitForSeconds(0.5f);
    s = 1.0f;
    while (s > 0.0f) {
        scale(s);
        co_await engine::WaitForFixedUpdate{};
        s -= 5.0f * engine::Time::fixedDeltaTime;
    }
    // Full size is restored before hiding, so the next code to activate the widget does not get a
    // shrunken one.
    scale(1.0f);
    widget->SetActive(false);
    c.BTN_ShowGemCountForTheNextItem = true;
}

void ResultScreen::SaveBeads() {
    const std::vector<std::string>& list = RealTimeData::gotBeadIdInThisGame;
    // Every ball of the run is counted, however many: the store caps each kind on its own.
    if (list.empty()) return;
    // The map outlives a single save, so old counts must be cleared or they would be added again.
    for (auto& [id, n] : Dict_BeadAmountForSave) n = 0;
    // For bead01, bead01 and advBead00 this leaves 2 and 1, with the other counts at 0.
    for (const std::string& id : list) {
        auto it = Dict_BeadAmountForSave.find(id);
        if (it != Dict_BeadAmountForSave.end()) ++it->second;
    }
    GM& gm = GM::Get();
    // Each listed id is passed on, including those with a count of 0.
    for (const char* id : VariousInfo::beadIDList) gm.AddBeadItem(id, Dict_BeadAmountForSave[id]);
    for (const char* id : VariousInfo::advBeadIDList) gm.AddBeadItem(id, Dict_BeadAmountForSave[id]);
}
