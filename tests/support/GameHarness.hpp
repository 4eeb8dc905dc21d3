#pragma once
#include <cstdint>
#include <memory>

#include "core/GameWorld.hpp"
#include "engine/core/HeadlessDriver.hpp"

/// The real main scene, headless and seeded, with an in-memory store. Every static of the engine
/// and the game is reset when a harness is made, so tests never see each other's state.
class GameHarness {
public:
    explicit GameHarness(uint64_t seed = 1);
    ~GameHarness();

    engine::Scene& scene() { return world_->scene(); }
    engine::MainLoop& loop() { return world_->loop(); }
    engine::ScriptedInput& input() { return world_->script(); }

    /// Frames of exactly 0.02 s real time.
    void StepFrames(long long frames);
    void StepSeconds(double realSeconds);
    /// Frames until this many more physics steps have run; false if time stands still too long.
    bool StepPhysics(int steps);

private:
    std::unique_ptr<game::GameWorld> world_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};
