/*
 * Drives the upgrade screen through real taps and drags and compares what it draws with counts
 * placed in storage. A test stores its ball counts, lets Open() bring the screen up with a video
 * ready, and moves from kind to kind with Drag(), which leaves selectedPanID on the pane at the
 * centre. The figures, the gauge and the video offer are then read from the hub's widgets. Time
 * comes from the fixture's own clock, so cooldowns do not depend on the machine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Consts.hpp"
#include "core/Crt.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/SnapScrollerForUpgrade.hpp"
#include "frontend/text/LanguageData.hpp"
#include "root/GameWorld.hpp"
#include "services/AdMobCtrl.hpp"
#include "services/TimeServer.hpp"
#include "tests/frontend/TitleFixture.hpp"
#include "tests/support/Tap.hpp"

namespace {

using P = Consts::PropsForTitle;

class UpgradeScreenTest : public TitleFixture {
protected:
    // Seconds reported by TimeServer::clock. Nothing here advances it, so a cooldown started by a
    // paid video is still pending however long a test steps the game.
    int now = 500000;

    // The upgrade button shows once three capes are won.
    void Open() {
        Start({{Consts::File::CurrentUnlockedCloakNumber, 3}});
        TimeServer::clock = [this] { return now; };
        // The tests expect a video offer, so a video has to be loaded before the screen opens. The
        // wait gives up after 200 frames, and the assertion below then reports it.
        for (int i = 0; i < 200 && !AdMobCtrl::instance->CanshowRewardedAd(); ++i) h.StepFrames(1);
        ASSERT_TRUE(AdMobCtrl::instance->CanshowRewardedAd());
        TapOn(h, hub->GO_PropsForTitle[P::BTN_Upgrade], kSettle);
        ASSERT_EQ(hub->GetCurrentScreenName(), "upgrade");
    }
    SnapScrollerForUpgrade* U() const { return SnapScrollerForUpgrade::instance; }
    // Positive counts move to higher kinds, negative ones back, and zero does nothing. Each pane
    // gets its own drag and settling time, so Drag(5) is five separate snaps.
    void Drag(int panes) {
        for (int i = 0; i < std::abs(panes); ++i) DragOne(panes > 0 ? 1 : -1);
    }
    void DragOne(int panes) {
        auto* rt = U()->scrollRect->gameObject()->GetComponent<engine::ui::RectTransform>();
        const engine::Vec2 c = rt->worldCenter();
        // The distance is in canvas units. The canvas scale factor turns it into the screen pixels
        // that input works in, so one drag covers one pane at any resolution.
        const float step = 150 + U()->snap.panOffset + 100;
        const float pixels = step * static_cast<float>(panes) * rt->canvas()->scaleFactor();
        DragAndHold(c, {c.x, c.y - pixels});
        h.StepSeconds(1.0);
    }
    bool OfferShown() const { return hub->GO_PlayVideoRewardAdForUpgrade->activeSelf(); }
};

// The gauge shows the count beyond the start of the current level over that level's size. A count
// of 50 reads "10 / 20", so its level begins at 40 and the fill is 10 / 20 = 0.5; 65 reads "5 /
// 20", a fill of 0.25.
TEST_F(UpgradeScreenTest, ShowsEachKindsFiguresFromItsStoredCount) {
    struct Case {
        const char* id;
        int count;
        const char* power;
        const char* gauge;
        float fill;
        const char* offer;
        bool offered;
    };
    const Case cases[] = {
        {"bead00", 0, "<color=#adadad>Normal<color=white><br>POW<sprite=0>0%", "0 / 3", 0.0f, "Get X5", true},
        // Exactly where level 2 begins: an empty gauge over the level's size.
        {"bead01", 8, "<color=#adadad>Normal<color=white><br>POW<sprite=0>4%", "0 / 7", 0.0f, "Get X5", true},
        {"bead02", 50, "<color=#adadad>Normal<color=white><br>POW<sprite=0>10%", "10 / 20", 0.5f, "Get X5", true},
        {"bead03", 65, "<color=yellow>Advanced Battery<sprite=0><color=white>5%<br>POW<sprite=0>12%", "5 / 20", 0.25f,
         "Get X5", true},
        {"advBead00", 200, "<color=yellow>Wide Beam<sprite=0><color=white>5%<br>POW<sprite=0>18%", "0 / 30", 0.0f,
         "Get X3", true},
        {"advBead01", 0, "<color=#adadad>Normal<color=white><br>POW<sprite=0>0%", "0 / 3", 0.0f, "Get X3", true},
        {"advBead02", 3, "<color=#adadad>Normal<color=white><br>POW<sprite=0>2%", "0 / 5", 0.0f, "Get X3", true},
        // Past the top level's need: held at the cap, no more video.
        {"advBead03", 99999, "<color=yellow>Split<sprite=0><color=white>35%<br>POW<sprite=0>100%", "Max", 0.0f,
         "Get X3", false},
    };
    for (const Case& c : cases) Crt::Put(c.id, c.count, false, false);
    Open();
    for (int bead = 0; bead < 8; ++bead) {
        const Case& c = cases[bead];
        SCOPED_TRACE(c.id);
        // Bead 0 is already at the centre on opening. A failed snap ends the test at the next
        // assertion, because every later row would be compared with the wrong kind.
        if (bead > 0) Drag(1);
        ASSERT_EQ(U()->selectedPanID, bead);
        EXPECT_EQ(hub->TXT_UpgradeItemName->text, RealTimeData::allBeadInfo[static_cast<size_t>(bead)].name);
        EXPECT_EQ(hub->TXT_UpgradeItemPower->text, c.power);
        EXPECT_EQ(hub->TXT_UpgradeItemFillAmount->text, c.gauge);
        // At the cap the gauge reads "Max" and the fill is not compared, so the 0.0 in that row is
        // a filler.
        if (c.offered) {
            EXPECT_NEAR(hub->IMG_UpgradeItemFillAmount->fillAmount(), c.fill, 1e-4f);
        }
        EXPECT_EQ(hub->TXT_AmountOfVideoRewardAdForUpgrade->text, c.offer);
        EXPECT_EQ(OfferShown(), c.offered);
    }
}

TEST_F(UpgradeScreenTest, AWatchedVideoPaysTheKindAtTheCentreAndItsGaugeFollows) {
    Open();
    // Five panes from bead 0 lead to advBead01. It starts at 0 of 3, so the three balls of one
    // video exactly complete the level and the gauge moves on to "0 / 5".
    Drag(5);
    ASSERT_EQ(U()->selectedPanID, 5);
    ASSERT_EQ(hub->TXT_UpgradeItemFillAmount->text, "0 / 3");
    engine::GameObject* offer = hub->GO_PlayVideoRewardAdForUpgrade;
    ASSERT_TRUE(offer->activeInHierarchy());
    h.input().Tap(offer->GetComponent<engine::ui::RectTransform>()->worldCenter());
    h.StepFrames(3);
    ASSERT_TRUE(h.world().platform().ads().panel().open);
    h.StepSeconds(h.world().platform().settings().rewardedVideoSeconds + 0.2);
    h.StepSeconds(3.0);  // the reveal pays and closes
    EXPECT_EQ(Crt::Get("advBead01"), 3) << "three balls of an advanced kind";
    // The first kind stays at zero, which shows that the payment follows the centred pane and not
    // the list's start.
    EXPECT_EQ(Crt::Get("bead00"), 0);
    ASSERT_EQ(hub->GetCurrentScreenName(), "title") << "the reward is revealed on the title";
    hub->Panel_Upgrade_Toggle(true);
    h.StepSeconds(0.3);
    ASSERT_EQ(U()->selectedPanID, 5);
    EXPECT_EQ(hub->TXT_UpgradeItemFillAmount->text, "0 / 5") << "the next level's gauge";
    EXPECT_EQ(hub->TXT_UpgradeItemPower->text, "<color=#adadad>Normal<color=white><br>POW<sprite=0>2%");
    EXPECT_FALSE(OfferShown()) << "the next offer waits out its cooldown";
}

TEST_F(UpgradeScreenTest, EveryOpeningStartsAtTheFirstKindOnceAndKeepsTheList) {
    Open();
    EXPECT_EQ(U()->selectedPanID, 0) << "the first opening shows bead number 0";
    EXPECT_EQ(hub->ShowingKindOfUpgradeItemList, "beadItemList");
    EXPECT_EQ(hub->TXT_AmountOfVideoRewardAdForUpgrade->characterSpacing, 6.0f) << "spaced out in English";
    Drag(2);
    ASSERT_EQ(U()->selectedPanID, 2);
    // The same call with true both closes and opens: the first returns to the title, the second
    // brings the upgrade screen back.
    hub->Panel_Upgrade_Toggle(true);
    EXPECT_EQ(hub->GetCurrentScreenName(), "title");
    hub->Panel_Upgrade_Toggle(true);
    h.StepSeconds(0.3);
    EXPECT_EQ(U()->selectedPanID, 2) << "built once, at its last position";
    EXPECT_EQ(hub->TXT_UpgradeItemName->text, RealTimeData::allBeadInfo[2].name) << "refreshed on reopening";
}

TEST_F(UpgradeScreenTest, AnotherLanguageDropsTheOfferCaptionsSpacing) {
    Open();
    // The language changes while the screen is open, so the caption has to pick up its new spacing
    // during the drag that follows.
    LanguageData::instance->language = "Korean";
    Drag(1);
    EXPECT_EQ(hub->TXT_AmountOfVideoRewardAdForUpgrade->characterSpacing, 0.0f);
}

}  // namespace
