/*
 * Finds the cheapest piece of equipment that costs more than the player's saved gems and shows how
 * near it is. Show compares the gem count with the weapon, helm, bracer and boot prices, then sets
 * the picture, the remaining amount and the target fill. CO_Fill moves the bar towards that target
 * while the widget is enabled. PushedButton opens the equipment panel at the piece Show found, so
 * it depends on Show having run.
 */
#include "frontend/ShowGemCountForTheNextItem.hpp"

#include <string>
#include <vector>

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/Sprites.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/SnapScrollerForEquip.hpp"
#include "frontend/text/LanguageData.hpp"
#include "weapons/AllEquipInfo.hpp"
#include "weapons/WeaponAbility.hpp"

namespace {

// A null entry counts as price 0 instead of being dropped, so an index here still matches the
// sprite list and the equipment list. Without a pool the result is empty, and weapons take no part
// in the search.
std::vector<int> WeaponPrices() {
    std::vector<int> out;
    Pool* pool = Generator::Get().pool;
    if (pool)
        for (const WeaponAbility* w : pool->SCRT_WeaponAbilityList) out.push_back(w ? w->price : 0);
    return out;
}

// Takes a pointer to member, so one function can read the helm, bracer or boot list.
std::vector<int> ArmourPrices(const std::vector<Equip> AllEquipInfo::*list) {
    std::vector<int> out;
    for (const Equip& e : AllEquipInfo::Get().*list) out.push_back(e.price);
    return out;
}

}  // namespace

// The bar starts empty on each enabling and fills up again. The old routine is stopped first so
// that two do not move the bar together.
void ShowGemCountForTheNextItem::OnEnable() {
    if (IMG_FillerForTheNextItem) IMG_FillerForTheNextItem->SetFillAmount(0);
    StopCoroutine(co);
    co = StartCoroutine(CO_Fill());
}

void ShowGemCountForTheNextItem::Show() {
    gem = FileManager::GetInt(Consts::File::PlayerGem);
    beforeItemGemAmount = 0;
    nextItemGemAmount = kNone;
    // A row with no dearer piece keeps these values and so cannot win the comparison for the next
    // price below.
    for (auto& row : minMaxList) row = {0, kNone};

    const Sprites& s = Sprites::Get();
    const std::vector<int> prices[4] = {WeaponPrices(), ArmourPrices(&AllEquipInfo::helmList),
                                        ArmourPrices(&AllEquipInfo::bracersList),
                                        ArmourPrices(&AllEquipInfo::bootsList)};
    const SpriteList* pictures[4] = {&s.weaponSpriteList, &s.helmSpriteList, &s.bracersSpriteList, &s.bootsSpriteList};
    for (size_t r = 0; r < 4; ++r) {
        // Entry 0 costs nothing and has no price before it: the search starts at entry 1.
        for (size_t i = 1; i < prices[r].size(); ++i) {
            // A price equal to the gem count is already reached. The first higher price ends the
            // search, so each list must be in rising order: with prices 0, 100, 300 and 150 gems
            // the row becomes 100 and 300, at index 2.
            if (gem >= prices[r][i]) continue;
            minMaxList[r] = {prices[r][i - 1], prices[r][i]};
            spriteList[r] = pictures[r] ? Sprites::At(*pictures[r], static_cast<int>(i)) : nullptr;
            itemNumberList[r] = static_cast<int>(i);
            break;
        }
    }
    // Merges the rows into the highest price reached and the lowest one ahead. With 150 gems, rows
    // 100 to 300 and 120 to 200 give 120 and 200, and a fill of 30 / 80 = 0.375. On equal next
    // prices the earlier row wins.
    for (int r = 0; r < 4; ++r) {
        const auto& row = minMaxList[static_cast<size_t>(r)];
        if (row[0] > beforeItemGemAmount) beforeItemGemAmount = row[0];
        if (row[1] < nextItemGemAmount) {
            nextItemGemAmount = row[1];
            SPR_Temp = spriteList[static_cast<size_t>(r)];
            itemNumber = {r, itemNumberList[static_cast<size_t>(r)]};
        }
    }
    const int span = nextItemGemAmount - beforeItemGemAmount;
    fillAmount = span > 0 ? static_cast<float>(gem - beforeItemGemAmount) / static_cast<float>(span) : 0.0f;

    // The widget goes blank when nothing dearer is left, and also when the player has no gems at
    // all.
    touchable_ = nextItemGemAmount != kNone && gem != 0;
    if (touchable_) {
        if (IMG_NextItem) {
            IMG_NextItem->sprite = SPR_Temp;
            IMG_NextItem->color = engine::Color::white();
        }
        if (IMG_NextItemBG) IMG_NextItemBG->SetEnabled(true);
        if (TXT_GemCountForTheNextItem)
            TXT_GemCountForTheNextItem->text =
                "<sprite=3>" + std::to_string(nextItemGemAmount - gem) + " " + LanguageData::Txt("LEFT");
    } else {
        if (IMG_NextItem) {
            IMG_NextItem->sprite = nullptr;
            IMG_NextItem->color = {1, 1, 1, 0};
        }
        fillAmount = 0;
        if (IMG_NextItemBG) IMG_NextItemBG->SetEnabled(false);
        if (IMG_FillerForTheNextItem) IMG_FillerForTheNextItem->SetFillAmount(0);
        if (TXT_GemCountForTheNextItem) TXT_GemCountForTheNextItem->text.clear();
    }
    if (IMG_Button) IMG_Button->raycastTarget = touchable_;
}

