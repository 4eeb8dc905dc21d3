#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.hpp"

namespace {

// One durable SetInt on the file store, in a fresh temp folder; the value changes every
// time so that each call commits a real change.
void BM_PrefsSetIntFile(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "figgan-prefs-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    if (!engine::PlayerPrefs::OpenFile(dir + "/prefs.db")) {
        state.SkipWithError("could not open the file store");
    } else {
        // Other keys present, as in a played game.
        for (int i = 0; i < 200; ++i) engine::PlayerPrefs::SetInt("TXT_Key" + std::to_string(i), i);
        int32_t value = 0;
        for (auto _ : state) engine::PlayerPrefs::SetInt("TXT_HighestScore", ++value);
    }
    engine::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PrefsSetIntFile)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Reads come from memory, for comparison.
void BM_PrefsGetInt(benchmark::State& state) {
    engine::PlayerPrefs::UseMemoryStore();
    engine::PlayerPrefs::SetInt("TXT_HighestScore", 7);
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("TXT_HighestScore"));
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsGetInt)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
