/*
 * Runs the whole game in a test harness and checks what GM and the screens around it do for a
 * player: icons flying from gained gems, damage numbers, and the death screen of a hidden stage.
 * The fixture first steps frames until start-up is done, because the pool that supplies icons and
 * numbers exists only after that. Tests then call GM directly, step real or physics time, and read
 * results back from the pooled copies, mainly through their start counters. Game services are
 * reached through static instances, so tests set the counters and switches they depend on before
 * acting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/DeadScreenForHiddenBoss.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/PoolStandIn.hpp"
#include "core/RealTimeData.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/routine/Waits.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/CanvasList.hpp"
#include "frontend/DamageText.hpp"
#include "frontend/FlyingItemImageForUI.hpp"
#include "frontend/TimeReward.hpp"
#include "root/GameWorld.hpp"
#include "services/AdMobCtrl.hpp"
#include "tests/support/GameHarness.hpp"

using engine::Vec2;

namespace {

// Both constants are used as indices into the pool's Prefabs and allPrefabs tables, hence the
// casts to size_t wherever a table is read.
constexpr int kIcon = Consts::Obj::FlyingItemImageForUI;
constexpr int kNumber = Consts::Obj::DamageText;

// Never returns, so a coroutine handle started from it stays running for as long as a test needs
// it.
engine::Routine Forever() {
    for (;;) co_await engine::NextFrame();
}

// Each test gets its own fixture object and with it a new harness, so copies started by one test
// do not add to the counts of another.
class GMServices : public ::testing::Test {
public:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests can use gm and pool
    // without checking them again. The loop is capped at 200 frames, so a start-up that hangs
    // fails instead of blocking the run.
    void SetUp() override {
        gm = GM::instance;
        ASSERT_NE(gm, nullptr);
        pool = Generator::instance->pool;
        // The start-up builds the pool and reaches its first reset.
        for (int i = 0; i < 200 && !gm->isStartupDone; ++i) h.StepFrames(1);
        ASSERT_TRUE(gm->isStartupDone);
        // The helpers index allPrefabs with kIcon unchecked, so the table has to reach at least
        // that far.
        ASSERT_GT(pool->allPrefabs.size(), static_cast<size_t>(kIcon));
    }
    std::vector<PoolStandIn*> Active(int kind) {
        std::vector<PoolStandIn*> out;
        for (int c = 0; c < pool->Prefabs[static_cast<size_t>(kind)].amount; ++c) {
            engine::GameObject* go = pool->allPrefabs[static_cast<size_t>(kind)][static_cast<size_t>(c)];
            if (go && go->activeSelf()) out.push_back(go->GetComponentInChildren<PoolStandIn>(true));
        }
        return out;
    }
    // Adds up the starts of every copy, active or not. A copy that has flown, gone back and been
    // taken again counts each time, so the sum can exceed the number of copies. Icons keep their
    // counter in their own component, other kinds in the PoolStandIn, which may sit on an inactive
    // child.
    int Starts(int kind) {
        int n = 0;
        for (int c = 0; c < pool->Prefabs[static_cast<size_t>(kind)].amount; ++c) {
            engine::GameObject* go = pool->allPrefabs[static_cast<size_t>(kind)][static_cast<size_t>(c)];
            // A slot of the table may be empty; it adds nothing to the sum.
            if (!go) continue;
            if (kind == kIcon)
                n += go->GetComponent<FlyingItemImageForUI>()->initCount;
            else
                n += go->GetComponentInChildren<PoolStandIn>(true)->initCount;
        }
        return n;
    }
    // The video the start-up loads ahead.
    bool VideoReady() {
        // Gives the load up to 200 frames and then reports the state again, so callers can assert
        // on it instead of waiting without end.
        for (int i = 0; i < 200 && !AdMobCtrl::instance->CanshowRewardedAd(); ++i) h.StepFrames(1);
        return AdMobCtrl::instance->CanshowRewardedAd();
    }
    // Lists only the copies in flight, in pool order, which need not be the order they were
    // started in.
    std::vector<FlyingItemImageForUI*> Icons() {
        std::vector<FlyingItemImageForUI*> out;
        for (int c = 0; c < pool->Prefabs[static_cast<size_t>(kIcon)].amount; ++c) {
            engine::GameObject* go = pool->allPrefabs[static_cast<size_t>(kIcon)][static_cast<size_t>(c)];
            if (go && go->activeSelf()) out.push_back(go->GetComponent<FlyingItemImageForUI>());
        }
        return out;
    }

    GameHarness h;
    // Borrowed from the world inside the harness; the fixture does not delete them.
    GM* gm = nullptr;
    Pool* pool = nullptr;
};

// Rows come in pairs around each boundary, where both the divisor and the step change. Division
// rounds down: 150 gems give 150 / 3 = 50 icons, while 151 give 151 / 6 = 25. Zero and negative
// amounts give no icons but still a valid step.
TEST(FlyingIconPlan, ThinningBoundaries) {
    struct Case {
        int amount, icons;
        float step;
    };
    const Case cases[] = {{0, 0, 0.05f},       {-5, 0, 0.05f},     {1, 1, 0.05f},       {30, 30, 0.05f},
                          {31, 10, 0.03f},     {150, 50, 0.03f},   {151, 25, 0.025f},   {450, 75, 0.025f},
                          {451, 56, 0.02f},    {1000, 125, 0.02f}, {1001, 111, 0.017f}, {1500, 166, 0.017f},
                          {1501, 150, 0.015f}, {2000, 200, 0.015f}};
    for (const Case& c : cases) {
        GM::FlyingIconPlan p = GM::PlanFlyingIcons(c.amount);
        EXPECT_EQ(p.icons, c.icons) << c.amount;
        EXPECT_FLOAT_EQ(p.step, c.step) << c.amount;
    }
}

TEST_F(GMServices, FlyingIconsArePacedInRealTimeAndCarryTheirData) {
    std::vector<Vec2> from;
    std::vector<int> images;
    // Every start point has its own x, and the images cycle through 0 to 3, so an icon that took
    // another entry's data would show it.
    for (int i = 0; i < 20; ++i) {
        from.push_back({static_cast<float>(i), 1});
        images.push_back(i % 4);
    }
    engine::GameObject* effect = CanvasList::instance->GO_AT_SpawningEffect;
    // Twenty is under the thinning limit of 30, so there is one icon per gem, 0.05 s apart. The
    // final 1 asks for pacing; with 0 there, as in the next tests, all icons start inside the
    // call.
    gm->FlyingItemImageForUI(0, 20, from, {7, 8}, images, 15, 0, 1);
    EXPECT_TRUE(effect->activeSelf());
    ASSERT_EQ(Starts(kIcon), 1) << "the first at once";
    const std::vector<float> expected{0, 0, 15, 7, 8, 0, 1};
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_EQ(Icons()[0]->startPos, (Vec2{0, 1}));
    EXPECT_EQ(Icons()[0]->spawnData, expected);
    h.StepSeconds(0.5);
    EXPECT_EQ(Starts(kIcon), 11) << "due at 0, 0.05, ... 0.5 s";
    // At 0.96 s the twentieth icon, due at 19 * 0.05 = 0.95 s, has just started.
    h.StepSeconds(0.46);
    EXPECT_EQ(Starts(kIcon), 20);
    EXPECT_TRUE(effect->activeSelf());
    // The effect outlasts the last icon by one step: 20 * 0.05 = 1.0 s, so it is still on at 0.96
    // s and off at 1.02 s.
    h.StepSeconds(0.06);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(GMServices, FlyingIconsNeverReadPastTheCallersLists) {
    std::vector<Vec2> from(10, Vec2{0, 0});
    std::vector<int> images(3, 1);
    // The shortest list sets the limit: 33 icons wanted, 10 positions, 3 images, so 3 start.
    gm->FlyingItemImageForUI(0, 100, from, {0, 0}, images, 10, 1, 0);  // asks for 33
    EXPECT_EQ(Starts(kIcon), 3);
    // With no positions nothing starts, and the count stays at the 3 from the call before.
    gm->FlyingItemImageForUI(0, 100, {}, {0, 0}, images, 10, 1, 0);
    EXPECT_EQ(Starts(kIcon), 3);
}

TEST_F(GMServices, FlyingIconsBeyondThePoolAreMissingQuietly) {
    std::vector<Vec2> from(200, Vec2{0, 0});
    std::vector<int> images(200, 0);
    gm->FlyingItemImageForUI(0, 2000, from, {0, 0}, images, 10, 1, 0);  // 200 at once, 50 copies
    EXPECT_EQ(Starts(kIcon), pool->Prefabs[kIcon].amount);
    // No frame has run since the call, so no copy has landed and the whole pool is in flight.
    EXPECT_EQ(static_cast<int>(Icons().size()), pool->Prefabs[kIcon].amount);
}

TEST_F(GMServices, TwoThousandGemsFlyTwoHundredIconsAFifteenthOfASecondApart) {
    std::vector<Vec2> from(200, Vec2{0, 0});
    std::vector<int> images(200, 0);
    gm->FlyingItemImageForUI(0, 2000, from, {0, 0}, images, 10, 1, 1);
    h.StepSeconds(0.3);
    // The step for 2000 gems is 0.015 s, so 0.3 s holds 20 steps plus the icon started at once.
    EXPECT_EQ(Starts(kIcon), 21) << "due at 0, 0.015, ... 0.3 s";
    // A flight lasts 0.4 s: copies come back long before the 50 are in flight, so every icon
    // due so far has started.
    h.StepSeconds(0.7);
    // After 1.0 s, 66 whole steps have passed, plus the first icon. With 0.4 s per flight about 27
    // copies are in the air, well below the pool's 50.
    EXPECT_EQ(Starts(kIcon), 67) << "due at 0, 0.015, ... 0.99 s";
    EXPECT_TRUE(CanvasList::instance->GO_AT_SpawningEffect->activeSelf());
    h.StepSeconds(2.0);
    EXPECT_FALSE(CanvasList::instance->GO_AT_SpawningEffect->activeSelf()) << "200 steps of 0.015 s";
    EXPECT_GT(Starts(kIcon), 50);
}

TEST_F(GMServices, DamageNumbersUnlessSwitchedOffOrInTheDemo) {
    // Start-up leaves the demo running, and numbers are withheld during it, so it has to stop
    // before the first spawn can show anything.
    TouchEvent::instance->StopCoroutine(TouchEvent::instance->CO_PlayerAI);  // the title demo
    gm->SpawnDamageText({3, 4}, 120, 1, 0);
    ASSERT_EQ(h.ActiveCopies(kNumber), 1);
    const DamageText* shown = nullptr;
    // The list may hold null entries and inactive copies; exactly one is active here, so the scan
    // finds the number just spawned.
    for (const DamageText* d : AllObjectsInfo::SCRT_DamageTextList) {
        if (d && d->gameObject()->activeSelf()) shown = d;
    }
    ASSERT_NE(shown, nullptr);
    // Drops the leading minus sign before parsing. For a hit of 120 the accepted range is 1 to 5
    // above twice that value.
    const int n = std::stoi(shown->tm->text.substr(1));
    EXPECT_EQ(shown->tm->text[0], '-');
    EXPECT_GE(n, 241);
    EXPECT_LE(n, 245);
    EXPECT_EQ(shown->tm->color, DamageText::GetColor(1));
    FileManager::SetInt("noDamageText", 1);
    gm->SpawnDamageText({3, 4}, 5, 0, 0);
    EXPECT_EQ(h.ActiveCopies(kNumber), 1);
    // Numbers are allowed again, so the refusal that follows can only come from the running demo
    // coroutine.
    FileManager::SetInt("noDamageText", 0);
    TouchEvent::instance->CO_PlayerAI = TouchEvent::instance->StartCoroutine(Forever());
    gm->SpawnDamageText({3, 4}, 5, 0, 0);
    EXPECT_EQ(h.ActiveCopies(kNumber), 1);
}

TEST_F(GMServices, HiddenStageDeathScreenOffersTwoRevivesThenEndsTheBattle) {
    DeadScreenForHiddenBoss* screen = CanvasList::instance->SCRT_DeadScreenForHiddenBoss;
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(VideoReady());
    RealTimeData::playerResurrectionCount = 0;
    // Start-up has already loaded a video, so the counter is cleared to see just the requests made
    // by the screen.
    AdMobCtrl::instance->preloadRequests = 0;
    for (int death = 1; death <= 3; ++death) {
        SCOPED_TRACE(death);
        screen->Show();
        EXPECT_TRUE(screen->gameObject()->activeSelf());
        // The first two deaths offer a revive and raise the count to 1 and 2. The third finds the
        // count at 2, leaves it there, moves the text to the centre and asks for a new video.
        const bool offer = death <= 2;
        EXPECT_EQ(screen->TXT_DoYouWantToContinue->text, offer ? "Do you want to continue?" : "The battle is over");
        EXPECT_EQ(screen->TF_TXT_DoYouWantToContinue->anchoredPosition(), (Vec2{0, offer ? 100.0f : 0.0f}));
        EXPECT_EQ(TimeReward::instance->resurrectionButtonShown, offer);
        EXPECT_EQ(RealTimeData::playerResurrectionCount, offer ? death : 2);
        EXPECT_EQ(AdMobCtrl::instance->preloadRequests, offer ? 0 : 1);
        // Closing the screen each time makes the next Show begin from a hidden screen, as a new
        // death would.
        screen->BTN_Exit();
        EXPECT_FALSE(screen->gameObject()->activeSelf());
    }
}

TEST_F(GMServices, NoVideoNoOffer) {
    DeadScreenForHiddenBoss* screen = CanvasList::instance->SCRT_DeadScreenForHiddenBoss;
    ASSERT_TRUE(VideoReady());
    // Takes the loaded video away behind the controller's back, so Show must ask whether one is
    // available instead of relying on the earlier answer. The revive count must not rise without
    // an offer.
    h.world().platform().ads().Destroy(AdMobCtrl::instance->rewardedAd);
    screen->Show();
    EXPECT_EQ(screen->TXT_DoYouWantToContinue->text, "The battle is over");
    EXPECT_EQ(RealTimeData::playerResurrectionCount, 0);
    EXPECT_FALSE(TimeReward::instance->resurrectionButtonShown);
}

TEST_F(GMServices, DeathScreenBackdropFadesInOverASecond) {
    DeadScreenForHiddenBoss* screen = CanvasList::instance->SCRT_DeadScreenForHiddenBoss;
    // A leftover alpha from an earlier showing; Show has to reset it or the fade would begin near
    // full.
    screen->IMG_Background->color.a = 0.9f;
    screen->Show();
    EXPECT_EQ(screen->IMG_Background->color.a, 0.0f);
    // Steps are 0.02 s, so 50 of them make one second. Alpha is still short of 0.5 after 49, and
    // close to it after 51; the tolerance of 0.011 allows for about one step's change.
    ASSERT_TRUE(h.StepPhysics(49));
    EXPECT_LT(screen->IMG_Background->color.a, 0.5f);
    ASSERT_TRUE(h.StepPhysics(2));
    EXPECT_NEAR(screen->IMG_Background->color.a, 0.5f, 0.011f);
    ASSERT_TRUE(h.StepPhysics(20));
    EXPECT_NEAR(screen->IMG_Background->color.a, 0.5f, 0.011f) << "stops once there";
}

}  // namespace
