#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/MainLoop.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/scene/Scene.hpp"

namespace game {

/// The composition root shared by the desktop game, the headless runner and the test harness:
/// the scene, the frame loop and the engine systems, with the main scene built into it.
class GameWorld final {
public:
    struct Options {
        uint64_t seed = 1;
        bool headless = true;
    };

    explicit GameWorld(const Options& options);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    engine::Scene& scene() { return *scene_; }
    engine::MainLoop& loop() { return *loop_; }
    /// Input played into the frame ahead of the real pointer (tests, demos).
    engine::ScriptedInput& script() { return script_; }

private:
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::MainLoop> loop_;
    engine::ScriptedInput script_;
    engine::InputSystem input_;
};

}  // namespace game
