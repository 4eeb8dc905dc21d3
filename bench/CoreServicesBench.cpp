// The per-hit services: a burst of effects through the sound controller, and the camera's side
// test over a full registry, as a physics step with many fighters asks for them.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "characters/Player.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Audio.hpp"
#include "core/Cam.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/Prefab.hpp"
#include "root/GameWorld.hpp"
#include "root/StaticReset.hpp"

namespace {

void ResetStatics() { game::ResetEngineAndGameStatics(); }

struct World {
    World() {
        engine::Log::SetStderr(false);
        std::string tmpl = (std::filesystem::temp_directory_path() / "figgan-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) {
            dir = tmpl;
            setenv("FIGGAN_DATA_DIR", dir.c_str(), 1);
        }
        ResetStatics();
        world = std::make_unique<game::GameWorld>(game::GameWorld::Options{.seed = 1, .headless = true});
    }
    ~World() {
        world.reset();
        ResetStatics();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
    std::unique_ptr<game::GameWorld> world;
};

// Every numbered effect once plus 50 hit sounds: far more than any one frame plays.
void BM_EffectBurst(benchmark::State& state) {
    World w;
    Audio* audio = Audio::instance;
    if (!audio) {
        state.SkipWithError("no sound controller in the main scene");
        return;
    }
    for (auto _ : state) {
        for (int n = 0; n < Consts::Sfx::Count; ++n) audio->PlaySFX(n, 0.9f, 1.1f, 0.0f);
        for (int i = 0; i < 50; ++i) audio->HitSound(i % 8);
    }
    state.SetItemsProcessed(state.iterations() * (Consts::Sfx::Count + 50));
}
BENCHMARK(BM_EffectBurst)->Unit(benchmark::kMicrosecond);

// The follow boost of one physics step with all 50 registry slots alive.
void BM_CameraSideBoostFullRegistry(benchmark::State& state) {
    World w;
    Cam* cam = Cam::instance;
    if (!cam || !Player::instance || !Player::instance->tf) {
        state.SkipWithError("no camera or player in the main scene");
        return;
    }
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        AllObjectsInfo::enemy[static_cast<size_t>(i)].pos = {-60.0f + 2.5f * static_cast<float>(i), 2.0f};
        AllObjectsInfo::enemy[static_cast<size_t>(i)].hp = 10.0f;
    }
    for (auto _ : state) benchmark::DoNotOptimize(cam->AddMultiplyCamSpeed());
}
BENCHMARK(BM_CameraSideBoostFullRegistry);

}  // namespace
