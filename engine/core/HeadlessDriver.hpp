#pragma once

#include "engine/core/MainLoop.hpp"

namespace engine {

/// Drives the main loop without a window: every frame is exactly 0.02 real seconds, so a run is a
/// pure function of its seed and its scripted input.
class HeadlessDriver {
public:
    static constexpr float kFrameSeconds = 0.02f;

    explicit HeadlessDriver(MainLoop& loop) : loop_(loop) {}

    void RunFrames(long long frames);
    /// Frames until this many real seconds have passed (rounded to whole frames).
    void RunSeconds(double seconds);

private:
    MainLoop& loop_;
};

}  // namespace engine
