/*
 * Checks the screen that ends a run: its gem page, its power-ball page, the offer to double a
 * reward by watching a video, and what reaches the store. One test plays the whole path, from a
 * fatal hit through taps and videos back to the title. The page tests set the run's data
 * themselves and call the screen's methods directly, which keeps the arithmetic apart from input
 * and advertising. In both, the exit button marks the moment when a page has finished counting, so
 * the tests wait for it before going on.
 */
#include "engine/input/ScriptedInput.hpp"
#include "frontend/ResultScreen.hpp"
#include "root/GameWorld.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Crt.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/FlyingItemImageForUI.hpp"
#include "frontend/text/LanguageData.hpp"
#include "services/AdMobCtrl.hpp"
#include "tests/support/Field.hpp"
#include "tests/support/PlayerFixture.hpp"

namespace {

using engine::Outcome;
using engine::PlatformCall;

// Shared helpers for the tests below. Button 0 of the screen's list is the offer to double and
// button 1 is the exit.
class ResultScreenTest : public PlayerFixture {
public:
    ResultScreen& R() { return *ResultScreen::instance; }
    engine::GameObject* Screen() { return CanvasList::instance->GO_ResultScreen; }
    engine::GameObject* MoreButton() { return R().GO_ButtonList[0]; }
    engine::GameObject* ExitButton() { return R().GO_ButtonList[1]; }
    engine::Ads& Ads() { return h().world().platform().ads(); }
    static int Stored(const char* id) { return Crt::Get(id); }

    bool VideoReady() {
        return StepUntil([] { return AdMobCtrl::instance->CanshowRewardedAd(); }, 200);
    }
    /// Loads fail from now on and the video held is gone.
    void NoVideo() {
        // Loads must fail before the held video is destroyed, or a reload could succeed and bring
        // the offer back.
        h().world().platform().script().SetDefault(PlatformCall::LoadRewardedAd, Outcome::Fail,
                                                   engine::Delay::Frames(1));
        Ads().Destroy(AdMobCtrl::instance->rewardedAd);
        // A failed load reports after one frame, so a few frames let the result arrive before the
        // check.
        h().StepFrames(3);
        ASSERT_FALSE(AdMobCtrl::instance->CanshowRewardedAd());
    }
    void Tap(engine::GameObject* go) {
        ASSERT_TRUE(go && go->activeInHierarchy()) << (go ? go->name() : "null");
        // Goes through the scripted input at the button's centre, so a button that is covered or
        // deaf to touches fails the test.
        h().input().Tap(go->GetComponent<engine::ui::RectTransform>()->worldCenter());
        h().StepFrames(3);
    }
    int ShownIcons() {
        int n = 0;
        for (size_t i = 0; i < R().GO_ItemList.size(); ++i)
            n += R().GO_ItemList[i]->activeSelf() && R().IMG_ItemList[i]->enabled() ? 1 : 0;
        return n;
    }
    int FlyingIcons() { return h().ActiveCopies(Consts::Obj::FlyingItemImageForUI); }
    bool WaitForExit() {
        return StepUntil([&] { return ExitButton()->activeSelf(); }, 400);
    }
    bool BackOnTheTitle() { return TouchEvent::IsAutopilot() && !Screen()->activeSelf(); }

