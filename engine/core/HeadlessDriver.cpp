/*
 * Runs the loop in fixed steps, stopping early when it asks to quit; one second is 50 frames.
 */
#include "engine/core/HeadlessDriver.hpp"

#include <cmath>

namespace engine {

void HeadlessDriver::RunFrames(long long frames) {
    for (long long i = 0; i < frames && !loop_.quitRequested(); ++i) loop_.Frame(kFrameSeconds);
}

void HeadlessDriver::RunSeconds(double seconds) {
    RunFrames(static_cast<long long>(std::llround(seconds / kFrameSeconds)));
}

}  // namespace engine
