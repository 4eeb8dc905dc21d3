// A frame in play drawn by SDL's software renderer at 1280 x 720, as on a machine without a GPU:
// a stage is played headless by the runner's test player for a few seconds, then each iteration
// steps one frame (untimed) and draws it offscreen (timed). Pictures are rasterised by the first
// drawn frame, outside the timing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/SimBot.hpp"
#include "bench/BenchWorld.hpp"
#include "core/GM.hpp"
#include "engine/core/HeadlessDriver.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/sdl/OffscreenTarget.hpp"
#include "engine/render/sdl/SdlBackend.hpp"
#include "root/GameWorld.hpp"
#include "root/SimStage.hpp"
#include "root/StaticReset.hpp"

namespace {

// Each iteration steps the world one frame headless (untimed, `advance`), then draws it offscreen
// (timed). The first drawn frame, outside the timing, rasterises the pictures.
template <class Advance>
void DrawFramesInSoftware(benchmark::State& state, game::GameWorld& world, engine::OffscreenTarget& target,
                          Advance advance) {
    engine::SdlBackend backend(target.renderer(), target.surface());
    engine::RenderSystem& render = world.render();
    engine::RenderBackend* headless = render.backend();
    render.SetBackend(&backend);
    render.Render();
    for (auto _ : state) {
        state.PauseTiming();
        render.SetBackend(headless);
        advance();
        render.SetBackend(&backend);
        state.ResumeTiming();
        render.Render();
        SDL_RenderPresent(target.renderer());
    }
    render.SetBackend(headless);
    state.counters["drawCalls"] = backend.drawCalls();
}

void BM_SoftwareFrameInPlay(benchmark::State& state) {
    engine::Log::SetStderr(false);
    BenchDataDir dir;
    if (!dir.ok()) {
        state.SkipWithError("no temporary data folder");
        return;
    }
    game::ResetEngineAndGameStatics();
    auto world = std::make_unique<game::GameWorld>(game::GameWorld::Options{.seed = 1, .headless = true});
    engine::HeadlessDriver driver(world->loop());
    RunThroughStartup(driver);
    game::SimStage stage{.kind = game::SimStage::Kind::Area, .number = static_cast<int>(state.range(0))};
    engine::OffscreenTarget target;
    if (!stage.Start() || !target.Create(1280, 720)) {
        state.SkipWithError("the stage did not start or no offscreen target");
    } else {
        SimBot bot(world->script(), 1);
        for (int f = 0; f < 300; ++f) {
            bot.BeforeFrame();
            driver.RunFrames(1);
        }
        DrawFramesInSoftware(state, *world, target, [&] {
            bot.BeforeFrame();
            driver.RunFrames(1);
        });
    }
    world.reset();
    game::ResetEngineAndGameStatics();
}
BENCHMARK(BM_SoftwareFrameInPlay)->Arg(1)->Arg(6)->Arg(11)->Iterations(100)->Unit(benchmark::kMillisecond);

// The title on a first start (the terms popup over a full-screen dim) drawn the same way.
void BM_SoftwareTitleFrame(benchmark::State& state) {
    engine::Log::SetStderr(false);
    BenchDataDir dir;
    if (!dir.ok()) {
        state.SkipWithError("no temporary data folder");
        return;
    }
    game::ResetEngineAndGameStatics();
    auto world = std::make_unique<game::GameWorld>(game::GameWorld::Options{.seed = 1, .headless = true});
    engine::HeadlessDriver driver(world->loop());
    RunThroughStartup(driver);
    driver.RunFrames(120);
    engine::OffscreenTarget target;
    if (!target.Create(1280, 720)) {
        state.SkipWithError("no offscreen target");
    } else {
        DrawFramesInSoftware(state, *world, target, [&] { driver.RunFrames(1); });
        if (const char* path = std::getenv("FIGGAN_BENCH_FRAME")) target.SavePNG(path);
    }
    world.reset();
    game::ResetEngineAndGameStatics();
}
BENCHMARK(BM_SoftwareTitleFrame)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
