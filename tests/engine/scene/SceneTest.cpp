/*
 * Runs ten Walker behaviours through MainLoop frames and lets one of them change the scene from
 * inside its own callback, to pin down who still runs in that phase. PhaseWalk is repeated for
 * FixedUpdate, Update and LateUpdate: SetUp starts the walkers with one frame and clears their
 * counts, ActAt arms a walker with a change, Frame plays it, and Runs reads the count of the phase
 * under test. Two plain tests at the end cover the current-scene pointer and the list of roots.
 */
#include "engine/scene/Scene.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"

namespace {

// These values index Walker::runs and are also the test parameters, so they must stay within 0 to
// 2.
enum Phase { kFixed = 0, kUpdate = 1, kLate = 2 };

class Walker final : public engine::Behaviour {
public:
    std::array<int, 3> runs{};
    bool started = false;
    bool updatedBeforeStart = false;
    int actPhase = -1;
    std::function<void()> act;  // runs once, in actPhase

    void Start() override { started = true; }
    void FixedUpdate() override { Run(kFixed); }
    void Update() override { Run(kUpdate); }
    void LateUpdate() override { Run(kLate); }

private:
    void Run(int phase) {
        // Latches: a later Start does not clear it, so a single callback that came too early is
        // still visible after the frame.
        if (!started) updatedBeforeStart = true;
        ++runs[static_cast<size_t>(phase)];
        if (phase == actPhase && act) {
            // Taken out of act before the call, so that act is already empty if f leads back into
            // Run.
            auto f = std::move(act);
            act = nullptr;
            f();
        }
    }
};

class PhaseWalk : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine::Time::Reset();
        for (int i = 0; i < 10; ++i) {
            objects.push_back(scene.CreateGameObject("W" + std::to_string(i)));
            walkers.push_back(objects.back()->AddComponent<Walker>());
        }
        // The tests count on one run per phase for a frame of this length, FixedUpdate included,
        // which is why they all pass 0.02.
        loop.Frame(0.02f);  // everything started
        ResetCounts();
    }
    void ResetCounts() {
        for (Walker* w : walkers) w->runs = {};
    }
    int Runs(size_t i) const { return walkers[i]->runs[static_cast<size_t>(GetParam())]; }
    void ActAt(size_t i, std::function<void()> f) {
        walkers[i]->actPhase = GetParam();
        walkers[i]->act = std::move(f);
    }

    engine::Scene scene;
    // Must stay below scene, which it is built from: members are initialised in declaration order.
    engine::MainLoop loop{scene};
    std::vector<engine::GameObject*> objects;
    std::vector<Walker*> walkers;
};

TEST_P(PhaseWalk, TogglingOthersNeitherSkipsNorRepeats) {
    // W4 sits in the middle: W0 to W3 have had their run and must not get a second, W5 to W9 are
    // still to come and must not lose theirs.
    ActAt(4, [this] {
        for (size_t j = 0; j < objects.size(); ++j) {
            objects[j]->SetActive(false);  // itself included
            objects[j]->SetActive(true);
        }
    });
    loop.Frame(0.02f);
    for (size_t i = 0; i < walkers.size(); ++i) EXPECT_EQ(Runs(i), 1) << "W" << i;
    ResetCounts();
    // A second frame shows that the toggling left no walker registered twice or dropped.
    loop.Frame(0.02f);
    for (size_t i = 0; i < walkers.size(); ++i) EXPECT_EQ(Runs(i), 1) << "next frame W" << i;
}

TEST_P(PhaseWalk, DeactivatedLaterInTheWalkIsNotRun) {
    ActAt(4, [this] {
        objects[2]->SetActive(false);
        objects[6]->SetActive(false);
    });
    loop.Frame(0.02f);
    // W2 had already run when it was switched off, so it keeps its 1; W6 was still ahead and gets
    // 0.
    for (size_t i = 0; i < walkers.size(); ++i) EXPECT_EQ(Runs(i), i == 6 ? 0 : 1) << "W" << i;
    ResetCounts();
    loop.Frame(0.02f);
    for (size_t i = 0; i < walkers.size(); ++i) EXPECT_EQ(Runs(i), i == 2 || i == 6 ? 0 : 1) << "W" << i;
}

