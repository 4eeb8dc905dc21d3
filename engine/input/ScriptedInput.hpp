#pragma once
#include <map>
#include <vector>

#include "engine/core/MainLoop.hpp"
#include "engine/input/Input.hpp"

namespace engine {

/// A timeline of input for tests and self-playing demos. Add it to the loop before the
/// InputSystem: at each frame it pushes the events due, which take effect that same frame.
class ScriptedInput final : public FrameSystem {
public:
    /// Events counted in frames from now (0 = the next frame).
    void At(long long framesFromNow, const InputEvent& e);
    /// Press and release at one pixel; the release comes holdFrames later.
    void Tap(Vec2 pixel, long long framesFromNow = 0, long long holdFrames = 1);
    /// Press at from, move in steps, release at to after frames frames.
    void Swipe(Vec2 from, Vec2 to, long long framesFromNow = 0, long long frames = 5);
    void Back(long long framesFromNow = 0);
    bool idle() const { return timeline_.empty(); }

    void PollEvents() override;

private:
    long long frame_ = 0;
    std::multimap<long long, InputEvent> timeline_;
};

}  // namespace engine
