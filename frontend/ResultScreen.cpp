// The end-of-run screen: the pages, their reveals and the doubling. Leaving, flying and storing
// are in ResultScreenExit.cpp.
#include "frontend/ResultScreen.hpp"

#include <algorithm>

#include "core/Audio.hpp"
#include "core/Calc.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/text/LanguageData.hpp"
#include "services/AdMobCtrl.hpp"

namespace {

// Seconds between two reveals. A full pool of 30 icons takes 30 * 0.08 = 2.4 seconds.
constexpr float kRevealStep = 0.08f;
const engine::Color kBeadTint{1.0f, 1.0f, 128.0f / 255.0f, 1.0f};

void PlayGemSound() { Audio::Get().PlaySFX(Consts::Sfx::Gem1, 0.5f, 0.5f, 0.0f); }

int GemSpriteCount() { return static_cast<int>(Sprites::Get().gemSpriteList.size()); }

void Activate(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// A second instance returns before it takes the singleton slot, and so gets neither an icon pool
// nor the save counters.
void ResultScreen::Awake() {
    if (instance) return;
    TakeCurrent();
    // These keys decide what SaveBeads counts: an id outside this set is passed over there.
    for (const char* id : {"bead00", "bead01", "bead02", "bead03", "advBead00", "advBead01", "advBead02", "advBead03"})
        Dict_BeadAmountForSave[id] = 0;
    GenerateObjectPool();
}

// The container and the template must be set before the object wakes. Without them the pool stays
// empty, and the pages run with no icons.
void ResultScreen::GenerateObjectPool() {
    if (!TF_GotItemsContainer || !itemTemplate) return;
    for (int i = 0; i < kIconCount; ++i) {
        auto* rt = engine::ui::RectTransform::Create(*gameObject()->scene(), "GotItem" + std::to_string(i),
                                                     TF_GotItemsContainer, false);
        engine::GameObject* go = rt->gameObject();
        // The template has to run first, because the lookups below find the image and children it
        // adds.
        itemTemplate(*go);
        engine::Transform* tf = go->transform();
        // A child the template did not make is stored as null rather than left out. The five lists
        // therefore keep equal lengths, and one index serves them all.
        auto child = [tf](int k) { return k < tf->childCount() ? tf->GetChild(k)->gameObject() : nullptr; };
        GO_ItemList.push_back(go);
        IMG_ItemList.push_back(go->GetComponent<engine::ui::Image>());
        GO_Twinkle.push_back(child(0));
        GO_BeadCircle.push_back(child(1));
        GO_SideMech.push_back(child(2));
    }
}

// Besides hiding the objects it disables each image. That is why an icon activated by a Prepare
// method stays invisible until its reveal enables the image.
void ResultScreen::DeActiveAllChildren() {
    for (size_t i = 0; i < GO_ItemList.size(); ++i) {
        Activate(GO_ItemList[i], false);
        Activate(GO_Twinkle[i], false);
        Activate(GO_BeadCircle[i], false);
        Activate(GO_SideMech[i], false);
        if (IMG_ItemList[i]) IMG_ItemList[i]->SetEnabled(false);
    }
}

// Restarts the screen from the gem page whatever state it was left in, with both buttons hidden
// until a page has finished its reveals.
void ResultScreen::Show() {
    showedRewardAd = false;
    CanvasList& c = CanvasList::Get();
    Activate(c.GO_ShowGemCountForTheNextItem, false);
    c.BTN_ShowGemCountForTheNextItem = false;
    BTNSwitch(false, false);
    // The old routines are stopped before new ones start. Otherwise a page left over from the last
    // showing would go on changing the same icons and count.
    StopCoroutine(CO_Show);
    StopCoroutine(CO_Page);
    StopCoroutine(CO_Double);
    StopCoroutine(CO_Background);
    CO_Show = StartCoroutine(IE_Show());
    CO_Background = StartCoroutine(IE_ShowBackground());
}

// The exit button follows its flag alone, while the reward button also needs a video that can be
// shown at this moment. Readiness is read only here, so a video that loads later does not bring
// the button up by itself.
void ResultScreen::BTNSwitch(bool btn_DoubleReward, bool btn_Exit) {
    const bool ready = AdMobCtrl::Get().CanshowRewardedAd();
    if (!GO_ButtonList.empty()) Activate(GO_ButtonList[0], btn_DoubleReward && ready);
    if (GO_ButtonList.size() > 1) Activate(GO_ButtonList[1], btn_Exit);
}

// Shows what a doubling would add: 6 items give 6, and 14 items give 10. It reads count, so the
// page must set count first.
std::string ResultScreen::MoreText(bool gemSymbol) const {
    return LanguageData::Txt("GET MORE") + (gemSymbol ? "\n<sprite=3>" : "\n") +
           std::to_string(std::min(count, kDoubleLimit));
}

// Records where item i sits, growing the list as needed, so that the exit flights know their
// starting points.
void ResultScreen::Remember(int i) {
    const size_t k = static_cast<size_t>(i);
    if (itemImagePosList.size() <= k) itemImagePosList.resize(k + 1);
    // Items past the pool have no icon of their own: they fly from the last one.
    const size_t icon = std::min(k, GO_ItemList.size() - 1);
    // This check must come before the list is indexed: with an empty pool, size() - 1 wraps around
    // to a huge value and icon is out of range.
    if (GO_ItemList.empty()) return;
    auto* rt = GO_ItemList[icon]->GetComponent<engine::ui::RectTransform>();
    if (rt) itemImagePosList[k] = rt->worldCenter();
}

// Picks a random gem picture for item j. The number is stored even for items past the pool,
// because the flight to the title uses one entry per item.
void ResultScreen::PrepareGem(int j) {
    const size_t k = static_cast<size_t>(j);
    if (itemImageNumberList.size() <= k) itemImageNumberList.resize(k + 1);
    const int sprites = GemSpriteCount();
    itemImageNumberList[k] = sprites > 0 ? engine::Random::RangeInt(0, sprites) : 0;
    if (k >= GO_ItemList.size()) return;
    Activate(GO_ItemList[k], true);
    if (engine::ui::Image* img = IMG_ItemList[k]) {
        img->sprite = Sprites::At(Sprites::Get().gemSpriteList, itemImageNumberList[k]);
        img->color = engine::Color::white();
    }
}

// Completes what PrepareGem began. An item past the pool has nothing to enable but still gets its
// position and its sound.
void ResultScreen::RevealGem(int i) {
    const size_t k = static_cast<size_t>(i);
    if (k < GO_ItemList.size()) {
        if (IMG_ItemList[k]) IMG_ItemList[k]->SetEnabled(true);
        Activate(GO_Twinkle[k], true);
    }
    Remember(i);
    PlayGemSound();
}

// Index j must lie inside the run's ball list, which is read without a bounds check. As with gems,
// the number is stored for items that have no icon.
void ResultScreen::PrepareBead(int j) {
    const size_t k = static_cast<size_t>(j);
    const std::string& id = RealTimeData::gotBeadIdInThisGame[k];
    if (itemImageNumberList.size() <= k) itemImageNumberList.resize(k + 1);
    itemImageNumberList[k] = Calc::GetBeadNum(id);
    if (k >= GO_ItemList.size()) return;
    Activate(GO_ItemList[k], true);
    if (engine::ui::Image* img = IMG_ItemList[k]) {
        img->sprite = Calc::GetBeadSprite(id);
        img->color = kBeadTint;
    }
}

void ResultScreen::ShowBeadItem(int i) {
    const size_t k = static_cast<size_t>(i);
    if (k < GO_ItemList.size()) {
        if (IMG_ItemList[k]) IMG_ItemList[k]->SetEnabled(true);
        Activate(GO_Twinkle[k], true);
        Activate(GO_BeadCircle[k], true);
        // The badge depends on the id text: "advBead02" gets it and "bead02" does not.
        Activate(GO_SideMech[k], RealTimeData::gotBeadIdInThisGame[k].find("adv") != std::string::npos);
    }
    Remember(i);
    PlayGemSound();
}

// Items past the icon pool are counted at once: a page of hundreds still reaches its buttons.
engine::Routine ResultScreen::IE_Show() {
    // Reset before the gem page starts, since that page sets it to 1 itself when the run has no
    // gems.
    kindOfScreen = 0;
    // Power balls picked up before the third cape are neither shown nor kept.
    if (FileManager::GetInt(Consts::File::CurrentUnlockedCloakNumber) <= 2) RealTimeData::gotBeadIdInThisGame.clear();
    // The gem page runs as its own routine while this one waits for kindOfScreen to leave 0.
    // Either an empty gem page or BTN_Exit changes it, and then the power-ball page starts.
    CO_Page = StartCoroutine(IE_ShowGotGems());
    while (kindOfScreen == 0) co_await engine::WaitForFixedUpdate{};
    CO_Page = StartCoroutine(IE_ShowGotBeads());
}

engine::Routine ResultScreen::IE_ShowGotGems() {
    count = RealTimeData::GemAmountInThisGame();
    if (count <= 0) {
        kindOfScreen = 1;
        co_return;
    }
    DeActiveAllChildren();
    BTNSwitch(false, false);
    if (TXT_DoubleReward) TXT_DoubleReward->text = MoreText(true);
    co_await YieldInstructionCache::WaitForSeconds(1.0f);
    // All icons are switched on with their images still disabled. The second loop then only
    // reveals them, one by one.
    for (int j = 0; j < count; ++j) PrepareGem(j);
    for (int i = 0; i < count; ++i) {
        // With 45 gems the first 30 take 2.4 seconds, and the other 15 follow without a pause.
        if (i < kIconCount) co_await YieldInstructionCache::WaitForSeconds(kRevealStep);
        RevealGem(i);
    }
    // Doubling is offered only on Area stages, while the exit button appears on every stage.
    BTNSwitch(RealTimeData::kindOfStage == Consts::Stage::Area && count > 0, true);
}

engine::Routine ResultScreen::IE_ShowGotBeads() {
    count = static_cast<int>(RealTimeData::gotBeadIdInThisGame.size());
    // With gems shown but no power balls there is nothing to add, so the screen closes itself.
    // kindOfScreen is already 1 here, so BTN_Exit takes its closing branch. A run with neither
    // still shows this page with its exit button.
    if (count <= 0 && RealTimeData::GemAmountInThisGame() > 0) {
        BTN_Exit();
        co_return;
    }
    DeActiveAllChildren();
    if (TXT_DoubleReward) TXT_DoubleReward->text = MoreText(false);
    for (int j = 0; j < count; ++j) PrepareBead(j);
    for (int i = 0; i < count; ++i) {
        if (i < kIconCount) co_await YieldInstructionCache::WaitForSeconds(kRevealStep);
        ShowBeadItem(i);
    }
    // A video already used on the gem page removes the offer here, since showedRewardAd is cleared
    // only in Show.
    BTNSwitch(RealTimeData::kindOfStage == Consts::Stage::Area && count > 0 && !showedRewardAd, true);
}

// Fades the tint in at 0.5 alpha per second, so it takes about one second and stops just below
// 0.5.
engine::Routine ResultScreen::IE_ShowBackground() {
    if (!IMG_Background) co_return;
    float f = 0.0f;
    while (f < 0.5f) {
        IMG_Background->color.a = f;
        co_await engine::WaitForFixedUpdate{};
        f += 0.5f * engine::Time::fixedDeltaTime;
    }
}

// The buttons go off first, so the player cannot leave or ask again while the extra items appear.
// kindOfScreen picks which page is doubled.
void ResultScreen::GetDoubleReward() {
    showedRewardAd = true;
    BTNSwitch(false, false);
    StopCoroutine(CO_Double);
    CO_Double = StartCoroutine(kindOfScreen == 0 ? IE_ShowDoubleRewardGems() : IE_ShowDoubleRewardBeadItems());
}

engine::Routine ResultScreen::IE_ShowDoubleRewardGems() {
    // 7 gems become 14 and 10 become 20, while 25 become 35.
    const int total = count <= kDoubleLimit ? 2 * count : count + kDoubleLimit;
    // Stored before the first wait, so the reward does not depend on the animation reaching its
    // end.
    RealTimeData::SetGemAmountInThisGame(total);
    co_await YieldInstructionCache::WaitForSeconds(0.8f);
    // Only the added items, from count up to total, are touched; those already revealed keep their
    // pictures and positions.
    for (int i = count; i < total; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (k < GO_ItemList.size()) Activate(GO_ItemList[k], true);
    }
    for (int i = count; i < total; ++i) {
        if (i < kIconCount) co_await YieldInstructionCache::WaitForSeconds(kRevealStep);
        PrepareGem(i);
        RevealGem(i);
    }
    BTNSwitch(false, true);
    const std::string keys[] = {"gemAmountInThisGame"};
    // count still holds the amount before doubling, and that is the number reported.
    const int values[] = {count};
    RealTimeData::SendAnalyticsData("SendDictEvent", "getDoubleGemReward", 0, keys, values, {});
}

engine::Routine ResultScreen::IE_ShowDoubleRewardBeadItems() {
    // A copy, so that adding to the run's list cannot disturb the ids being read from it.
    const std::vector<std::string> list = RealTimeData::gotBeadIdInThisGame;
    // Only the first ten ids are repeated: with 14 balls, numbers 0 to 9 are added once more.
    const size_t added = std::min(list.size(), static_cast<size_t>(kDoubleLimit));
    for (size_t i = 0; i < added; ++i) RealTimeData::AddGotBeadNameToList(list[i]);
    co_await YieldInstructionCache::WaitForSeconds(0.8f);
    // Read back from the list rather than calculated, so PrepareBead stays within the entries that
    // are really there.
    const int total = static_cast<int>(RealTimeData::gotBeadIdInThisGame.size());
    for (int j = count; j < total; ++j) PrepareBead(j);
    for (int i = count; i < total; ++i) {
        if (i < kIconCount) co_await YieldInstructionCache::WaitForSeconds(kRevealStep);
        ShowBeadItem(i);
    }
    BTNSwitch(false, true);
    const std::string keys[] = {"beadItemAmountInThisGame"};
    const int values[] = {count};
    RealTimeData::SendAnalyticsData("SendDictEvent", "getDoubleBeadItemReward", 0, keys, values, {});
}
