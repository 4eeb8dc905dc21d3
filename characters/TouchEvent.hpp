#pragma once
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"

/// Touch control of the player (singleton: the first to wake). The title demo is played by the
/// autopilot routine CO_PlayerAI; while it runs, the game is in the demo. The steering itself
/// comes with the player's control.
class TouchEvent final : public engine::Behaviour {
public:
    static inline TouchEvent* instance = nullptr;

    ~TouchEvent() override;
    void Awake() override;

    /// Running while the autopilot plays the title demo.
    engine::Coroutine CO_PlayerAI;
    /// Running while the player's touches drive the fighter.
    engine::Coroutine CO_TouchLoop;

    /// The autopilot takes the player.
    void Init();
    /// Touch control goes to the player; the autopilot stops.
    void TouchEventStart();
    /// Stops both loops (a tutorial drives the player itself).
    void StopTouchLoop();

    static bool IsAutopilot() { return instance && instance->CO_PlayerAI.IsRunning(); }
    static void ResetStatics() { instance = nullptr; }

private:
    engine::Routine IE_PlayerAI();
    engine::Routine IE_TouchLoop();
};
