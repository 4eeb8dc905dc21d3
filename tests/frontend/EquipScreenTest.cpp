/*
 * Plays the equipment screen mostly as a user would, with taps and drags on a launched title, and
 * checks what may be chosen, what a locked piece asks for and when a video is offered for missing
 * gems. The stored gems and unlock numbers decide a pane's state. The fixture's Drag moves the
 * list and waits for it to settle; Locked, BoxShown, Need and OfferShown then read what the
 * selected pane displays. The last two tests cover the title's widget for the next item, which
 * opens the same screen at the piece it names.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "characters/Player.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "core/Sprites.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/ShowGemCountForTheNextItem.hpp"
#include "frontend/SnapScrollerForEquip.hpp"
#include "root/GameWorld.hpp"
#include "services/AdMobCtrl.hpp"
#include "services/TimeServer.hpp"
#include "tests/frontend/TitleFixture.hpp"
#include "tests/support/Tap.hpp"
#include "weapons/AllEquipInfo.hpp"

namespace {

using P = Consts::PropsForTitle;
using File = Consts::File;

// Adds the controls of the equipment screen to the title fixture. The readers describe the
// currently selected pane, so they mean something only once the list has settled on it.
class EquipScreenTest : public TitleFixture {
protected:
    int now = 500000;

    void StartWithVideo(std::initializer_list<std::pair<const char*, int>> ints = {}) {
        Start(ints);
        // The clock reads now at each call, so a test moves the time simply by assigning that
        // field.
        TimeServer::clock = [this] { return now; };
        // Waits for a rewarded video to be ready, because without one the offer could be hidden
        // for the wrong reason. The limit of 200 frames turns a video that never loads into a
        // failed assertion instead of an endless loop.
        for (int i = 0; i < 200 && !AdMobCtrl::instance->CanshowRewardedAd(); ++i) h.StepFrames(1);
        ASSERT_TRUE(AdMobCtrl::instance->CanshowRewardedAd());
    }
    SnapScrollerForEquip* E() const { return SnapScrollerForEquip::instance; }
    engine::GameObject* Tab(int i) const { return hub->IMG_EquipSelectBtnList[static_cast<size_t>(i)]->gameObject(); }
    engine::GameObject* SelectButton() const { return hub->IMG_BTN_SelectTheEquip->gameObject(); }
    // A finger drags the list by n panes (positive: on to the later panes, which sit above), one
    // pane per drag.
    void Drag(int panes) {
        // The sign gives the direction and the size the number of drags, so Drag(-2) makes two
        // drags of one pane back, and 0 does nothing.
        for (int i = 0; i < std::abs(panes); ++i) DragOne(panes > 0 ? 1 : -1);
    }
    void DragOne(int panes) {
        auto* rt = E()->scrollRect->gameObject()->GetComponent<engine::ui::RectTransform>();
        const engine::Vec2 c = rt->worldCenter();
        // One step is the pane's height plus the gaps between panes, in canvas units. It is
        // multiplied by the canvas scale factor below because the finger moves in pixels.
        const float step = E()->snap.variant.paneSize.y + E()->snap.panOffset + E()->snap.variant.extraStep;
        const float pixels = step * static_cast<float>(panes) * rt->canvas()->scaleFactor();
        // Later panes sit above, so the finger has to pull down to reach them: a positive count
        // lowers y.
        DragAndHold(c, {c.x, c.y - pixels});
        // One second lets the list snap to its pane before a test reads the selection.
        h.StepSeconds(1.0);
    }
    bool Locked() const {
        return hub->IMG_BTN_SelectTheEquip->sprite == Sprites::At(Sprites::instance->etcSpriteList, 1);
    }
    bool OfferShown() const { return hub->GO_PlayVideoRewardAdForEquip->activeSelf(); }
    bool BoxShown() const { return E()->GO_NeedGemAmount->activeSelf(); }
    std::string Need() const { return E()->TXT_NeedGemAmount->text; }
};

TEST_F(EquipScreenTest, ChosenWeaponAndHelmAreStoredAndWornInTheNextRun) {
    // A pane's number is the item's id, with 0 for wearing nothing, so weapon 2 is two drags from
    // the start and open because it equals the unlocked number.
    Start({{"playerGem", 120}, {"currentUnlockedWeaponNumber", 2}, {"currentUnlockedHelmNumber", 1}});
    TapOn(h, hub->GO_PropsForTitle[P::BTN_Equip], kSettle);
    ASSERT_EQ(hub->GetCurrentScreenName(), "equip");
    EXPECT_EQ(hub->ShowingKindOfEquipList, "weaponList");
    EXPECT_EQ(E()->snap.selectedPanID, 0) << "opens at the weapon in hand";
    EXPECT_EQ(hub->TXT_EquipName->text, "No Weapon");

    Drag(2);
    ASSERT_EQ(E()->snap.selectedPanID, 2);
    EXPECT_EQ(hub->TXT_EquipName->text, "Battle Axe");
    EXPECT_FALSE(Locked());
    TapOn(h, SelectButton(), kSettle);
    EXPECT_EQ(hub->GetCurrentScreenName(), "title") << "choosing closes the panel";
    EXPECT_EQ(FileManager::GetInt(File::SelectedWeaponID), 2);
    EXPECT_EQ(Player::instance->grabingWeaponID, 2) << "the title demo restarts with the new outfit";

    TapOn(h, hub->GO_PropsForTitle[P::BTN_Equip], kSettle);
    EXPECT_EQ(E()->snap.selectedPanID, 2) << "the list stays built where it was";
    TapOn(h, Tab(1), kSettle);
    ASSERT_EQ(hub->ShowingKindOfEquipList, "helmList");
    // The tab of the shown list is white and the one left behind is black.
    EXPECT_EQ(hub->IMG_EquipSelectBtnList[1]->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(hub->IMG_EquipSelectBtnList[0]->color, engine::Color(0, 0, 0, 1));
    Drag(1);
    ASSERT_EQ(E()->snap.selectedPanID, 1);
    EXPECT_EQ(hub->TXT_EquipName->text, "Battle Helm of The Knight");
    TapOn(h, SelectButton(), kSettle);
    EXPECT_EQ(FileManager::GetInt(File::SelectedHelmID), 1);

    // Up to here only the stored choice was checked; starting an area proves that the run really
    // equips it.
    GM::instance->AreaStart();
    h.StepSeconds(2.0);
    ASSERT_EQ(RealTimeData::kindOfStage, Consts::Stage::Area);
    EXPECT_EQ(Player::instance->usingEquipIDList[0], 1);
    EXPECT_EQ(Player::instance->helmStats.durability, AllEquipInfo::instance->helmList[1].durability);
    EXPECT_EQ(Player::instance->grabingWeaponID, 2);
}

// Gems between the prices of helm 3 (550) and helm 4 (750), helm 3 not yet won.
TEST_F(EquipScreenTest, ALockedHelmRefusesTheChoiceAndSaysWhatIsMissing) {
    StartWithVideo({{"playerGem", 600}, {"currentUnlockedWeaponNumber", 6}, {"currentUnlockedHelmNumber", 2}});
    TapOn(h, hub->GO_PropsForTitle[P::BTN_Equip], kSettle);
    TapOn(h, Tab(1), kSettle);
    Drag(3);
    ASSERT_EQ(E()->snap.selectedPanID, 3);
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Need(), "Clear the new Helm Challenge");
    EXPECT_FALSE(OfferShown()) << "the gems are enough: no video";
    // Taps the button although the pane is locked: the panel has to stay open and the stored helm
    // has to remain 0.
    TapOn(h, SelectButton(), kSettle);
    EXPECT_EQ(hub->GetCurrentScreenName(), "equip") << "a locked piece is not chosen";
    EXPECT_EQ(FileManager::GetInt(File::SelectedHelmID), 0);

    Drag(1);
    ASSERT_EQ(E()->snap.selectedPanID, 4);
    // Helm 4 costs 750 and 600 gems are held, so 150 are missing.
    EXPECT_EQ(Need(), "<sprite=3>X150");
    EXPECT_EQ(E()->needAmountForUnlockingItem, 750);
    EXPECT_TRUE(OfferShown());
    Drag(1);
    ASSERT_EQ(E()->snap.selectedPanID, 5);
    // For helm 5 the piece before it is out of reach as well, so the text names that obstacle
    // instead of a gem amount. More gems would still help, so the video stays on offer.
    EXPECT_EQ(Need(), "Previous Equip Unlock Required");
    EXPECT_TRUE(OfferShown());

    now = 0;  // within the offer's cooldown
    FileManager::SetInt("rewardAdCoolTime", 90);
    // Returns to helm 4, which showed the offer a moment ago with the same gems. Only the clock
    // and the stored cooldown have changed, so they must be what hides it.
    Drag(-1);
    ASSERT_EQ(E()->snap.selectedPanID, 4);
    EXPECT_FALSE(OfferShown());
}

TEST_F(EquipScreenTest, TheFiveGemVideoPaysAndTheShownRequirementFollows) {
    StartWithVideo({{"playerGem", 600}, {"currentUnlockedWeaponNumber", 6}, {"currentUnlockedHelmNumber", 2}});
    TapOn(h, hub->GO_PropsForTitle[P::BTN_Equip], kSettle);
    TapOn(h, Tab(1), kSettle);
    Drag(4);
    ASSERT_EQ(Need(), "<sprite=3>X150");
    TapOn(h, hub->GO_PlayVideoRewardAdForEquip);
    ASSERT_TRUE(h.world().platform().ads().panel().open);
    // Runs slightly past the video's length, so that it has ended before the reward is awaited.
    h.StepSeconds(h.world().platform().settings().rewardedVideoSeconds + 0.2);
    h.StepSeconds(3.0);  // the reveal pays and closes
    EXPECT_EQ(FileManager::GetInt(File::PlayerGem), 605);
    ASSERT_EQ(hub->GetCurrentScreenName(), "title") << "the reward is revealed on the title";
    TapOn(h, hub->GO_PropsForTitle[P::BTN_Equip], kSettle);
    ASSERT_EQ(E()->snap.selectedPanID, 4) << "the list stays where it was";
    // The price is still 750 and the gems are now 605, which leaves 145. The list was not rebuilt,
    // so this shows that opening the panel refreshes the requirement.
    EXPECT_EQ(Need(), "<sprite=3>X145");
    EXPECT_FALSE(OfferShown()) << "the next offer waits out its cooldown";
}

TEST_F(EquipScreenTest, EachListLocksItsPanesByItsOwnRule) {
    using Init = void (SnapScrollerForEquip::*)(int);
    // init picks the list and pane the item in it. The unlocked number is stored under unlockedKey
    // when there is one, while the cape, challenge and areas values are stored for every row. need
    // is compared only when the pane is locked.
    struct Case {
        const char* what;
        Init init;
        int pane, gem, unlocked;
        const char* unlockedKey;
        int cape, challenge, areas;
        bool locked;
        const char* need;
    };
    const auto W = &SnapScrollerForEquip::InitWeapons, H = &SnapScrollerForEquip::InitHelm,
               B = &SnapScrollerForEquip::InitBracers, K = &SnapScrollerForEquip::InitBoots,
               C = &SnapScrollerForEquip::InitCloak, L = &SnapScrollerForEquip::InitPlayerColor;
    const char* wk = File::CurrentUnlockedWeaponNumber;
    // Neighbouring rows sit on either side of a rule. Helm 1 costs 70, so 69 gems ask for one more
    // and 70 ask for the challenge instead. Weapon 1 costs 30, so 10 gems leave 20 missing. A
    // weapon has no challenge, so with enough gems but no unlock it is locked with an empty text.
    // Capes go by score and by the one before, never by gems.
    const Case cases[] = {
        {"the first weapon is always open", W, 0, 0, 0, wk, 0, 0, 0, false, ""},
        {"weapon 1 has no price before it", W, 1, 10, 0, wk, 0, 0, 0, true, "<sprite=3>X20"},
        {"weapon 2 behind an unreached price", W, 2, 10, 0, wk, 0, 0, 0, true, "Previous Equip Unlock Required"},
        {"weapon gems enough, not yet unlocked", W, 2, 80, 1, wk, 0, 0, 0, true, ""},
        {"weapon unlocked", W, 2, 80, 2, wk, 0, 0, 0, false, ""},
        {"helm one gem short", H, 1, 69, 0, File::CurrentUnlockedHelmNumber, 0, 0, 0, true, "<sprite=3>X1"},
        {"helm gems enough", H, 1, 70, 0, File::CurrentUnlockedHelmNumber, 0, 0, 0, true,
         "Clear the new Helm Challenge"},
        {"bracers gems enough", B, 1, 9999, 0, File::CurrentUnlockedBracersNumber, 0, 0, 0, true,
         "Clear the new Bracers Challenge"},
        {"boots gems enough", K, 2, 9999, 1, File::CurrentUnlockedBootsNumber, 0, 0, 0, true,
         "Clear the new Boots Challenge"},
        {"boots won", K, 2, 0, 2, File::CurrentUnlockedBootsNumber, 0, 0, 0, false, ""},
        {"cape 1 waits for a best score", C, 1, 0, 0, nullptr, 0, 0, 0, true, "Get a high score 7000"},
        {"cape 2 waits for cape 1", C, 2, 0, 0, nullptr, 0, 0, 0, true, "Previous Equip Unlock Required"},
        {"cape 1 challenge offered", C, 1, 0, 0, nullptr, 0, 1, 0, true, "Clear the new Cape Challenge"},
        {"cape 2 score grows with the areas", C, 2, 0, 0, nullptr, 1, 1, 2, true, "Get a high score 33000"},
        {"cape 1 won", C, 1, 0, 0, nullptr, 1, 1, 0, false, ""},
        {"every colour is open", L, 14, 0, 0, nullptr, 0, 0, 0, false, ""},
    };
    StartWithVideo();
    hub->Panel_Equip_Toggle(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileManager::SetInt(File::PlayerGem, c.gem);
        if (c.unlockedKey) FileManager::SetInt(c.unlockedKey, c.unlocked);
        FileManager::SetInt(File::CurrentUnlockedCloakNumber, c.cape);
        FileManager::SetInt("showChallengingCloakIconNumber", c.challenge);
        FileManager::SetInt(File::CurrentUnlockedAreaNumber, c.areas);
        // Forgetting which list is shown makes the Init call build it again, so consecutive rows
        // of the same kind, such as the five weapon rows, each open at their own pane.
        hub->ShowingKindOfEquipList.clear();
        (E()->*c.init)(c.pane);
        E()->StartUpdate();
        h.StepSeconds(0.3);
        ASSERT_EQ(E()->snap.selectedPanID, c.pane);
        EXPECT_EQ(Locked(), c.locked);
        EXPECT_EQ(BoxShown(), c.locked);
        if (c.locked) {
            EXPECT_EQ(Need(), c.need);
        }
        // Gems fall short when the text gives an amount or points to the previous piece. The
        // second cape row also begins with Previous, which is why capes are excluded separately in
        // the check below.
        const bool short_ = std::string(c.need).starts_with("<sprite") || std::string(c.need).starts_with("Previous");
        EXPECT_EQ(OfferShown(), c.locked && short_ && c.init != C) << "a video only when gems fall short; capes never";
        // Puts the unlock number back to zero so that it does not carry over into later rows; the
        // other values are overwritten by each row.
        if (c.unlockedKey) FileManager::SetInt(c.unlockedKey, 0);
    }
}

TEST_F(EquipScreenTest, TheWidgetShowsTheCheapestPieceOutOfReachAndOpensItsList) {
    // A small table: weapon 6 costs 600, and helm 3 is set to the same price, which the weapon wins.
    Start({{"playerGem", 450}, {"currentUnlockedWeaponNumber", 5}});
    AllEquipInfo& armour = *AllEquipInfo::instance;
    armour.helmList[3].price = 600;
    // Bracers and boots are priced out of the contest, leaving weapons and helms to compete. Entry
    // 0 is skipped because it stands for wearing nothing.
    for (auto* list : {&armour.bracersList, &armour.bootsList})
        for (size_t i = 1; i < list->size(); ++i) (*list)[i].price = 5000;
    ShowGemCountForTheNextItem& w = *ShowGemCountForTheNextItem::instance;
    w.Show();
    EXPECT_EQ(w.nextItemGemAmount, 600);
    EXPECT_EQ(w.beforeItemGemAmount, 400) << "the highest price within reach: weapon 5";
    // The first number is the kind of list, 0 for weapons and 1 for helms, and the second is the
    // pane within it.
    EXPECT_EQ(w.itemNumber, (std::array<int, 2>{0, 6})) << "a tie goes to the weapon";
    EXPECT_EQ(w.TXT_GemCountForTheNextItem->text, "<sprite=3>150 LEFT");
    // The bar runs from the last price reached to the next one: (450 - 400) / (600 - 400) = 0.25.
    EXPECT_FLOAT_EQ(w.fillAmount, 0.25f);
    EXPECT_EQ(w.IMG_NextItem->sprite, Sprites::At(Sprites::instance->weaponSpriteList, 6));
    h.StepSeconds(1.0);
    // The drawn bar moves towards its target over time, so it is checked after a second and with a
    // tolerance, unlike the target itself.
    EXPECT_NEAR(w.IMG_FillerForTheNextItem->fillAmount(), 0.25f, 0.01f);

    TapOn(h, hub->GO_ShowGemCountForTheNextItem, kSettle);
    ASSERT_EQ(hub->GetCurrentScreenName(), "equip");
    EXPECT_EQ(hub->ShowingKindOfEquipList, "weaponList");
    EXPECT_EQ(E()->snap.selectedPanID, 6);
    EXPECT_EQ(Need(), "<sprite=3>X150");

    // With the helm now cheaper it is the helm's list the widget opens; once shown, it stays put.
    hub->Panel_Equip_Toggle(true);
    // At 500 the helm is still beyond the 450 gems held but cheaper than the weapon at 600, so it
    // becomes the next item.
    armour.helmList[3].price = 500;
    w.Show();
    ASSERT_EQ(w.itemNumber, (std::array<int, 2>{1, 3}));
    TapOn(h, hub->GO_ShowGemCountForTheNextItem, kSettle);
    ASSERT_EQ(hub->ShowingKindOfEquipList, "helmList");
    EXPECT_EQ(E()->snap.selectedPanID, 3);
    // Moves away from the widget's helm before closing. The widget still points to pane 3, so
    // staying on pane 1 shows that a list already built is not scrolled again.
    Drag(-2);
    ASSERT_EQ(E()->snap.selectedPanID, 1);
    hub->Panel_Equip_Toggle(true);
    TapOn(h, hub->GO_ShowGemCountForTheNextItem, kSettle);
    EXPECT_EQ(E()->snap.selectedPanID, 1) << "the helm list already shown is not moved";
}

TEST_F(EquipScreenTest, TheWidgetIsEmptyWithNoGemsOrNothingLeft) {
    // The two ends of the range: no gems at all, and more than every piece costs. Both must leave
    // the widget blank.
    for (int gems : {0, 999999}) {
        SCOPED_TRACE(gems);
        GameHarness fresh;
        FileManager::SetInt(File::PlayerGem, gems);
        FileManager::SetInt(File::CurrentUnlockedWeaponNumber, 1000);  // no new-weapon popups
        ASSERT_TRUE(fresh.RunUntilStartupDone());
        ShowGemCountForTheNextItem& w = *ShowGemCountForTheNextItem::instance;
        w.Show();
        EXPECT_FALSE(w.touchable());
        EXPECT_EQ(w.TXT_GemCountForTheNextItem->text, "");
        EXPECT_FALSE(w.IMG_NextItemBG->enabled());
        EXPECT_EQ(w.IMG_NextItem->color.a, 0.0f);
        // Calls the handler directly, past the touch check, to show that it opens nothing by
        // itself when there is no item to go to.
        w.PushedButton();
        EXPECT_FALSE(CanvasList::instance->GO_Panel_Equip->activeSelf());
    }
}

}  // namespace
