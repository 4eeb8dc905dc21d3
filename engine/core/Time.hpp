#pragma once

namespace engine {

/// The clock of the frame. Scaled values follow timeScale; unscaled ones are real seconds.
struct Time {
    /// Multiplier of game time; 0 pauses (no physics steps, scaled waits stop).
    static inline float timeScale = 1.0f;
    /// Length of one physics step in scaled seconds; the game keeps it at 0.02 x timeScale.
    static inline float fixedDeltaTime = 0.02f;
    /// Scaled seconds of the current frame (inside FixedUpdate: fixedDeltaTime).
    static inline float deltaTime = 0.0f;
    /// Real seconds of the current frame.
    static inline float unscaledDeltaTime = 0.0f;
    /// Scaled seconds since start (double inside so that long runs keep 0.02 s frames exact).
    static inline double time = 0.0;
    static inline double unscaledTime = 0.0;
    /// Scaled seconds of the physics steps made so far (inside FixedUpdate: up to the start of this step).
    static inline double fixedTime = 0.0;
    static inline long long frameCount = 0;
    /// True while FixedUpdate and the physics step run.
    static inline bool inFixedTimeStep = false;

    static void Reset() {
        timeScale = 1.0f;
        fixedDeltaTime = 0.02f;
        deltaTime = unscaledDeltaTime = 0.0f;
        time = unscaledTime = fixedTime = 0.0;
        frameCount = 0;
        inFixedTimeStep = false;
    }
};

}  // namespace engine
