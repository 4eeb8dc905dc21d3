// Start-up to the first title-demo frame, headless, with every pool built. Content (clips and
// synthesised sounds) is loaded by the first world of a process and shared by the later ones:
// the first start is timed on its own, the later ones as a median.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GM.hpp"
#include "core/Pool.hpp"
#include "engine/core/HeadlessDriver.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/Scene.hpp"
#include "root/GameWorld.hpp"
#include "root/StaticReset.hpp"

namespace {

void ResetStatics() { game::ResetEngineAndGameStatics(); }

// A data folder of the benchmark's own, never the user's.
class BenchDataDir final {
public:
    BenchDataDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "figgan-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) {
            dir_ = tmpl;
            setenv("FIGGAN_DATA_DIR", dir_.c_str(), 1);
        }
    }
    ~BenchDataDir() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    bool ok() const { return !dir_.empty(); }

private:
    std::string dir_;
};

struct StartResult {
    bool ok = false;
    long long frames = 0;
    int copies = 0;
    /// From the world's construction to the first title-demo frame.
    double seconds = 0;
};

// One start-up, from the world's construction to the frame on which GM.Init has run.
StartResult StartOnce(benchmark::State* state) {
    StartResult r;
    const auto start = std::chrono::steady_clock::now();
    auto world = std::make_unique<game::GameWorld>(game::GameWorld::Options{.seed = 1, .headless = true});
    engine::HeadlessDriver driver(world->loop());
    while (!(GM::instance && GM::instance->isStartupDone) && r.frames < 500) {
        driver.RunFrames(1);
        ++r.frames;
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (state) state->PauseTiming();
    engine::GameObject* poolGo = world->scene().FindIncludingInactive("Pool");
    Pool* pool = poolGo ? poolGo->GetComponent<Pool>() : nullptr;
    r.ok = GM::instance && GM::instance->isStartupDone && pool && pool->built();
    r.copies = pool ? pool->copyCount() : 0;
    world.reset();
    ResetStatics();
    if (state) state->ResumeTiming();
    return r;
}

void Report(benchmark::State& state, const StartResult& r) {
    if (!r.ok) state.SkipWithError("the start-up did not reach the title demo with the pool built");
    state.counters["frames"] = static_cast<double>(r.frames);
    state.counters["pooledCopies"] = r.copies;
}

// The first start of a process also loads the content and synthesises the sounds. Content is
// loaded once a process and kept, so that earlier benchmarks of this program would have loaded
// it: the start is timed in a fresh run of this program that runs only this benchmark.
constexpr const char* kFirstStartChild = "FIGGAN_BENCH_FIRST_START_CHILD";

double FirstStartInFreshProcess(std::string& error) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        error = "cannot find this program";
        return 0;
    }
    self[n] = '\0';
    const std::string command =
        std::string("'") + self + "' --benchmark_filter='^BM_FirstStartupInProcess' --benchmark_format=csv 2>/dev/null";
    setenv(kFirstStartChild, "1", 1);
    FILE* child = popen(command.c_str(), "r");
    unsetenv(kFirstStartChild);
    if (!child) {
        error = "cannot start this program again";
        return 0;
    }
    // name,iterations,real_time,cpu_time,time_unit,...
    double ms = 0;
    char line[1024];
    while (std::fgets(line, sizeof line, child)) {
        static constexpr char kRow[] = "\"BM_FirstStartupInProcess";
        if (std::strncmp(line, kRow, sizeof kRow - 1) != 0) continue;
        const char* field = line;
        for (int comma = 0; comma < 2 && field; ++comma) field = std::strchr(field + 1, ',');
        if (field) ms = std::atof(field + 1);
        if (std::strstr(line, ",true,")) error = "the fresh run failed: " + std::string(line);
    }
    if (pclose(child) != 0 && error.empty()) error = "the fresh run failed";
    if (ms <= 0 && error.empty()) error = "the fresh run reported no time";
    return ms / 1000.0;
}

void BM_FirstStartupInProcess(benchmark::State& state) {
    engine::Log::SetStderr(false);
    if (!std::getenv(kFirstStartChild)) {
        for (auto _ : state) {
            std::string error;
            const double seconds = FirstStartInFreshProcess(error);
            if (!error.empty()) {
                state.SkipWithError(error.c_str());
                break;
            }
            state.SetIterationTime(seconds);
        }
        return;
    }
    BenchDataDir data;
    ResetStatics();
    StartResult r;
    for (auto _ : state) {
        r = StartOnce(&state);
        state.SetIterationTime(r.seconds);
    }
    Report(state, r);
}
BENCHMARK(BM_FirstStartupInProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_StartupToTitleDemo(benchmark::State& state) {
    engine::Log::SetStderr(false);
    BenchDataDir data;
    if (!data.ok()) {
        state.SkipWithError("no temporary data folder");
        return;
    }
    ResetStatics();
    StartResult r = StartOnce(nullptr);  // content loaded outside the timing
    for (auto _ : state) {
        r = StartOnce(&state);
        if (!r.ok) break;
    }
    Report(state, r);
}
BENCHMARK(BM_StartupToTitleDemo)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