    /// A normal area run that ends with this many gems and power balls picked up.
    void EndARun(int gems, const std::vector<std::string>& beads) {
        StartArea();
        // An empty field: a grunt's first-play hint would hold the time under the screen.
        EmptyField(h());
        h().StepSeconds(1.0);
        P().showAvoidHintForBegginner = 0;
        // Defence and equipment are cleared so that nothing softens the last hit: 100 damage
        // against 10 hit points ends the run.
        P().defenseType = DefenseType::normal;
        P().usingEquipIDList = {0, 0, 0, 0};
        P().helmStats = P().bracersStats = P().bootsStats = {};
        // The loot is written just before the fatal hit, replacing whatever the second of play
        // collected.
        RealTimeData::SetGemAmountInThisGame(gems);
        RealTimeData::gotBeadIdInThisGame = beads;
        P().hp = 10.0f;
        P().Damaged(Hit(100));
        ASSERT_TRUE(StepUntil([&] { return Screen()->activeSelf(); }, 600)) << "no result screen";
    }
};

// The whole end of a run through the engine's input: the gems count up, the double-reward video
// is watched, closed or missing, the icons fly, and the title's store holds what the screen showed.
TEST_F(ResultScreenTest, TheEndOfARunBanksExactlyWhatTheScreenShowed) {
    enum class Video { Watched, ClosedEarly, None };
    struct Case {
        const char* name;
        Video onGems, onBeads;
        int gemsShown;
        int bead02, advBead01;
    };
    // The run holds 7 gems, two "bead02" and one "advBead01". A watched video doubles just the
    // page it was started from: 14 gems with 2 and 1 balls, or 7 gems with 4 and 2.
    const Case cases[] = {
        {"gem video watched", Video::Watched, Video::None, 14, 2, 1},
        {"gem video closed early", Video::ClosedEarly, Video::None, 7, 2, 1},
        {"power-ball video watched", Video::None, Video::Watched, 7, 4, 2},
        {"no video loads", Video::None, Video::None, 7, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Crt::Put(Consts::File::PlayerGem, 40, false, false);
        // Three capes, because with two the screen drops the run's power balls.
        FileManager::SetInt(Consts::File::CurrentUnlockedCloakNumber, 3);
        // Needed in the row without a video as well, since NoVideo destroys the one being held.
        ASSERT_TRUE(VideoReady());
        // The row's label also selects the missing video, so a change to the text must be made
        // here too.
        const bool noVideo = std::string(c.name) == "no video loads";
        if (noVideo) NoVideo();
        EndARun(7, {"bead02", "advBead01", "bead02"});
        // 40 saved gems plus the run's 7. A doubled page later adds just the extra 7, giving 54
        // and not 61.
        EXPECT_EQ(Crt::Get(Consts::File::PlayerGem), 47) << "banked before the screen";

        // The gem page: 7 icons 0.08 s apart after 1 s, the buttons only after the last.
        h().StepSeconds(1.2);
        EXPECT_FALSE(ExitButton()->activeSelf()) << "no way out while the icons appear";
        ASSERT_TRUE(WaitForExit());
        EXPECT_EQ(ShownIcons(), 7);
        EXPECT_EQ(R().TXT_DoubleReward->text, LanguageData::Txt("GET MORE") + "\n<sprite=3>7");
        EXPECT_EQ(MoreButton()->activeSelf(), !noVideo);

        // Plays one video to the given end and returns once the page offers its exit again. None
        // leaves the page untouched.
        auto watch = [&](Video v) {
            if (v == Video::None) return;
            Tap(MoreButton());
            ASSERT_TRUE(Ads().panel().open) << "the video plays";
            if (v == Video::ClosedEarly) {
                h().input().Tap(Ads().panel().closeButton.center());
                h().StepFrames(3);
            } else {
                // The playing time comes from the platform settings, with a small margin for the
                // reward to be handed over.
                h().StepSeconds(h().world().platform().settings().rewardedVideoSeconds + 0.2);
            }
            ASSERT_FALSE(Ads().panel().open);
            ASSERT_TRUE(WaitForExit());
        };
        watch(c.onGems);
        h().StepSeconds(1.0);
        EXPECT_EQ(ShownIcons(), c.gemsShown);
        // The run's own counter must follow the icons, so a doubling is real and not just drawn.
        EXPECT_EQ(RealTimeData::GemAmountInThisGame(), c.gemsShown);
        if (c.onGems == Video::ClosedEarly) {
            EXPECT_TRUE(MoreButton()->activeSelf()) << "the page keeps its offer";
        }

        Tap(ExitButton());
        // Counted a few frames after the tap, while the gems are still in the air.
        EXPECT_EQ(FlyingIcons(), c.gemsShown) << "every gem flies to the gem widget";
        ASSERT_TRUE(WaitForExit());
        EXPECT_EQ(ShownIcons(), 3) << "the power-ball page";
        // The advanced ball is the second of the three collected, so the badge belongs at index 1
        // and not at index 0.
        EXPECT_TRUE(R().GO_SideMech[1]->activeSelf()) << "the advanced ball wears its badge";
        EXPECT_FALSE(R().GO_SideMech[0]->activeSelf());
        // The offer returns on this page after a video closed early or not started, but not after
        // a watched one or when none loads.
        EXPECT_EQ(MoreButton()->activeSelf(), c.onGems != Video::Watched && !noVideo) << "one video per screen";
        watch(c.onBeads);
        EXPECT_EQ(ShownIcons(), 3 + (c.onBeads == Video::Watched ? 3 : 0));

        // Read before the exit tap, because that tap is what stores the balls.
        const int bead02 = Stored("bead02"), adv = Stored("advBead01");
        Tap(ExitButton());
        EXPECT_FALSE(Screen()->activeSelf());
        EXPECT_EQ(Stored("bead02") - bead02, c.bead02);
        EXPECT_EQ(Stored("advBead01") - adv, c.advBead01);
        ASSERT_TRUE(StepUntil(
            [&] {
                engine::GameObject* popup = GM::instance->GO_PopupNewItemContainer;
                // A popup for a new item may open on the way back; the condition closes it
                // whenever it is polled so that the wait can go on.
                if (popup && popup->activeSelf()) popup->SetActive(false);
                return BackOnTheTitle();
            },
            1500))
            << "never back on the title";
        EXPECT_EQ(Crt::Get(Consts::File::PlayerGem), 40 + c.gemsShown) << "the store holds what the screen showed";
        // Compared a second time on the title: the return must not store the balls again.
        EXPECT_EQ(Stored("bead02") - bead02, c.bead02);
        h().StepSeconds(0.5);
        EXPECT_EQ(FlyingIcons(), 0) << "every flight ended";
    }
}

// The screen on its own, opened as the end of a run opens it.
class ResultScreenPages : public ResultScreenTest {
public:
    // The run's data is set before Show, which builds its first page from it.
    void Open(int gems, std::vector<std::string> beads, int capes, int stage = Consts::Stage::Area) {
        FileManager::SetInt(Consts::File::CurrentUnlockedCloakNumber, capes);
        RealTimeData::kindOfStage = stage;
        RealTimeData::SetGemAmountInThisGame(gems);
        RealTimeData::gotBeadIdInThisGame = std::move(beads);
        Screen()->SetActive(true);
        R().Show();
    }
    void Double() {
        // Calls the reward directly, so no video has to play; the wait lets the added icons
        // finish.
        R().GetDoubleReward();
        ASSERT_TRUE(WaitForExit());
    }
};

// Doubling adds the page's gems but at most 10: 7 becomes 14, 15 becomes 25 and 40 becomes 50.
// Icons have their own limit, so the counter and the store may exceed what is drawn.
TEST_F(ResultScreenPages, PagesDoubleUpToTenAndStoreEveryPowerBall) {
    struct Case {
        const char* name;
        int gems;
        int beads;
        int capes, stage;
        bool doubleGems;
        int gemsAfter;
        bool offerOnGems;
        int beadsStored;
    };
    // The last row has no gems and opens on the ball page, so its two gem columns are not read as
    // an offer or a total.
    const Case cases[] = {
        {"15 gems gain 10", 15, 0, 3, Consts::Stage::Area, true, 25, true, 0},
        {"7 gems double", 7, 2, 3, Consts::Stage::Area, true, 14, true, 2},
        {"battleship: no offer", 7, 2, 3, Consts::Stage::BattleShipAttack, false, 7, false, 2},
        {"two capes drop the run's balls", 5, 4, 2, Consts::Stage::Area, false, 5, true, 0},
        {"40 gems count past the icons", 40, 0, 3, Consts::Stage::Area, true, 50, true, 0},
        {"60 balls are all stored", 0, 60, 3, Consts::Stage::Area, false, 0, false, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        // With a video ready, a missing offer on the battleship stage is due to the stage and not
        // to a failed load.
        ASSERT_TRUE(VideoReady());
        const int before = Stored("bead00");
        Open(c.gems, std::vector<std::string>(static_cast<size_t>(c.beads), "bead00"), c.capes, c.stage);
        ASSERT_TRUE(WaitForExit());
        if (c.gems > 0) {
            EXPECT_EQ(MoreButton()->activeSelf(), c.offerOnGems);
            EXPECT_EQ(R().TXT_DoubleReward->text,
                      LanguageData::Txt("GET MORE") + "\n<sprite=3>" + std::to_string(std::min(c.gems, 10)));
            EXPECT_EQ(ShownIcons(), std::min(c.gems, ResultScreen::kIconCount));
            if (c.doubleGems) Double();
            EXPECT_EQ(RealTimeData::GemAmountInThisGame(), c.gemsAfter);
            R().BTN_Exit();
            h().StepFrames(2);
        }
        // A screen still open here is on the ball page, reached from the gem page or opened
        // directly when there were no gems.
        if (Screen()->activeSelf()) {
            ASSERT_TRUE(WaitForExit());
            R().BTN_Exit();
        }
        EXPECT_FALSE(Screen()->activeSelf());
        // The store caps each kind on its own; 60 basic balls are far below the cap.
        EXPECT_EQ(Stored("bead00") - before, c.beadsStored);
    }
}

TEST_F(ResultScreenPages, ARunWithoutGemsOrBallsShowsAnEmptyPageWithItsExitAlone) {
    // A video is ready, so the hidden offer below follows from the empty page.
    ASSERT_TRUE(VideoReady());
    Open(0, {}, 3);
    ASSERT_TRUE(WaitForExit());
    // Without gems the screen starts at page kind 1, the one for power balls, even though there
    // are none to show.
    EXPECT_EQ(R().kindOfScreen, 1);
    EXPECT_EQ(ShownIcons(), 0);
    EXPECT_FALSE(MoreButton()->activeSelf());
    R().BTN_Exit();
    EXPECT_FALSE(Screen()->activeSelf());
}

TEST_F(ResultScreenPages, TheBackgroundFadesToJustUnderHalfInASecond) {
    Open(3, {}, 3);
    EXPECT_EQ(R().IMG_Background->color.a, 0.0f);
    h().StepSeconds(0.5);
    // Half the time gives half the way: about 0.25 after 0.5 s, on a fade that ends just below
    // 0.5.
    EXPECT_NEAR(R().IMG_Background->color.a, 0.25f, 0.03f);
    // Runs past the end of the fade, so the two bounds also show that the alpha stops there.
    h().StepSeconds(1.0);
    EXPECT_LT(R().IMG_Background->color.a, 0.5f);
    EXPECT_GT(R().IMG_Background->color.a, 0.48f);
}

}  // namespace
