#pragma once
#include <vector>

namespace engine {

class Scene;

/// A part of the engine that takes a turn in the frame (physics, animation, drawing, input).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    /// 1. Platform events.
    virtual void PollEvents() {}
    /// 2. After FixedUpdate in each physics step: simulate dt scaled seconds and dispatch contacts.
    virtual void PhysicsStep(float /*dt*/) {}
    /// 4. Advance animators by scaled (or, for unscaled animators, real) seconds.
    virtual void Animate(float /*dt*/, float /*realDt*/) {}
    /// 6. Draw the world, then the canvases.
    virtual void Render() {}
};

/// Runs frames in the engine's fixed order: events, physics steps (FixedUpdate, step, contacts,
/// physics-step routines), Update and frame routines, animators, LateUpdate, rendering, end-of-frame
/// routines.
class MainLoop {
public:
    explicit MainLoop(Scene& scene) : scene_(scene) {}

    /// Systems take their turns in the order they were added. Not owned.
    void AddSystem(FrameSystem* system) { systems_.push_back(system); }
    void RemoveSystem(FrameSystem* system);

    /// One frame of realDelta real seconds.
    void Frame(float realDelta);

    /// At most this many physics steps in one frame; the backlog beyond them is dropped.
    static constexpr int kMaxStepsPerFrame = 8;
    int stepsLastFrame() const { return stepsLastFrame_; }
    long long totalSteps() const { return totalSteps_; }

    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    Scene& scene() { return scene_; }

private:
    Scene& scene_;
    std::vector<FrameSystem*> systems_;
    double accumulator_ = 0.0;
    int stepsLastFrame_ = 0;
    long long totalSteps_ = 0;
    bool quit_ = false;
};

}  // namespace engine
