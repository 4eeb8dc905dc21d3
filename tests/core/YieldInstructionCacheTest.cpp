/*
 * Checks that waits are rounded to hundredths of a second and cached under the rounded value, so
 * requests that round alike share one object and last equally long. Keys and object identity are
 * compared directly, while lengths are measured by running a coroutine in a harness and counting
 * frames.
 */
#include "core/YieldInstructionCache.hpp"
#include "engine/scene/Scene.hpp"

#include <gtest/gtest.h>

#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "tests/support/GameHarness.hpp"

TEST(YieldInstructionCache, KeysRoundToHundredthsHalvesToEven) {
    struct Case {
        float seconds;
        int hundredths;
    };
    // 0.125 is 12.5 hundredths and goes down to the even 12, while 0.375 is 37.5 and goes up to
    // the even 38. Both are exact in binary, so they are true halves.
    const Case cases[] = {{0.125f, 12}, {0.375f, 38}, {0.3f, 30}, {0.301f, 30}, {0.004f, 0},
                          {0.005f, 0},  {0.015f, 2},  {0.0f, 0},  {2.5f, 250},  {1.0f, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(YieldInstructionCache::KeyOf(c.seconds), static_cast<float>(c.hundredths) * 0.01f);
    }
}

TEST(YieldInstructionCache, SameKeySameObject) {
    GameHarness h;
    const auto& a = YieldInstructionCache::WaitForSeconds(0.3f);
    const auto& b = YieldInstructionCache::WaitForSeconds(0.301f);
    const auto& c = YieldInstructionCache::WaitForSeconds(0.31f);
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &c);
    // The cached object carries the rounded length, so the first caller's exact value cannot leak
    // to later ones.
    EXPECT_EQ(YieldInstructionCache::WaitForSeconds(0.125f).seconds, 0.12f);
}

namespace {
class Waiter final : public engine::Behaviour {
public:
    float seconds = 0.0f;
    bool nextFrame = false;
    // Stays at -1 while the wait has not ended, so a stuck wait is not mistaken for one of 0
    // frames.
    long long resumedAtFrame = -1;
    bool started = false;
    // Started from Update so that every wait is counted from the same phase of a frame.
    void Update() override {
        // The flag stops later frames from starting further coroutines, which would overwrite the
        // result.
        if (!started) StartCoroutine(IE_Wait());
        started = true;
    }
    engine::Routine IE_Wait() {
        long long started = engine::Time::frameCount;
        if (nextFrame)
            co_await engine::NextFrame();
        else
            co_await YieldInstructionCache::WaitForSeconds(seconds);
        resumedAtFrame = engine::Time::frameCount - started;
    }
};

long long FramesWaited(float seconds, bool nextFrame = false) {
    GameHarness h;
    auto* w = h.scene().CreateGameObject("waiter")->AddComponent<Waiter>();
    w->seconds = seconds;
    w->nextFrame = nextFrame;
    // 20 frames of 0.02 s make 0.4 s, enough for the longest wait used here, 0.13 s.
    h.StepFrames(20);
    return w->resumedAtFrame;
}
}  // namespace

TEST(YieldInstructionCache, WaitsLastTheirRoundedLength) {
    // 0.02 s frames: 0.125 s rounds down to 0.12 s (6 frames), not up to 0.13 s (7 frames).
    EXPECT_EQ(FramesWaited(0.125f), FramesWaited(0.12f));
    EXPECT_LT(FramesWaited(0.125f), FramesWaited(0.13f));
    // A rounded 0 is the engine's next-frame wait.
    EXPECT_EQ(FramesWaited(0.004f), FramesWaited(0.0f, true));
    // Pins the length itself, since two waits that never ended would also compare equal, at -1.
    EXPECT_EQ(FramesWaited(0.004f), 1);
}
