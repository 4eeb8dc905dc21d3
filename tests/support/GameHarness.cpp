/*
 * Builds a seeded, headless game world in a temporary data folder and drives it frame by frame.
 * The constructor sets the folder, clears the statics, makes the world and then the driver on the
 * world's loop; the destructor undoes this in reverse. All stepping ends in the driver, and the
 * spawn and copy helpers go through BuildPool, which runs the start-up if it has not happened yet.
 */
#include "tests/support/GameHarness.hpp"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/Consts.hpp"
#include "core/FileManager.hpp"
#include "core/GM.hpp"
#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "engine/core/HeadlessDriver.hpp"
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
}  // namespace

GameHarness::GameHarness(uint64_t seed, SceneKind kind) {
    // The platform writes its device id and analytics lines into the data folder: never the user's.
    char tmpl[] = "/tmp/figgan-harness-XXXXXX";
    // mkdtemp fills in the X's of tmpl in place, so it has to be a writable array. A failure
    // throws before the environment is changed, as no destructor would run to restore it.
    if (!mkdtemp(tmpl)) throw std::runtime_error("no temporary data folder");
    dataDir_ = tmpl;
    // The flag tells an unset variable from an empty one, so the destructor can put back either
    // state.
    if (const char* old = std::getenv("FIGGAN_DATA_DIR")) oldDataDir_ = old, hadDataDir_ = true;
    setenv("FIGGAN_DATA_DIR", dataDir_.c_str(), 1);
    ResetStatics();
    world_ = std::make_unique<game::GameWorld>(
        game::GameWorld::Options{.seed = seed, .headless = true, .mainScene = kind == SceneKind::Main});
    driver_ = std::make_unique<engine::HeadlessDriver>(world_->loop());
    // The terms popup of a first start would cover every screen a test taps on.
    FileManager::SetInt(Consts::File::PolShowed, 1);
}

GameHarness::~GameHarness() {
    // The driver was built on the world's loop, so it goes before the world does.
    driver_.reset();
    world_.reset();
    ResetStatics();
    // With an error code, a folder that can't be removed doesn't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
    if (hadDataDir_)
        setenv("FIGGAN_DATA_DIR", oldDataDir_.c_str(), 1);
    else
        unsetenv("FIGGAN_DATA_DIR");
}

engine::Scene& GameHarness::scene() { return world_->scene(); }

engine::MainLoop& GameHarness::loop() { return world_->loop(); }

engine::ScriptedInput& GameHarness::input() { return world_->script(); }

game::GameWorld& GameHarness::world() { return *world_; }

void GameHarness::StepFrames(long long frames) { driver_->RunFrames(frames); }

void GameHarness::StepSeconds(double realSeconds) { driver_->RunSeconds(realSeconds); }

bool GameHarness::StepPhysics(int steps) {
    long long target = loop().totalSteps() + steps;
    // A paused game makes no steps; give up rather than spin for ever.
    for (int guard = 0; loop().totalSteps() < target; ++guard) {
        // The limit grows with the request: for 2 steps it is 192, so 193 frames may run before
        // the wait ends in false.
        if (guard > steps * 64 + 64) return false;
        StepFrames(1);
    }
    return true;
}

Generator* GameHarness::generator() {
    // The spawner and the pool are components of the same object, which is found even while it is
    // switched off.
    engine::GameObject* go = scene().FindIncludingInactive("Pool");
    return go ? go->GetComponent<Generator>() : nullptr;
}

Pool* GameHarness::pool() {
    engine::GameObject* go = scene().FindIncludingInactive("Pool");
    return go ? go->GetComponent<Pool>() : nullptr;
}

bool GameHarness::RunUntilStartupDone() {
    // 500 frames of 0.02 s are the 10 s limit. The test comes before the step, so a finished
    // start-up costs no frame.
    for (int frame = 0; frame < 500; ++frame) {
        if (GM::instance && GM::instance->isStartupDone) return true;
        StepFrames(1);
    }
    return GM::instance && GM::instance->isStartupDone;
}

Pool& GameHarness::BuildPool() {
    if (!RunUntilStartupDone()) throw std::logic_error("the start-up did not reach the title demo");
    Pool* p = pool();
    if (!p || !p->built()) throw std::logic_error("no built pool in this scene");
    return *p;
}

int GameHarness::Spawn(int kind, engine::Vec2 pos, std::initializer_list<float> data) {
    BuildPool();
    return generator()->SpawnObj(kind, pos, data);
}

engine::GameObject* GameHarness::Copy(int kind, int c) {
    // at() throws std::out_of_range for a kind or copy that does not exist.
    return BuildPool().allPrefabs.at(static_cast<size_t>(kind)).at(static_cast<size_t>(c));
}

engine::GameObject* GameHarness::SpawnCopy(int kind, engine::Vec2 pos, std::initializer_list<float> data,
                                           engine::Transform* target) {
    const int amount = BuildPool().Prefabs.at(static_cast<size_t>(kind)).amount;
    std::vector<bool> was;
    // The active flags before the spawn are kept to tell the new copy from those already in play.
    // With copies 0 and 1 active, a spawn that switches on copy 2 returns copy 2; if no inactive
    // copy comes on, the result is null.
    for (int c = 0; c < amount; ++c) was.push_back(Copy(kind, c)->activeSelf());
    generator()->SpawnObj(kind, pos, data, target);
    for (int c = 0; c < amount; ++c) {
        engine::GameObject* go = Copy(kind, c);
        if (go->activeSelf() && !was[static_cast<size_t>(c)]) return go;
    }
    return nullptr;
}

int GameHarness::ActiveCopies(int kind) { return static_cast<int>(ActiveCopyObjects(kind).size()); }

std::vector<engine::GameObject*> GameHarness::ActiveCopyObjects(int kind) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* go : BuildPool().allPrefabs.at(static_cast<size_t>(kind))) {
        if (go && go->activeSelf()) out.push_back(go);
    }
    return out;
}

void GameHarness::PutAwayCopies(int kind) {
    for (engine::GameObject* go : BuildPool().allPrefabs.at(static_cast<size_t>(kind))) {
        if (go) go->SetActive(false);
    }
}
