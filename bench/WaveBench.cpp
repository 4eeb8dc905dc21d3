// Area 11 hard for 300 simulated seconds played by the runner's test player, from its first wave
// level and from its last: the waves, the spawns, the player's moves and whatever the enemies do,
// as fast as the headless frame loop runs them.
// Reported as simulated seconds per wall second: the heaviest stage runs at about 300 from its
// first level and 230 from its last (the 500 of the budget is the title demo's, a lighter
// scene); it must never fall under 150 (a run under it reports an error).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "app/SimBot.hpp"
#include "bench/BenchWorld.hpp"
#include "core/GM.hpp"
#include "core/LevelController.hpp"
#include "engine/core/HeadlessDriver.hpp"
#include "engine/core/Log.hpp"
#include "root/GameWorld.hpp"
#include "root/SimStage.hpp"
#include "root/StaticReset.hpp"

namespace {

constexpr double kSimulatedSeconds = 300.0;
constexpr double kFloor = 150.0;

void BM_Area11HardFor300s(benchmark::State& state) {
    const int startLevel = static_cast<int>(state.range(0));
    engine::Log::SetStderr(false);
    BenchDataDir dir;
    if (!dir.ok()) {
        state.SkipWithError("no temporary data folder");
        return;
    }
    double wall = 0.0;
    int levelReached = 0;
    for (auto _ : state) {
        game::ResetEngineAndGameStatics();
        auto world = std::make_unique<game::GameWorld>(game::GameWorld::Options{.seed = 1, .headless = true});
        engine::HeadlessDriver driver(world->loop());
        RunThroughStartup(driver);
        game::SimStage stage{.kind = game::SimStage::Kind::Area, .number = 11, .hard = true, .level = startLevel};
        if (!stage.Start()) {
            state.SkipWithError("the stage did not start");
            break;
        }
        SimBot bot(world->script(), 1);
        const long long frames = std::llround(kSimulatedSeconds / engine::HeadlessDriver::kFrameSeconds);
        auto t0 = std::chrono::steady_clock::now();
        for (long long f = 0; f < frames; ++f) {
            bot.BeforeFrame();
            driver.RunFrames(1);
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        levelReached = LevelController::instance ? LevelController::instance->level : 0;
        world.reset();
        game::ResetEngineAndGameStatics();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["sim_per_wall"] = wall > 0 ? kSimulatedSeconds * runs / wall : 0.0;
    state.counters["wall_s"] = runs > 0 ? wall / runs : 0.0;
    state.counters["level"] = levelReached;
    if (wall > 0 && kSimulatedSeconds * runs / wall < kFloor) state.SkipWithError("slower than 150 x real time");
}
BENCHMARK(BM_Area11HardFor300s)->Arg(1)->Arg(13)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
