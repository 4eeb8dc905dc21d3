#include "tests/support/GameHarness.hpp"

#include "core/StaticReset.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/Prefab.hpp"

namespace {
void ResetStatics() {
    engine::Time::Reset();
    engine::Random::SetInstance(nullptr);
    engine::Prefabs::Clear();
    engine::PlayerPrefs::UseMemoryStore();
    engine::Input::Reset();
    game::ResetAllStatics();
}
}  // namespace

GameHarness::GameHarness(uint64_t seed) {
    ResetStatics();
    world_ = std::make_unique<game::GameWorld>(game::GameWorld::Options{.seed = seed, .headless = true});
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
