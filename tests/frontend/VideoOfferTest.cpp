/*
 * Runs the rewarded-video offers against a scripted ad platform and checks what each ending of the
 * video grants. A case sets its outcome with Prepare(), starts the offer, lets Play() finish or
 * close the video, and then steps time for the game to react. Prepare() needs a loaded video to
 * take away, so readiness is awaited before it. Cooldowns are measured on the fixture's clock,
 * which a test moves by changing one field. The last test leaves the offers aside and follows the
 * wait for a network up to a loaded video.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Crt.hpp"
#include "core/DeadScreenForHiddenBoss.hpp"
#include "core/Generator.hpp"
#include "core/HiddenLevelController.hpp"
#include "core/Pool.hpp"
#include "core/RealTimeData.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/ShowGotRewardItems.hpp"
#include "frontend/TimeCount.hpp"
#include "frontend/TimeReward.hpp"
#include "root/GameWorld.hpp"
#include "services/AdMobCtrl.hpp"
#include "services/TimeServer.hpp"
#include "tests/support/PlayerFixture.hpp"

namespace {

using engine::Outcome;
using engine::PlatformCall;

// Earned and ClosedEarly both open the ad panel and differ in how it closes. The other two leave
// no video to open.
enum class Video { Earned, ClosedEarly, FailedToLoad, NoNetwork };

class VideoOfferTest : public PlayerFixture {
public:
    // The clock lambda reads this field at every call, so adding to it moves game time without
    // stepping frames.
    int now = 500000;

    void SetUp() override {
        PlayerFixture::SetUp();
        TimeServer::clock = [this] { return now; };
        ASSERT_TRUE(VideoReady());
    }
    engine::Platform& Platform() { return h().world().platform(); }
    TimeReward& T() { return *TimeReward::instance; }
    CanvasList& Hub() { return *CanvasList::instance; }
    bool VideoReady() {
        return StepUntil([] { return AdMobCtrl::instance->CanshowRewardedAd(); }, 200);
    }
    // The null check comes first and guards the message too. A failed assertion leaves just this
    // helper, and the calling test runs on with the failure recorded.
    void Tap(engine::GameObject* go) {
        ASSERT_TRUE(go && go->activeInHierarchy()) << (go ? go->name() : "null");
        h().input().Tap(go->GetComponent<engine::ui::RectTransform>()->worldCenter());
        h().StepFrames(3);
    }
    /// Makes the video of the case unavailable, or plays it to its end or its close button.
    void Prepare(Video v) {
        // Loads are made to fail before the ready ad is destroyed, so a reload prompted by its
        // loss cannot succeed. Earned and ClosedEarly keep the video that is already loaded.
        if (v == Video::FailedToLoad || v == Video::NoNetwork) {
            Platform().script().SetDefault(PlatformCall::LoadRewardedAd, Outcome::Fail, engine::Delay::Frames(1));
            if (v == Video::NoNetwork) Platform().device().SetReachabilityOverride(engine::Reachability::NotReachable);
            Platform().ads().Destroy(AdMobCtrl::instance->rewardedAd);
            h().StepFrames(3);
        }
    }
    void Play(Video v) {
        if (v == Video::FailedToLoad || v == Video::NoNetwork) {
            EXPECT_FALSE(Platform().ads().panel().open) << "no video to play";
            return;
        }
        ASSERT_TRUE(Platform().ads().panel().open);
        if (v == Video::ClosedEarly) {
            h().input().Tap(Platform().ads().panel().closeButton.center());
            h().StepFrames(3);
        } else {
            // The extra 0.2 s carries the video past its end, and the panel is then expected to
            // have closed without a tap.
            h().StepSeconds(Platform().settings().rewardedVideoSeconds + 0.2);
        }
        ASSERT_FALSE(Platform().ads().panel().open);
    }
    static const char* Name(Video v) {
        // With no default label, a compiler can warn when a new Video value has no name here. The
        // final return covers values outside the enum.
        switch (v) {
            case Video::Earned: return "earned";
            case Video::ClosedEarly: return "closed early";
            case Video::FailedToLoad: return "failed to load";
            case Video::NoNetwork: return "no network";
        }
        return "";
    }
};

constexpr Video kAll[] = {Video::Earned, Video::ClosedEarly, Video::FailedToLoad, Video::NoNetwork};

// The five-gem (equipment screen) and power-ball (upgrade screen) offers, started as those
// screens' buttons start them.
TEST_F(VideoOfferTest, TheFiveGemAndPowerBallOffersGrantOnlyAnEarnedVideoThenWaitNinetySeconds) {
    struct Case {
        int kind;
        const char* stored;
        int amount;
    };
    // Offer kind 0 pays five into the gem count and kind 3 pays five into bead00.
    const Case offers[] = {{0, Consts::File::PlayerGem, 5}, {3, "bead00", 5}};
    for (const Case& o : offers) {
        for (Video v : kAll) {
            SCOPED_TRACE(std::to_string(o.kind) + " " + Name(v));
            Boot();
            // The clock is installed again after each Boot(), so the cooldown checks below keep
            // reading this test's time.
            TimeServer::clock = [this] { return now; };
            FileManager::SetInt(Consts::File::CurrentUnlockedCloakNumber, 3);
            ASSERT_TRUE(VideoReady());
            Prepare(v);
            // Both values are read after Prepare() and right before the offer starts, so the
            // differences below come from this one video.
            const int before = Crt::Get(o.stored);
            const int cooldown = FileManager::GetInt("rewardAdCoolTime");
            T().TouchedRewardedAdBtn(o.kind);
            Play(v);
            h().StepSeconds(3.0);  // the reveal's animation pays and closes
            const bool earned = v == Video::Earned;
            EXPECT_EQ(Crt::Get(o.stored) - before, earned ? o.amount : 0);
            EXPECT_FALSE(ShowGotRewardItems::instance->GO_Container->activeSelf());
            // The stored value is the moment the cooldown ends: an earned video at 500000 stores
            // 500090. The other endings must leave the old value untouched, so a failed video
            // costs the player no waiting time.
            EXPECT_EQ(FileManager::GetInt("rewardAdCoolTime"), earned ? now + 90 : cooldown);
            if (!earned) continue;
            // A video has to be ready again here; otherwise the buttons could be hidden for want
            // of one, and the checks would say nothing about the cooldown.
            ASSERT_TRUE(VideoReady()) << "the next video loads when one closes";
            T().ShowBTN_PlayVideoRewardAdForEquip(true);
            T().ShowBTN_PlayVideoRewardAdForUpgrade(true);
            EXPECT_FALSE(Hub().GO_PlayVideoRewardAdForEquip->activeSelf()) << "within the 90 s";
            EXPECT_FALSE(Hub().GO_PlayVideoRewardAdForUpgrade->activeSelf());
            // One second past the stored end, 500091 against 500090. The field keeps its value
            // across Boot(), so the power-ball offer is earned at 500091 and stores 500181.
            now += 91;
            T().ShowBTN_PlayVideoRewardAdForEquip(true);
            T().ShowBTN_PlayVideoRewardAdForUpgrade(true);
            EXPECT_TRUE(Hub().GO_PlayVideoRewardAdForEquip->activeSelf());
            EXPECT_TRUE(Hub().GO_PlayVideoRewardAdForUpgrade->activeSelf());
            // Passing false hides the button even though the cooldown is over and it was just
            // shown.
            T().ShowBTN_PlayVideoRewardAdForEquip(false);
            EXPECT_FALSE(Hub().GO_PlayVideoRewardAdForEquip->activeSelf());
        }
    }
}

// The revive offer of a hidden stage's dead screen, tapped through the engine's input.
TEST_F(VideoOfferTest, TheReviveOfferBringsThePlayerBackOrReturnsToTheDeadScreen) {
    for (Video v : {Video::Earned, Video::ClosedEarly, Video::FailedToLoad}) {
        SCOPED_TRACE(Name(v));
        Boot();
        FileManager::SetInt(Consts::File::FirstPlay, 3);
        ASSERT_TRUE(VideoReady());
        GM::instance->GoToTheHiddenBossStage(100);
        h().StepSeconds(3.0);
        P().showAvoidHintForBegginner = 0;
        // Equipment and its stats are cleared so that they do not soften the blow: a hit of 100
        // against 10 health has to bring up the dead screen.
        P().usingEquipIDList = {0, 0, 0, 0};
        P().helmStats = P().bracersStats = P().bootsStats = {};
        P().hp = 10.0f;
        P().Damaged(Hit(100));
        engine::GameObject* dead = Hub().GO_DeadScreenForHiddenBoss;
        engine::GameObject* offer = Hub().GO_PlayVideoRewardAdForResurrection;
        ASSERT_TRUE(StepUntil([&] { return dead->activeSelf(); }, 600)) << "no dead screen";
        ASSERT_TRUE(offer->activeInHierarchy()) << "a video is ready: the revive is offered";
        Pool* pool = Generator::instance->pool;
        ASSERT_NE(pool->TF_EquipContainerOnFloor, nullptr);
        // A bare object under the floor container stands in for dropped equipment. After a revive
        // it must be inactive.
        engine::GameObject* loose = h().scene().CreateGameObject("LooseShield", pool->TF_EquipContainerOnFloor);
        // The video was gone by the time of the tap.
        if (v == Video::FailedToLoad) Prepare(v);
        Tap(offer);
        Play(v);
        if (v == Video::Earned) {
            TimeCount& count = *TimeCount::instance;
            ASSERT_TRUE(StepUntil([&] { return count.GO_Container->activeSelf(); }, 20));
            EXPECT_TRUE(count.GO_BGForCountdown->activeSelf()) << "the revive countdown has its background";
            EXPECT_EQ(count.TXT_Countdown->text, "3");
            h().StepSeconds(1.0);
            EXPECT_EQ(count.TXT_Countdown->text, "2");
            // The countdown must run out and close before the player's health, height and pause
            // button are checked.
            ASSERT_TRUE(StepUntil([&] { return !count.GO_Container->activeSelf(); }, 200));
            EXPECT_GT(P().hp, 0.0f) << "back in the fight";
            EXPECT_NEAR(Pos().y, 14.0f, 1.0f);
            EXPECT_TRUE(GM::instance->GO_BTN_Pause->activeSelf());
            EXPECT_FALSE(dead->activeSelf());
            EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::HiddenBoss);
            EXPECT_FALSE(loose->activeSelf()) << "the revive clears the equipment lying on the floor";
            continue;
        }
        // Not revived: back on the dead screen, whose wait ends the run as before.
        ASSERT_TRUE(StepUntil([&] { return dead->activeSelf(); }, 10)) << "the dead screen comes back";
        // After an early close another video can load, so the offer is awaited again. In the
        // failed case loads keep failing, so its return is not expected.
        if (v == Video::ClosedEarly) {
            ASSERT_TRUE(StepUntil([&] { return offer->activeInHierarchy(); }, 300)) << "with its offer";
        }
        EXPECT_EQ(RealTimeData::kindOfStage, Consts::Stage::HiddenBoss);
        Hub().SCRT_DeadScreenForHiddenBoss->BTN_Exit();
        // Leaving takes a while, so both signs are awaited together: the stage kind is Area again
        // and the autopilot is playing.
        ASSERT_TRUE(StepUntil(
            [&] { return RealTimeData::kindOfStage == Consts::Stage::Area && TouchEvent::IsAutopilot(); }, 1500))
            << "the run ends on the title demo";
    }
}

// An offline start waits for the network, then runs the consent flow and loads a video.
TEST_F(VideoOfferTest, TheNetworkWaitLoadsAVideoOnceOnline) {
    Prepare(Video::NoNetwork);
    TimeServer::SetTime();  // offline: no clock reference either
    AdMobCtrl::instance->CheckLoadedAllAds();
    h().StepFrames(5);
    EXPECT_FALSE(AdMobCtrl::instance->CanshowRewardedAd()) << "offline: nothing loads";
    // Loading would succeed from here on while the device is still offline, so the missing video
    // below can be put down to the network alone.
    Platform().script().SetDefault(PlatformCall::LoadRewardedAd, Outcome::Succeed, engine::Delay::Frames(1));
    AdMobCtrl::instance->CheckingNetwork();
    // The handle of the first wait is kept to show that a second call leaves it running and does
    // not replace it.
    engine::Coroutine first = AdMobCtrl::instance->CO_CheckingNetwork;
    AdMobCtrl::instance->CheckingNetwork();
    EXPECT_TRUE(first.IsRunning());
    h().StepSeconds(5.0);
    EXPECT_FALSE(AdMobCtrl::instance->CanshowRewardedAd());
    EXPECT_FALSE(TimeServer::isServerTimeON());
    // Nothing is called after this, so the wait already in progress has to notice the connection,
    // finish the consent flow, set the clock and load the video.
    Platform().device().SetReachabilityOverride(engine::Reachability::ViaLocalNetwork);
    ASSERT_TRUE(StepUntil([] { return AdMobCtrl::instance->CanshowRewardedAd(); }, 300));
    EXPECT_TRUE(RealTimeData::isGDPRDone);
    EXPECT_TRUE(TimeServer::isServerTimeON()) << "the clock's reference is taken again";
    EXPECT_FALSE(AdMobCtrl::instance->CO_CheckingNetwork.IsRunning());
}

}  // namespace
