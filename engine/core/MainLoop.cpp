/*
 * Advances the game by one frame, turning a variable real time into a whole number of fixed steps
 * followed by one variable update. Time's globals are set just before the callbacks that read
 * them, so the order of assignments matters as much as the order of calls.
 */
#include "engine/core/MainLoop.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

void MainLoop::RemoveSystem(FrameSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void MainLoop::Frame(float realDelta) {
    Scheduler& sched = scene_.scheduler();
    ++Time::frameCount;

    for (FrameSystem* s : systems_) s->PollEvents();

    // Fixed steps: the accumulator holds scaled seconds.
    stepsLastFrame_ = 0;
    // At a time scale of zero no step runs, yet Update, animation and rendering still do, with a
    // deltaTime of 0.
    if (Time::timeScale > 0.0f) {
        accumulator_ += static_cast<double>(realDelta) * Time::timeScale;
        while (Time::fixedDeltaTime > 0.0f) {
            double fdt = Time::fixedDeltaTime;
            // Relative tolerance so that a 0.02 s frame always makes exactly one step.
            if (accumulator_ < fdt * (1.0 - 1e-4)) break;
            if (stepsLastFrame_ == kMaxStepsPerFrame) {
                // Keeps only the part below one step: with a step of 0.02, a backlog of 0.05
                // becomes about 0.01.
                accumulator_ = std::fmod(accumulator_, fdt);
                break;
            }
            // The tolerance can admit a step slightly early, which would leave a tiny negative
            // remainder.
            accumulator_ = std::max(0.0, accumulator_ - fdt);
            Time::inFixedTimeStep = true;
            Time::deltaTime = Time::fixedDeltaTime;
            scene_.RunFixedUpdate();
            for (FrameSystem* s : systems_) s->PhysicsStep(Time::fixedDeltaTime);
            Time::fixedTime += fdt;
            Time::inFixedTimeStep = false;
            sched.RunFixedStepWaiters();
            ++stepsLastFrame_;
            ++totalSteps_;
        }
    }

    Time::unscaledDeltaTime = realDelta;
    Time::deltaTime = realDelta * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += realDelta;
    scene_.RunUpdate();
    sched.RunFrameWaiters();

    for (FrameSystem* s : systems_) s->Animate(Time::deltaTime, realDelta);
    scene_.RunLateUpdate();
    for (FrameSystem* s : systems_) s->Render();
    sched.RunEndOfFrameWaiters();
}

}  // namespace engine
