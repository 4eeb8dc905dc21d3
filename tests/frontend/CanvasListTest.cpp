/*
 * Checks the title screen's hub: which props appear for the stored progress, which screen name it
 * reports, and how its panels, switches, rings and leaderboard respond. Most tests launch the game
 * with Start, passing the stored values it should find, and then call the hub directly or tap
 * through the scripted input. Progress lives in FileManager, so a test that changes a key
 * afterwards calls GO_PropsForTitle_Toggle to have the hub read it again. Calling that with true
 * only adds props and calling it with false hides them, which is why some tests call both in turn.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Sprites.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ConcentrationCircleForUI.hpp"
#include "frontend/SnapScrollerForEquip.hpp"
#include "frontend/text/LanguageData.hpp"
#include "root/GameWorld.hpp"
#include "services/GPGS.hpp"
#include "services/Popup_RequestAccept.hpp"
#include "tests/frontend/TitleFixture.hpp"
#include "weapons/AllEquipInfo.hpp"

namespace {

using P = Consts::PropsForTitle;
using CanvasListTest = TitleFixture;

TEST_F(CanvasListTest, AFirstLaunchShowsTheBareTitle) {
    // Set before the launch, because the prop for a missing connection is among those expected to
    // be hidden.
    Offline(false);
    Start();
    for (int i : {P::CenterTitle, P::TapToStart, P::BTN_Equip, P::BTN_Menu, P::JustTXT_HighestScore, P::PlayerRank,
                  P::BTN_LeaderBoard, P::BTN_SharingGame, P::ShowGemCountForTheNextItem})
        EXPECT_TRUE(Shown(i)) << i;
    for (int i : {P::BTN_OpenTheGoogleMarket, P::BTN_PlayCloakBossStage, P::BTN_PlayBracersBossStage,
                  P::BTN_PlayBootsBossStage, P::BTN_PlayHelmBossStage, P::QuestContainerForTitle, P::TimeReward,
                  P::BTN_PlayGemBossStage, P::NetworkNotConnection, 18, P::BTN_Upgrade})
        EXPECT_FALSE(Shown(i)) << i;
    EXPECT_EQ(hub->TXT_HighestScore->text, "0");
}

// Each row needs its own launch with its own store, so this test builds a harness per row instead
// of using the fixture's.
TEST(CanvasListProps, PropsFollowTheStoredProgress) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<const char*, int>> store;
        int prop;
        bool shown;
    };
    // Rows come in pairs on either side of a limit where there is one. With a gem boss count of
    // 10, 39 gems hide the button and 40 show it; with two areas unlocked the cape challenge opens
    // at a score of 21000 and not at 20999. The two quest rows use one key to check that the quest
    // panel and the centre title exclude each other.
    const Case cases[] = {
        {"two capes: no upgrade", {{"currentUnlockedCloakNumber", 2}}, P::BTN_Upgrade, false},
        {"two capes: no store page", {{"currentUnlockedCloakNumber", 2}}, P::BTN_OpenTheGoogleMarket, false},
        {"three capes: upgrade", {{"currentUnlockedCloakNumber", 3}}, P::BTN_Upgrade, true},
        {"three capes: store page", {{"currentUnlockedCloakNumber", 3}}, P::BTN_OpenTheGoogleMarket, true},
        {"gem boss at 39 of 40",
         {{"currentGemCountForGemBoss", 10}, {"playerGem", 39}},
         P::BTN_PlayGemBossStage,
         false},
        {"gem boss at 40", {{"currentGemCountForGemBoss", 10}, {"playerGem", 40}}, P::BTN_PlayGemBossStage, true},
        {"cape at 20999",
         {{"currentUnlockedAreaNumber", 2}, {"highestScore", 20999}},
         P::BTN_PlayCloakBossStage,
         false},
        {"cape at 21000", {{"currentUnlockedAreaNumber", 2}, {"highestScore", 21000}}, P::BTN_PlayCloakBossStage, true},
        {"a quest hands out the quest panel", {{"maxAmountOfQuest0", 1}}, P::QuestContainerForTitle, true},
        {"the quest panel takes the centre title's place", {{"maxAmountOfQuest0", 1}}, P::CenterTitle, false},
        {"played once: hourly gem", {{"firstPlay", 1}}, P::TimeReward, true},
        {"no games services: no rank", {{"NoGPGS", 1}}, P::PlayerRank, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness fresh;
        // The values go in after the harness is made and before startup runs, so the launch
        // already sees them.
        for (auto [key, value] : c.store) FileManager::SetInt(key, value);
        ASSERT_TRUE(fresh.RunUntilStartupDone());
        EXPECT_EQ(CanvasList::instance->IsPropShown(c.prop), c.shown);
    }
}

TEST_F(CanvasListTest, ArmourChallengesOpenAtTheNextPiecesPrice) {
    // Helm 1 is unlocked, so the next piece is entry 2 of the table. The test starts one gem below
    // its price and then stores the exact price, which must be enough.
    int price = AllEquipInfo::HelmTable()[2].price;
    Start({{"currentUnlockedHelmNumber", 1}, {"playerGem", price - 1}});
    EXPECT_FALSE(Shown(P::BTN_PlayHelmBossStage));
    FileManager::SetInt("playerGem", price);
    // The stored gems have no effect on the screen until the props are evaluated again.
    hub->GO_PropsForTitle_Toggle(true);
    EXPECT_TRUE(Shown(P::BTN_PlayHelmBossStage));
    EXPECT_EQ(hub->TXT_EarnNewEquipList[0]->text, "New helm challenge");
    // The last helm has no challenge after it.
    FileManager::SetInt("currentUnlockedHelmNumber", static_cast<int>(AllEquipInfo::HelmTable().size()) - 1);
    // With a million gems the price cannot be what hides the button, so only the missing next helm
    // can.
    FileManager::SetInt("playerGem", 1000000);
    // The button is still up from the step before, and showing again would not take it away, so
    // the props are hidden first.
    hub->GO_PropsForTitle_Toggle(false);
    hub->GO_PropsForTitle_Toggle(true);
    EXPECT_FALSE(Shown(P::BTN_PlayHelmBossStage));
}

// Every challenge caption, in every language, stays inside its button.
TEST_F(CanvasListTest, ChallengeCaptionsFitTheirButtonsInEveryLanguage) {
    // High enough values open all five challenges at once, so that every caption is filled in and
    // can be measured.
    Start({{"currentUnlockedAreaNumber", 2},
           {"highestScore", 1000000},
           {"playerGem", 1000000},
           {"currentGemCountForGemBoss", 0}});
    for (int prop : {P::BTN_PlayCloakBossStage, P::BTN_PlayHelmBossStage, P::BTN_PlayBracersBossStage,
                     P::BTN_PlayBootsBossStage, P::BTN_PlayGemBossStage})
        ASSERT_TRUE(Shown(prop)) << prop;
    for (const char* language : {"English", "Korean", "Japanese"}) {
        SCOPED_TRACE(language);
        LanguageData::instance->language = language;
        // The lookup is bound again after the language changes, and the toggle that follows makes
        // the hub write the captions anew. Without both, the loop could measure the previous
        // language's text three times.
        LanguageData::instance->BindLookup();
        hub->GO_PropsForTitle_Toggle(true);
        for (engine::ui::Text* caption : hub->TXT_EarnNewEquipList) {
            ASSERT_NE(caption, nullptr);
            // An empty caption would fit any box, so it is ruled out before the height is
            // compared.
            ASSERT_FALSE(caption->text.empty());
            const engine::Vec2 box = caption->gameObject()->GetComponent<engine::ui::RectTransform>()->size();
            EXPECT_LE(caption->preferredHeight(), box.y) << caption->text;
        }
    }
}

TEST_F(CanvasListTest, TheCapeChallengeStaysOpenOnceOffered) {
    Start({{"currentUnlockedAreaNumber", 2}, {"highestScore", 21000}});
    ASSERT_TRUE(Shown(P::BTN_PlayCloakBossStage));
    EXPECT_EQ(FileManager::GetInt("showChallengingCloakIconNumber"), 1);
    // More areas raise the score a cape challenge asks for, so 21000 is no longer enough by
    // itself. The flag stored at the first offer keeps the button, even through a full hide and
    // show.
    FileManager::SetInt("currentUnlockedAreaNumber", 5);
    hub->GO_PropsForTitle_Toggle(false);
    hub->GO_PropsForTitle_Toggle(true);
    EXPECT_TRUE(Shown(P::BTN_PlayCloakBossStage));
}

TEST_F(CanvasListTest, AShownPropStaysUntilTheHidingCall) {
    Start({{"firstPlay", 1}});
    ASSERT_TRUE(Shown(P::TimeReward));
    // This takes away the reason for the hourly gem. The showing call must still leave the prop
    // alone, and the hiding call then removes it.
    FileManager::SetInt("firstPlay", 0);
    hub->GO_PropsForTitle_Toggle(true);
    EXPECT_TRUE(Shown(P::TimeReward));
    hub->GO_PropsForTitle_Toggle(false);
    EXPECT_FALSE(Shown(P::TimeReward));
}

TEST_F(CanvasListTest, OpenPanelsAndSelectorsHoldThePropsAsTheyAre) {
    Start();
    hub->Panel_Menu_Toggle();
    ASSERT_EQ(hub->GetCurrentScreenName(), "menu");
    // A showing request while a panel is open has to be ignored, or the props would be drawn over
    // the panel.
    hub->GO_PropsForTitle_Toggle(true);
    EXPECT_FALSE(Shown(P::BTN_Menu)) << "no props over the menu";
    hub->Panel_Menu_Toggle();
    EXPECT_EQ(hub->GetCurrentScreenName(), "title");

    hub->Panel_AreaSelector_Toggle();
    ASSERT_EQ(hub->GetCurrentScreenName(), "areaSelector");
    hub->GO_PropsForTitle_Toggle(true);
    EXPECT_FALSE(Shown(P::BTN_Menu));
    hub->Panel_AreaSelector_Toggle();
    // No showing call was made here: closing the selector brings the props back by itself.
    ASSERT_TRUE(Shown(P::BTN_Menu));
    hub->Panel_ModSelector_Toggle();
    EXPECT_EQ(hub->GetCurrentScreenName(), "modSelector");
    hub->Panel_ModSelector_Toggle();
    // Hiding is refused too while a selector shows.
    hub->GO_Panel_AreaSelector->SetActive(true);
    // The selector was activated directly because its own toggle hides the props, which would
    // leave nothing to show that this call is refused.
    hub->GO_PropsForTitle_Toggle(false);
    EXPECT_TRUE(Shown(P::BTN_Menu));
}

TEST_F(CanvasListTest, ScreenNamesFollowWhatIsOpen) {
    Start();
    struct Case {
        engine::GameObject* panel;
        const char* name;
    };
    for (Case c :
         {Case{hub->GO_Panel_Equip, "equip"}, Case{hub->GO_Panel_Upgrade, "upgrade"}, Case{hub->GO_Panel_Menu, "menu"},
          Case{hub->GO_Panel_ModSelector, "modSelector"}, Case{hub->GO_Panel_AreaSelector, "areaSelector"}}) {
        // The panels are activated without their toggles, so the test hides the props itself. It
        // must do so before a panel opens, since hiding is refused while a selector shows.
        hub->GO_PropsForTitle_Toggle(false);
        c.panel->SetActive(true);
        EXPECT_EQ(hub->GetCurrentScreenName(), c.name);
        c.panel->SetActive(false);
    }
    EXPECT_EQ(hub->GetCurrentScreenName(), "") << "a stage: no props, no panel";
}

TEST_F(CanvasListTest, ClosingTheEquipmentPanelAsksForARatingOnceACapeIsWon) {
    Start({{"currentUnlockedCloakNumber", 1}});
    for (int round = 0; round < 2; ++round) {
        // The marker -1 is set again each round, so a 0 after closing proves that this very
        // closing asked for the rating.
        Popup_RequestAccept::instance->popupNumber = -1;
        hub->Panel_Equip_Toggle(true);
        EXPECT_FALSE(Shown(P::BTN_Menu));
        // Switching to the helms after the first opening makes a rebuild visible: if the second
        // opening built the weapons again, the list name checked after the loop would be
        // weaponList.
        if (round == 0) SnapScrollerForEquip::instance->InitHelm(-1);
        // The same call closes the panel when it is open, so each round is one opening and one
        // closing.
        hub->Panel_Equip_Toggle(true);
        EXPECT_TRUE(Shown(P::BTN_Menu));
        EXPECT_EQ(Popup_RequestAccept::instance->popupNumber, 0) << "every closing";
    }
    EXPECT_EQ(hub->ShowingKindOfEquipList, "helmList") << "the weapons are built on the first opening only";
    // Once this flag is stored, a further opening and closing must leave the marker at -1.
    FileManager::SetInt("requestRatingShowed", 1);
    Popup_RequestAccept::instance->popupNumber = -1;
    hub->Panel_Equip_Toggle(true);
    hub->Panel_Equip_Toggle(true);
    EXPECT_EQ(Popup_RequestAccept::instance->popupNumber, -1);
}

TEST_F(CanvasListTest, RingsPlayOncePerLevelAndNeverDuringAStage) {
    // Every weapon unlocked, so that no new-item popup holds the rings back.
    Start({{"currentGemCountForGemBoss", 10},
           {"playerGem", 40},
           {"showConcentrationCircleForUI_Equip", 1},
           {"currentUnlockedWeaponNumber", 1000}});
    // Ring 5 belongs to the gem boss button and ring 0 to the equipment button. The first is
    // played by reaching a level, the second by a stored request that is cleared when it plays.
    ConcentrationCircleForUI* gemRing = hub->SCRT_ConcentrationCircleForUI[5];
    EXPECT_EQ(gemRing->plays, 1);
    EXPECT_EQ(hub->SCRT_ConcentrationCircleForUI[0]->plays, 1);
    EXPECT_EQ(FileManager::GetInt("showConcentrationCircleForUI_Equip"), 0);
    // The gem boss level is still the one already announced, so asking again must not replay its
    // ring.
    hub->ShowConcentrationCircleForUI();
    EXPECT_EQ(gemRing->plays, 1);
    // A count of 20 with 50 gems is a new level, so the ring may play a second time.
    FileManager::SetInt("currentGemCountForGemBoss", 20);
    FileManager::SetInt("playerGem", 50);
    hub->GO_PropsForTitle_Toggle(true);
    EXPECT_EQ(gemRing->plays, 2);
    EXPECT_EQ(gemRing->IMG_ConcentrationCircleForUI->color.a, 1.0f);

    // Another new level, 30 with 60 gems, is stored before the stage starts. The ring would be due
    // on the title, so only the running stage can hold it back.
    FileManager::SetInt("currentGemCountForGemBoss", 30);
    FileManager::SetInt("playerGem", 60);
    GM::instance->AreaStart();
    h.StepFrames(2);
    hub->ShowConcentrationCircleForUI();
    EXPECT_EQ(gemRing->plays, 2);
    EXPECT_EQ(gemRing->IMG_ConcentrationCircleForUI->color.a, 0.0f) << "hidden with its button";
}

TEST_F(CanvasListTest, ARingWaitsForTheNewItemPopup) {
    Start();
    ConcentrationCircleForUI* ring = hub->SCRT_ConcentrationCircleForUI[0];
    GM::instance->GO_PopupNewItemContainer->SetActive(true);
    // Show is asked for while the popup is up. The request must be kept rather than dropped: it
    // does not play in five frames of waiting, then plays once within two frames of the popup
    // closing.
    ring->Show();
    h.StepFrames(5);
    EXPECT_EQ(ring->plays, 0);
    GM::instance->GO_PopupNewItemContainer->SetActive(false);
    h.StepFrames(2);
    EXPECT_EQ(ring->plays, 1);
}

TEST_F(CanvasListTest, SwitchesAreStoredReadBackAndPairTheirSprites) {
    Start();
    const SpriteList& sprites = Sprites::instance->switchONOFFList;
    ASSERT_EQ(sprites.size(), 2u);
    hub->Panel_Menu_Toggle();
    // Gives the index of the sprite the switch shows, counting anything other than the second
    // sprite as 0. This lets the table below compare plain numbers.
    auto sprite = [&](int i) { return hub->IMG_BTN_SwtichList[static_cast<size_t>(i)]->sprite == sprites[1] ? 1 : 0; };
    // A fresh install: master reads on (sprite 1), music on (sprite 0), the four flags off.
    EXPECT_EQ(sprite(0), 1);
    EXPECT_EQ(sprite(1), 0);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(sprite(i), 0) << i;

    // isString tells how the key is stored: the master and music switches hold "on" or "off",
    // while the other four hold 1 once the feature has been switched off.
    struct Case {
        std::function<void(CanvasList&)> toggle;
        int image;
        const char* key;
        bool isString;
        int spriteAfterOneTap;
    };
    // The master switch's sprites run opposite to the others: its first tap goes from sprite 1 to
    // 0, while the other five go from 0 to 1. Swapping the sprite pair for all of them would
    // therefore break some.
    const Case cases[] = {
        {[](CanvasList& c) { c.MasterSwtich_Toggle(); }, 0, "masterSwitch", true, 0},
        {[](CanvasList& c) { c.MusicSwtich_Toggle(); }, 1, "musicSwitch", true, 1},
        {[](CanvasList& c) { c.VoiceEffectSwtich_Toggle(); }, 2, "noVoice", false, 1},
        {[](CanvasList& c) { c.PickupSwtich_Toggle(); }, 3, "nopickup", false, 1},
        {[](CanvasList& c) { c.SlowMotionSwtich_Toggle(); }, 4, "slowMotionOff", false, 1},
        {[](CanvasList& c) { c.DamageTextSwtich_Toggle(); }, 5, "noDamageText", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.toggle(*hub);
        if (c.isString)
            EXPECT_EQ(FileManager::GetString(c.key), "off");
        else
            EXPECT_EQ(FileManager::GetInt(c.key), 1);
        EXPECT_EQ(sprite(c.image), c.spriteAfterOneTap);
        // The second tap has to undo the first in both the store and the image. For the music
        // switch the sprite goes 0, 1 and back to 1 - 1 = 0.
        c.toggle(*hub);
        if (c.isString)
            EXPECT_EQ(FileManager::GetString(c.key), "on");
        else
            EXPECT_EQ(FileManager::GetInt(c.key), 0);
        EXPECT_EQ(sprite(c.image), 1 - c.spriteAfterOneTap);
    }
}

// Unlike the table above, which calls the toggles directly, this goes through a finger tap, so it
// also covers the button's wiring and whether the page lets the tap through.
TEST_F(CanvasListTest, ATapOnASwitchOfTheSettingsPageFlipsIt) {
    Start();
    hub->Panel_Menu_Toggle();
    hub->ShowMenuItem(1);
    // The page gets one frame after it is shown before the switch's position is read.
    h.StepFrames(1);
    engine::Vec2 at = hub->IMG_BTN_SwtichList[2]->rectTransform()->worldCenter();
    h.input().Tap(at);
    h.StepFrames(3);
    EXPECT_EQ(FileManager::GetInt("noVoice"), 1);
    EXPECT_EQ(hub->IMG_BTN_SwtichList[2]->sprite, Sprites::instance->switchONOFFList[1]);
}

TEST_F(CanvasListTest, TheOpenLeaderboardTakesEveryTapSoTheTitleUnderItStaysPut) {
    Start();
    // This is a reference to the live view, so board.open follows the taps made below without
    // being fetched again.
    const engine::LeaderboardView& board = h.world().platform().games().leaderboardView();
    auto centreOf = [&](int prop) {
        return hub->GO_PropsForTitle[static_cast<size_t>(prop)]
            ->GetComponent<engine::ui::RectTransform>()
            ->worldCenter();
    };
    hub->ShowLeaderboard();
    h.StepFrames(2);
    ASSERT_TRUE(board.open);
    // A dimmed title button under the board.
    h.input().Tap(centreOf(P::BTN_SharingGame));
    h.StepFrames(5);
    EXPECT_TRUE(board.open);
    EXPECT_FALSE(h.world().platform().os().shareNotice().visible) << "the share button under the board did nothing";
    // Its close button lies over the title's tap-to-start.
    h.input().Tap(board.closeButton.center());
    h.StepFrames(5);
    EXPECT_FALSE(board.open);
    // The closing tap lands where the title would start a game, so one tap could do both. The mode
    // selector staying inactive shows that the board used it up.
    EXPECT_FALSE(hub->GO_Panel_ModSelector->activeSelf()) << "closing the board is no tap to start";
    EXPECT_EQ(hub->GetCurrentScreenName(), "title");
    // Once it is closed the title takes taps again.
    h.input().Tap(centreOf(P::TapToStart));
    h.StepFrames(5);
    EXPECT_TRUE(hub->GO_Panel_ModSelector->activeSelf());
}

TEST_F(CanvasListTest, AStoredSwitchReadsBackInANewLaunch) {
    // Both keys are stored before the launch, so the checks show what startup itself reads rather
    // than what a toggle sets.
    FileManager::SetString("masterSwitch", "off");
    FileManager::SetInt("noDamageText", 1);
    Start();
    // A mixer level of -80 is the muted state, and 0 is what switching the master back on
    // restores.
    EXPECT_EQ(Audio::instance->GetMixerVolume("MasterVol"), -80.0f);
    hub->Panel_Menu_Toggle();
    const SpriteList& sprites = Sprites::instance->switchONOFFList;
    EXPECT_EQ(hub->IMG_BTN_SwtichList[0]->sprite, sprites[0]);
    EXPECT_EQ(hub->IMG_BTN_SwtichList[5]->sprite, sprites[1]);
    hub->MasterSwtich_Toggle();
    EXPECT_EQ(FileManager::GetString("masterSwitch"), "on");
    EXPECT_EQ(Audio::instance->GetMixerVolume("MasterVol"), 0.0f);
}

TEST_F(CanvasListTest, TheMenuFillsItsStatisticsAndTheCloudLine) {
    // The cloud line depends on both the connection and the sign-in, so the launch has to be
    // online for the first half of the test.
    Offline(false);
    Start({{"highestScore", 1234}, {"enemiesKilled", 56}, {"deaths", 7}, {"playerGem", 89}, {"questsCleared", 3}});
    h.StepSeconds(2.0);  // the launch's sign-in answers
    ASSERT_TRUE(GPGS::instance->IsLoggedIn());
    hub->Panel_Menu_Toggle();
    const char* expected[5] = {"1234p", "56", "7", "89", "3"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hub->TXT_StatList[static_cast<size_t>(i)]->text, expected[i]);
    EXPECT_EQ(hub->TXT_SettingsList[0]->text, "Activated save to cloud");
    // The menu is closed and opened again around the change, because the line is filled in when
    // the menu opens.
    hub->Panel_Menu_Toggle();
    Offline(true);
    hub->Panel_Menu_Toggle();
    EXPECT_EQ(hub->TXT_SettingsList[0]->text, "") << "offline, even when signed in";
}

}  // namespace
