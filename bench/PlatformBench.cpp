#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Time.hpp"
#include "engine/platform/CallbackQueue.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/headless/HeadlessOsBackend.hpp"

// The platform's turn in a frame with nothing due: paid by every frame of the game.
static void BM_PlatformIdleFrame(benchmark::State& state) {
    engine::Time::Reset();
    engine::Platform platform(std::make_unique<engine::HeadlessOsBackend>(), engine::PlatformSettings{});
    for (auto _ : state) {
        ++engine::Time::frameCount;
        engine::Time::unscaledTime += 0.02;
        platform.PollEvents();
    }
}
BENCHMARK(BM_PlatformIdleFrame);

// A burst of answers posted and drained in one frame.
static void BM_QueuePostAndDrain(benchmark::State& state) {
    engine::CallbackQueue q;
    long long frame = 0;
    int sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) q.Post([&sum] { ++sum; }, engine::Delay::Frames(1));
        q.Drain(++frame, 0.0);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QueuePostAndDrain)->Arg(16)->Arg(256);
