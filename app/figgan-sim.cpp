// Headless runner: simulates the game for a given time and seed and prints one summary line.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/SimOptions.hpp"
#include "core/GameWorld.hpp"
#include "core/SimStats.hpp"
#include "engine/core/HeadlessDriver.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Paths.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/sdl/FrameCapture.hpp"

namespace {
double PeakMegabytes() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_maxrss) / 1024.0;  // kilobytes on Linux
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "figgan-sim: %s\nusage: figgan-sim [--seconds S] [--seed N] [--stage NAME] [--autoplay] "
                             "[--png FILE --at SECONDS]\n", error.c_str());
        return 2;
    }
    if (std::string missing = engine::Paths::CheckContentDir(); !missing.empty()) {
        std::fprintf(stderr, "figgan-sim: %s\n", missing.c_str());
        return 1;
    }
    engine::Log::SetLevel(engine::LogLevel::Warning);
    // A run is a pure function of its seed: it starts from an empty store and keeps nothing.
    engine::PlayerPrefs::UseMemoryStore();

    auto wallStart = std::chrono::steady_clock::now();
    game::GameWorld world({.seed = options->seed, .headless = true});
    engine::HeadlessDriver driver(world.loop());
    long long frames = std::llround(options->seconds / engine::HeadlessDriver::kFrameSeconds);
    if (!options->png.empty()) {
        // The frame drawn at that moment; the run then goes on to its end.
        long long at = std::min(frames, std::llround(options->pngAt / engine::HeadlessDriver::kFrameSeconds));
        driver.RunFrames(at);
        std::string pngError;
        if (!engine::SaveFramePNG(world.render(), 1280, 720, options->png, pngError)) {
            std::fprintf(stderr, "figgan-sim: could not save %s: %s\n", options->png.c_str(), pngError.c_str());
            return 1;
        }
        driver.RunFrames(frames - at);
    } else {
        driver.RunFrames(frames);
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    double simulated = static_cast<double>(frames) * engine::HeadlessDriver::kFrameSeconds;
    game::SimStats stats = game::CollectSimStats();
    std::printf("simulated %.2f s, wall %.3f s, ratio %.0fx, frames %lld, peak %.1f MB, score %d, kills %d\n",
                simulated, wall, wall > 0 ? simulated / wall : 0.0, frames, PeakMegabytes(), stats.score,
                stats.kills);
    return 0;
}
