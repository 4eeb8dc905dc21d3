// One frame of the whole game world with 50 enemies alive on the enemy base's own routines
// (registry upkeep, landing detector, shadow) and the stand-in class's approach, headless, the
// median over repeats. The wave runner is stopped so that the field stays at exactly 50.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "characters/Player.hpp"
#include "characters/TouchEvent.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/LevelController.hpp"
#include "enemies/StandInEnemy.hpp"
#include "engine/core/HeadlessDriver.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "root/GameWorld.hpp"
#include "root/StaticReset.hpp"

namespace {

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

private:
    std::string dir_;
};

int LiveEnemies() {
    int n = 0;
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) {
        if (AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(i)] &&
            AllObjectsInfo::enemy[static_cast<size_t>(i)].hp > 0.0f)
            ++n;
    }
    return n;
}

// The how-to panels that the first sight of an enemy or a hit opens hold the game's time.
void CloseHowToPanels() {
    for (engine::GameObject* panel : GM::instance->GO_ShowHowTo) {
        if (panel && panel->activeSelf()) panel->SetActive(false);
    }
}

void BM_FrameWithFiftyEnemies(benchmark::State& state) {
    BenchDataDir dataDir;
    auto world = std::make_unique<game::GameWorld>(game::GameWorld::Options{.seed = 3, .headless = true});
    engine::HeadlessDriver driver(world->loop());
    for (int f = 0; f < 500 && !(GM::instance && GM::instance->isStartupDone); ++f) driver.RunFrames(1);
    if (!GM::instance || !GM::instance->isStartupDone || !Generator::instance) {
        state.SkipWithError("the start-up did not reach the title demo");
        return;
    }
    // As a returning player: the first play's how-to panel would hold the time scale at 0.
    FileManager::SetInt(Consts::File::FirstPlay, 1);
    GM::instance->AreaStart();
    if (LevelController::instance) LevelController::instance->StopCo();
    if (Player::instance) Player::instance->maxHP = Player::instance->hp = 1e9f;
    // 20 grunts, 20 armed grunts, 10 shield bearers, spread on both sides of the player.
    const int kinds[][2] = {{0, 20}, {17, 20}, {10, 10}};
    int spawned = 0;
    for (const auto& [kind, count] : kinds) {
        for (int i = 0; i < count; ++i, ++spawned) {
            float x = (spawned % 2 == 0 ? -1.0f : 1.0f) * (4.0f + static_cast<float>(spawned));
            Generator::instance->SpawnObj(kind, {x, 3.0f}, {1.0f});
            // They stay for the whole run instead of leaving after their stand-in lifetime.
            if (auto* e = Generator::instance->go->GetComponent<StandInEnemy>()) e->lifeSeconds = 1e9f;
        }
    }
    for (int f = 0; f < 100; ++f) {  // everyone has landed and walked in
        CloseHowToPanels();
        driver.RunFrames(1);
    }
    if (LiveEnemies() != 50) {
        state.SkipWithError("the field does not hold 50 live enemies");
        return;
    }
    CloseHowToPanels();
    driver.RunFrames(1);
    if (engine::Time::timeScale <= 0.0f) {
        state.SkipWithError("the game's time is held");
        return;
    }
    const long long steps = world->loop().totalSteps();
    for (auto _ : state) {
        CloseHowToPanels();
        driver.RunFrames(1);
    }
    // A hit's short stop of time leaves a few frames without a step; a field that is not
    // simulated at all leaves most.
    const double stepped =
        static_cast<double>(world->loop().totalSteps() - steps) / static_cast<double>(state.iterations());
    if (stepped < 0.5) state.SkipWithError("most frames ran no physics step");
    state.counters["stepsPerFrame"] = stepped;
    state.counters["liveEnemies"] = LiveEnemies();
    world.reset();
    game::ResetEngineAndGameStatics();
}
BENCHMARK(BM_FrameWithFiftyEnemies)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
