/*
 * Checks who decides the speed of the game when slow motion, the pause menu and the how-to panel
 * overlap. A slow motion sets a scale for a span of real time, while a hold forces the scale to 0
 * without forgetting the scale underneath, which returns when the last hold is released. The
 * physics step follows the scale that was asked for, not the forced stop. The fixture works in an
 * empty scene and creates just the objects GM touches when it pauses. One last test covers the
 * danger zone, which waits and then fades on physics steps.
 */
#include <gtest/gtest.h>

#include "characters/Player.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/RealTimeData.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "tests/support/GameHarness.hpp"

using engine::Time;

namespace {

class GMTime : public ::testing::Test {
public:
    // GM and Audio are added only if the harness has not made them. The pause button starts
    // active, the other two inactive, and the stage is Area; PauseGame refuses without an active
    // pause button or in the battleship stage, so the tests depend on this start state.
    void SetUp() override {
        if (!GM::instance) h.scene().CreateGameObject("GM")->AddComponent<GM>();
        gm = GM::instance;
        if (!Audio::instance) h.scene().CreateGameObject("Audio")->AddComponent<Audio>();
        gm->GO_BTN_Pause = h.scene().CreateGameObject("BTN_Pause");
        gm->GO_BTN_Resume = h.scene().CreateGameObject("BTN_Resume", nullptr, false);
        gm->GO_BTN_ReturnToTheTitle = h.scene().CreateGameObject("BTN_Return", nullptr, false);
        player = h.scene().CreateGameObject("Player")->AddComponent<Player>();
        RealTimeData::kindOfStage = Consts::Stage::Area;
    }

    // Real seconds, in 0.02 s frames.
    void Run(double seconds) { h.StepSeconds(seconds); }
    // Needs both signs, because neither is enough alone: a long slow motion also begins at scale
    // 0, without any menu.
    bool Paused() const { return gm->GO_BTN_Resume->activeSelf() && Time::timeScale == 0.0f; }

