#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/MainLoop.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/headless/HeadlessBackend.hpp"
#include "engine/scene/Scene.hpp"

namespace game {

/// The composition root shared by the desktop game, the headless runner and the test harness:
/// the scene, the frame loop and the engine systems, with the main scene built into it.
class GameWorld final {
public:
    struct Options {
        uint64_t seed = 1;
        bool headless = true;
        /// Headless runs draw into a recording backend only when asked: drawing costs more than
        /// the rest of a simulated frame.
        bool recordDrawing = false;
    };

    explicit GameWorld(const Options& options);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    engine::Scene& scene() { return *scene_; }
    engine::MainLoop& loop() { return *loop_; }
    /// Input played into the frame ahead of the real pointer (tests, demos).
    engine::ScriptedInput& script() { return script_; }
    /// The drawing turn; the desktop gives it its SDL backend.
    engine::RenderSystem& render() { return *render_; }

private:
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::MainLoop> loop_;
    engine::ScriptedInput script_;
    engine::InputSystem input_;
    engine::HeadlessBackend headlessBackend_;
    std::unique_ptr<engine::RenderSystem> render_;
};

}  // namespace game