TEST_P(PhaseWalk, ReactivatedDuringTheWalkRunsOnce) {
    // One lies before W4 in the walk and one after it. Neither has run when W4 wakes them, so both
    // are due exactly one run in this same phase.
    objects[1]->SetActive(false);
    objects[8]->SetActive(false);
    ActAt(4, [this] {
        objects[1]->SetActive(true);
        objects[8]->SetActive(true);
    });
    loop.Frame(0.02f);
    for (size_t i = 0; i < walkers.size(); ++i) EXPECT_EQ(Runs(i), 1) << "W" << i;
}

TEST_P(PhaseWalk, FreshObjectStartsBeforeItsFirstUpdateAndOthersAreUntouched) {
    auto* fresh = scene.CreateGameObject("Fresh", nullptr, false);
    auto* fw = fresh->AddComponent<Walker>();
    ActAt(4, [fresh] { fresh->SetActive(true); });
    loop.Frame(0.02f);
    // Only the phase under test is checked. The fresh walker may run in a later phase of this
    // frame, so its counts are cleared before the next one.
    EXPECT_EQ(fw->runs[static_cast<size_t>(GetParam())], 0) << "a fresh object starts in a later phase";
    for (size_t i = 0; i < walkers.size(); ++i) EXPECT_EQ(Runs(i), 1) << "W" << i;
    ResetCounts();
    fw->runs = {};
    loop.Frame(0.02f);
    EXPECT_TRUE(fw->started);
    EXPECT_FALSE(fw->updatedBeforeStart);
    EXPECT_EQ(fw->runs, (std::array<int, 3>{1, 1, 1}));
    for (size_t i = 0; i < walkers.size(); ++i) EXPECT_EQ(Runs(i), 1) << "W" << i;
}

TEST_P(PhaseWalk, DeactivatingAParentOfLaterObjects) {
    // W7..W9 under a holder that W4 switches off and on again.
    auto* holder = scene.CreateGameObject("Holder");
    // The toggle reaches these three through their parent only, and each must still get its one
    // run.
    for (size_t j = 7; j < 10; ++j) objects[j]->transform()->SetParent(holder->transform());
    ActAt(4, [holder] {
        holder->SetActive(false);
        holder->SetActive(true);
    });
    loop.Frame(0.02f);
    for (size_t i = 0; i < walkers.size(); ++i) EXPECT_EQ(Runs(i), 1) << "W" << i;
}

TEST_P(PhaseWalk, DisablingABehaviourInsteadOfItsObject) {
    ActAt(4, [this] {
        // W2 has already run and must not repeat, W6 is ahead and must not be skipped, and W7
        // stays disabled and so gets 0.
        walkers[2]->SetEnabled(false);
        walkers[2]->SetEnabled(true);
        walkers[6]->SetEnabled(false);
        walkers[6]->SetEnabled(true);
        walkers[7]->SetEnabled(false);
    });
    loop.Frame(0.02f);
    for (size_t i = 0; i < walkers.size(); ++i) EXPECT_EQ(Runs(i), i == 7 ? 0 : 1) << "W" << i;
}

INSTANTIATE_TEST_SUITE_P(
    EveryPhase, PhaseWalk, ::testing::Values(kFixed, kUpdate, kLate), [](const ::testing::TestParamInfo<int>& p) {
        return std::string(p.param == kFixed ? "FixedUpdate" : p.param == kUpdate ? "Update" : "LateUpdate");
    });

TEST(Scene, CurrentIsTheLatestLivingScene) {
    engine::Scene outer;
    EXPECT_EQ(engine::Scene::Current(), &outer);
    {
        engine::Scene inner;
        // The newest scene takes over on construction, and its destruction has to hand the role
        // back to outer.
        EXPECT_EQ(engine::Scene::Current(), &inner);
    }
    EXPECT_EQ(engine::Scene::Current(), &outer);
}

TEST(Scene, RootsFollowReparenting) {
    engine::Scene scene;
    auto* a = scene.CreateGameObject("A");
    auto* b = scene.CreateGameObject("B", a->transform());
    // B is born under A, so it becomes a root only once detached, and then follows A in the list.
    // The object count is 2 wherever B hangs.
    EXPECT_EQ(scene.roots(), (std::vector<engine::GameObject*>{a}));
    b->transform()->SetParent(nullptr);
    EXPECT_EQ(scene.roots(), (std::vector<engine::GameObject*>{a, b}));
    EXPECT_EQ(scene.objectCount(), 2u);
}

}  // namespace
