#pragma once
#include <cstdint>
#include <memory>

#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/AnimatorSystem.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/SoundLibrary.hpp"
#include "engine/core/MainLoop.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/headless/HeadlessBackend.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/OverlayPainter.hpp"

namespace game {

/// The sounds of content/sounds/, synthesised once a process and shared by every world; they
/// live to the end of the process.
const engine::SoundLibrary& SharedSounds();

/// Loads every content file the game reads (once a process) and gives every problem found.
/// A program stops when there are any: a half-loaded game is never started.
engine::ContentErrors CheckContent();
/// As CheckContent, without the loaders' own lines on stderr (the caller prints the problems).
engine::ContentErrors CheckContentQuietly();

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
        /// False: an empty scene, for tests of one class on objects of their own.
        bool mainScene = true;
        /// Headless runs: the device's screen in pixels, as the scene reads it when it starts
        /// (0 x 0: the headless default).
        int screenWidth = 0, screenHeight = 0;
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
    engine::Physics2D& physics() { return *physics_; }
    /// Device facts, OS actions and the kits' stand-ins (headless ones in headless runs).
    engine::Platform& platform() { return *platform_; }
    engine::AnimatorSystem& animators() { return *animators_; }
    /// Headless unless the desktop game found a sound device.
    engine::AudioSystem& audio() { return *audio_; }
    /// The clips and controllers of content/anim/, loaded by the first world of the process.
    const engine::AnimationLibrary& animations() const { return *animations_; }
    /// The sounds of content/sounds/, synthesised by the first world of the process.
    const engine::SoundLibrary& sounds() const { return *sounds_; }

private:
    // Content is immutable and shared by every world; the systems the objects join come
    // before the scene, so that they outlive it.
    const engine::AnimationLibrary* animations_ = nullptr;
    const engine::SoundLibrary* sounds_ = nullptr;
    std::unique_ptr<engine::AnimatorSystem> animators_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::MainLoop> loop_;
    engine::ScriptedInput script_;
    engine::InputSystem input_;
    engine::HeadlessBackend headlessBackend_;
    std::unique_ptr<engine::RenderSystem> render_;
    std::unique_ptr<engine::Physics2D> physics_;
    std::unique_ptr<engine::Platform> platform_;
    std::unique_ptr<engine::ui::OverlayPainter> overlays_;
};

}  // namespace game