void ShowGemCountForTheNextItem::PushedButton() {
    if (!touchable_) return;
    CanvasList& hub = CanvasList::Get();
    // The panel has to open before the list is fetched.
    if (!CanvasList::IsOpen(hub.GO_Panel_Equip)) hub.Panel_Equip_Toggle(true);
    // The list wakes with the panel's first opening.
    SnapScrollerForEquip& list = SnapScrollerForEquip::Get();
    // itemNumber holds the row first (0 weapons, 1 helms, 2 bracers, 3 boots) and then the index
    // within that row.
    const int index = itemNumber[1];
    switch (itemNumber[0]) {
        case 0:
            // Always rebuilt, so the list moves to the piece.
            hub.ShowingKindOfEquipList.clear();
            list.InitWeapons(index);
            break;
        case 1: list.InitHelm(index); break;
        case 2: list.InitBracers(index); break;
        default: list.InitBoots(index); break;
    }
}

// Prefers the picture's background on the live instance, then the hub's widget, and gives a
// default Vec2 if neither is there.
engine::Vec2 ShowGemCountForTheNextItem::NextItemPosition() {
    if (instance && instance->IMG_NextItemBG)
        if (auto* rt = instance->IMG_NextItemBG->gameObject()->GetComponent<engine::ui::RectTransform>())
            return rt->worldCenter();
    CanvasList& c = CanvasList::Get();
    engine::GameObject* widget = c.GO_ShowGemCountForTheNextItem;
    if (!widget) return {};
    auto* rt = widget->GetComponent<engine::ui::RectTransform>();
    return rt ? rt->worldCenter() : engine::Vec2{};
}

engine::Routine ShowGemCountForTheNextItem::CO_Fill() {
    // Has no end of its own. Each step closes a tenth of the gap, so from 0 towards 1 the bar
    // reads 0.1, 0.19, 0.271. A new target set by Show is picked up on the next step.
    for (;;) {
        if (IMG_FillerForTheNextItem)
            IMG_FillerForTheNextItem->SetFillAmount(IMG_FillerForTheNextItem->fillAmount() +
                                                    (fillAmount - IMG_FillerForTheNextItem->fillAmount()) * 0.1f);
        // Waits in real time, so the bar keeps moving even when game time is slowed or paused.
        co_await engine::WaitForSecondsRealtime(0.02f);
    }
}
