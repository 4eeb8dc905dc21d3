#include "tests/support/GameHarness.hpp"

#include <stdexcept>

#include "core/Generator.hpp"
#include "core/Pool.hpp"
#include "core/StaticReset.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/scene/Scene.hpp"

namespace {
void ResetStatics() {
    engine::Time::Reset();
    engine::Random::SetInstance(nullptr);
    engine::Prefabs::Clear();
    engine::PlayerPrefs::UseMemoryStore();
    engine::Input::Reset();
    engine::Physics2D::ResetLayerCollisions();
    game::ResetAllStatics();
}
}  // namespace

GameHarness::GameHarness(uint64_t seed, SceneKind kind) {
    ResetStatics();
    world_ = std::make_unique<game::GameWorld>(
        game::GameWorld::Options{.seed = seed, .headless = true, .mainScene = kind == SceneKind::Main});
    driver_ = std::make_unique<engine::HeadlessDriver>(world_->loop());
}

GameHarness::~GameHarness() {
    driver_.reset();
    world_.reset();
    ResetStatics();
}

void GameHarness::StepFrames(long long frames) { driver_->RunFrames(frames); }

void GameHarness::StepSeconds(double realSeconds) { driver_->RunSeconds(realSeconds); }

bool GameHarness::StepPhysics(int steps) {
    long long target = loop().totalSteps() + steps;
    // A paused game makes no steps; give up rather than spin for ever.
    for (int guard = 0; loop().totalSteps() < target; ++guard) {
        if (guard > steps * 64 + 64) return false;
        StepFrames(1);
    }
    return true;
}

Generator* GameHarness::generator() {
    engine::GameObject* go = scene().FindIncludingInactive("Pool");
    return go ? go->GetComponent<Generator>() : nullptr;
}

Pool* GameHarness::pool() {
    engine::GameObject* go = scene().FindIncludingInactive("Pool");
    return go ? go->GetComponent<Pool>() : nullptr;
}

Pool& GameHarness::BuildPool() {
    Pool* p = pool();
    if (!p) throw std::logic_error("no pool in this scene");
    if (!p->built()) p->Init();
    return *p;
}

int GameHarness::Spawn(int kind, engine::Vec2 pos, std::initializer_list<float> data) {
    BuildPool();
    return generator()->SpawnObj(kind, pos, data);
}

engine::GameObject* GameHarness::Copy(int kind, int c) {
    return BuildPool().allPrefabs.at(static_cast<size_t>(kind)).at(static_cast<size_t>(c));
}

int GameHarness::ActiveCopies(int kind) {
    Pool& p = BuildPool();
    int n = 0;
    for (engine::GameObject* go : p.allPrefabs.at(static_cast<size_t>(kind))) {
        if (go && go->activeSelf()) ++n;
    }
    return n;
}
