#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "engine/core/Random.hpp"
#include "engine/core/Vec2.hpp"

namespace engine {
class ScriptedInput;
}

/// A test player for the headless runner. It plays through the engine's input, as a finger
/// would, so that everything behind a touch runs as in play: it taps at the nearest enemy,
/// swipes at one in reach, steps towards one out of view, otherwise taps towards the middle of
/// the field, and closes open
/// how-to panels through their close control. Its choices come from its own seeded generator,
/// so a run is the same for a seed and the game's own randomness is left alone.
class SimBot final {
public:
    /// Reach of a swipe beyond the enemy's body, world units.
    static constexpr float kSwipeReach = 4.0f;
    /// A gesture's press lasts this many frames.
    static constexpr int kHoldFrames = 2;
    /// Frames of a swipe's drag.
    static constexpr int kSwipeFrames = 4;

    SimBot(engine::ScriptedInput& input, uint64_t seed);

    /// Called once before every frame; plays the next gesture when the last one is done.
    void BeforeFrame();

    int taps() const { return taps_; }
    int swipes() const { return swipes_; }
    int panelsClosed() const { return panelsClosed_; }
    /// How-to panels that were open without a close control (each named once).
    const std::set<std::string>& stuckPanels() const { return stuckPanels_; }

private:
    bool CloseHowToPanel();
    void Tap(engine::Vec2 pixel);
    void Swipe(engine::Vec2 fromPixel, engine::Vec2 toPixel);

    engine::ScriptedInput& input_;
    engine::Random random_;
    int wait_ = 0;
    int taps_ = 0, swipes_ = 0, panelsClosed_ = 0;
    std::set<std::string> stuckPanels_;
};