    GameHarness h{1, GameHarness::SceneKind::Empty};
    GM* gm = nullptr;
    Player* player = nullptr;
};

TEST_F(GMTime, SlowMotionSetsTheScaleAndStepThenRestoresThem) {
    gm->SlowMotion(0.1f, 0.5f, true);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    // The step shrinks with the scale, 0.02 * 0.1 = 0.002, so physics still runs about 50 times
    // per real second and slowed movement stays smooth.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.002f);
    EXPECT_FLOAT_EQ(RealTimeData::currentSlowMotionDuration, 0.5f);
    // Stops one frame short of the 0.5 s, then goes one frame past it, to pin the end down.
    Run(0.48);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    Run(0.04);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
    EXPECT_EQ(RealTimeData::currentSlowMotionDuration, 0.0f);
}

TEST_F(GMTime, OnlyAStrictlyLongerRequestReplacesTheRunningOne) {
    gm->SlowMotion(0.02f, 1.0f, true);
    Run(0.3);
    gm->SlowMotion(0.5f, 0.3f, true);  // shorter: ignored
    // Only 0.7 s of the first request is left, yet an equal 1.0 s is ignored: requests are
    // compared with the full length accepted, not with the rest of it.
    gm->SlowMotion(0.5f, 1.0f, true);  // equal: ignored
    EXPECT_FLOAT_EQ(Time::timeScale, 0.02f);
    EXPECT_FLOAT_EQ(RealTimeData::currentSlowMotionDuration, 1.0f);
    gm->SlowMotion(0.1f, 1.5f, true);  // longer: a fresh 1.5 s at its own scale
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    // The first request would have ended 0.7 s into this stretch. If its timer were still alive,
    // it would set the scale back to 1 here.
    Run(1.0);  // the first one's end passes unnoticed
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    Run(0.52);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// The 3 s request gets a full stop of 0.2 s in front, so it ends after 3.2 s in all. The requests
// of 1.0 s and 1.5 s in the test above go to their scale directly.
TEST_F(GMTime, LongSlowMotionStartsWithAFrozenFifthOfASecond) {
    gm->SlowMotion(0.02f, 3.0f, true);
    EXPECT_EQ(Time::timeScale, 0.0f);
    Run(0.18);
    EXPECT_EQ(Time::timeScale, 0.0f);
    Run(0.04);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.02f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.0004f);
    // Now at 0.22 + 2.96 = 3.18 s, just before the end; the next run passes 3.2 s.
    Run(2.96);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.02f) << "the slowed part lasts the full 3 s";
    Run(0.06);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(GMTime, OffScreenHitsGetHalfTheDuration) {
    // The last argument says whether the hit is on screen; false halves 0.4 s to 0.2 s, and the
    // stored duration is the halved one.
    gm->SlowMotion(0.02f, 0.4f, false);
    EXPECT_FLOAT_EQ(RealTimeData::currentSlowMotionDuration, 0.2f);
    Run(0.22);
    EXPECT_EQ(Time::timeScale, 1.0f);
    // Durations of zero or less are dropped, so the scale never leaves 1.
    gm->SlowMotion(0.02f, 0.0f, true);
    gm->SlowMotion(0.02f, -1.0f, true);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(GMTime, RemoveSlowMotionEndsItAtOnce) {
    gm->SlowMotion(0.02f, 3.0f, true);
    Run(0.5);
    gm->RemoveSlowMotion();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
    EXPECT_EQ(RealTimeData::currentSlowMotionDuration, 0.0f);
    EXPECT_FALSE(gm->CO_SlowMotion.IsRunning());
    // Accepted only because the stored duration went back to 0. Had the 3 s stayed there, this
    // request of 0.1 s would count as shorter and be ignored.
    gm->SlowMotion(0.5f, 0.1f, true);  // accepted again
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
}

TEST_F(GMTime, PauseFreezesTimeAndTheResumeRestoresIt) {
    FileManager::SetString("masterSwitch", "on");
    // Below the 0.05 that a pause makes the minimum, so it is raised; a longer value is kept, as
    // the next test shows.
    player->freezingTime = 0.01f;
    player->motionCommander = Consts::motionCommander::DoJustMove;
    // Kept to show that pausing sets only the scale to 0. A step scaled by 0 would be 0 as well.
    float step = Time::fixedDeltaTime;
    gm->PauseGame();
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(gm->GO_BTN_Pause->activeSelf());
    EXPECT_TRUE(gm->GO_BTN_ReturnToTheTitle->activeSelf());
    EXPECT_FLOAT_EQ(Audio::instance->GetMixerVolume("MasterVol"), -80.0f);
    EXPECT_EQ(player->motionCommander, Consts::motionCommander::DoNothing);
    EXPECT_FLOAT_EQ(player->freezingTime, 0.05f);
    EXPECT_EQ(Time::fixedDeltaTime, step) << "the pause leaves the step alone";
    EXPECT_FALSE(h.StepPhysics(1)) << "no physics while paused";

    gm->ResumeGame();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(gm->GO_BTN_Pause->activeSelf());
    EXPECT_FALSE(gm->GO_BTN_Resume->activeSelf());
    EXPECT_FALSE(gm->GO_BTN_ReturnToTheTitle->activeSelf());
    EXPECT_EQ(Audio::instance->GetMixerVolume("MasterVol"), 0.0f);
    EXPECT_EQ(FileManager::GetString("MasterVol"), "on");
}

TEST_F(GMTime, PauseKeepsALongerFreezingTime) {
    player->freezingTime = 0.4f;
    gm->PauseGame();
    EXPECT_FLOAT_EQ(player->freezingTime, 0.4f);
}

// Each case breaks just one condition and keeps the others good. The battleship row therefore has
// an active pause button, although that mode normally hides it.
TEST_F(GMTime, PauseIsRefusedWhereTheGameCannotPause) {
    struct Case {
        const char* name;
        bool button;
        int stage;
        bool frozen;
    };
    const Case cases[] = {
        {"battleship mode", true, Consts::Stage::BattleShipAttack, false},
        {"no pause button", false, Consts::Stage::Area, false},
        {"time scale 0", true, Consts::Stage::Area, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->GO_BTN_Pause->SetActive(c.button);
        RealTimeData::kindOfStage = c.stage;
        // Written straight to the engine, without a hold, so GM meets a stopped game that it did
        // not stop itself.
        Time::timeScale = c.frozen ? 0.0f : 1.0f;
        gm->PauseGame();
        // A refused pause must not be remembered and take effect some frames later, as one asked
        // for during slow motion does.
        h.StepFrames(3);
        EXPECT_FALSE(gm->GO_BTN_Resume->activeSelf());
        EXPECT_EQ(gm->GO_BTN_Pause->activeSelf(), c.button);
        EXPECT_EQ(Time::timeScale, c.frozen ? 0.0f : 1.0f);
        EXPECT_FALSE(gm->IsPausedByMenu());
    }
}

TEST_F(GMTime, PauseDuringSlowMotionWaitsForItsEnd) {
    gm->SlowMotion(0.02f, 0.5f, true);
    gm->PauseGame();
    // The button goes at once to show that the request was taken, while the menu and the stop wait
    // until the scale is back at 1.
    EXPECT_FALSE(gm->GO_BTN_Pause->activeSelf());
    EXPECT_FALSE(Paused());
    Run(0.3);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.02f);
    // 0.54 s in all, past the 0.5 s of slow motion, so the waiting pause has now taken hold.
    Run(0.24);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(gm->tempTimeScale, 1.0f);
    gm->ResumeGame();
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(GMTime, SlowMotionUnderThePauseMenuLeavesThePauseInForce) {
    gm->PauseGame();
    ASSERT_TRUE(Paused());
    // Accepted under the pause, but hidden by it. Its 0.3 s run out in real time and clear the
    // stored duration, while the hold keeps the scale at 0.
    gm->SlowMotion(0.02f, 0.3f, true);
    EXPECT_EQ(Time::timeScale, 0.0f);
    Run(0.4);
    EXPECT_EQ(Time::timeScale, 0.0f) << "the end of the slow motion must not unpause";
    EXPECT_EQ(RealTimeData::currentSlowMotionDuration, 0.0f);
    gm->ResumeGame();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
}

TEST_F(GMTime, ResumeDuringASlowMotionStartedUnderThePause) {
    gm->PauseGame();
    gm->SlowMotion(0.1f, 1.0f, true);
    // The pause uses up 0.2 s of the 1.0 s, so 0.8 s are left when the game resumes.
    Run(0.2);
    gm->ResumeGame();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f) << "the rest of the slow motion plays out";
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.002f);
    Run(0.82);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(GMTime, TheStepFollowsTheScaleAndAStopLeavesIt) {
    struct Case {
        float scale;
        float timeScale;
        float step;
    };
    // The order of the rows matters: the stop expects 0.01, the step left by the 0.5 row before
    // it. Other scales give 0.02 times the scale.
    const Case cases[] = {{0.5f, 0.5f, 0.01f}, {0.0f, 0.0f, 0.01f}, {2.0f, 2.0f, 0.04f}, {1.0f, 1.0f, 0.02f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        GM::SetTimeScale(c.scale);
        EXPECT_FLOAT_EQ(Time::timeScale, c.timeScale);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime, c.step);
    }
}

TEST_F(GMTime, ASlowMotionBegunUnderAHoldOutlivesTheHoldsEnd) {
    GM::HoldTime(GM::TimeHold::HowToPanel);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
    gm->SlowMotion(0.1f, 1.0f, true);
    EXPECT_EQ(Time::timeScale, 0.0f) << "held";
    // The step already follows the slow motion although time is held, so it is right as soon as
    // the last hold ends.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.002f);
    gm->PauseGame();  // waits for normal speed, which the hold keeps away
    GM::HoldTime(GM::TimeHold::PauseMenu);
    // Holds are tracked separately, so releasing one does not start time while another is in
    // force.
    GM::ReleaseTime(GM::TimeHold::HowToPanel);
    EXPECT_EQ(Time::timeScale, 0.0f) << "the other hold still stops time";
    GM::ReleaseTime(GM::TimeHold::PauseMenu);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f) << "not the scale found when the first hold began";
    GM::ReleaseTime(GM::TimeHold::PauseMenu);  // releasing twice changes nothing
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    Run(1.02);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
}

TEST_F(GMTime, AStageStartEndsEveryHold) {
    GM::HoldTime(GM::TimeHold::HowToPanel);
    GM::HoldTime(GM::TimeHold::PauseMenu);
    // No slow motion is running, yet the call still drops both holds and returns to normal speed.
    gm->RemoveSlowMotion();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(GM::IsTimeHeld(GM::TimeHold::HowToPanel));
    EXPECT_FALSE(GM::IsTimeHeld(GM::TimeHold::PauseMenu));
}

TEST_F(GMTime, DangerZoneShowsThenFadesOnPhysicsSteps) {
    auto* sr = h.scene().CreateGameObject("zone")->AddComponent<engine::SpriteRenderer>();
    sr->SetEnabled(false);
    // A red with low alpha: showing the zone must raise the alpha to 0.8 and leave the colour
    // itself alone.
    sr->color = {1, 0, 0, 0.1f};
    gm->ShowDangerZone(sr, 0.5f);
    EXPECT_TRUE(sr->enabled());
    EXPECT_FLOAT_EQ(sr->color.a, 0.8f);
    EXPECT_FLOAT_EQ(sr->color.r, 1.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(sr->color.a, 0.8f);
    // Then 0.06 off per step: 0.8, 0.74, ... 14 steps to reach 0.02, then off.
    ASSERT_TRUE(h.StepPhysics(8));
    EXPECT_LT(sr->color.a, 0.8f);
    EXPECT_TRUE(sr->enabled());
    // The first 8 steps take off at most 8 * 0.06 = 0.48, so the zone is still visible. Eighteen
    // steps are past the end of the fade, and the renderer is switched off.
    ASSERT_TRUE(h.StepPhysics(10));
    EXPECT_FALSE(sr->enabled());
}

}  // namespace
