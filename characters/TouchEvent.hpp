#pragma once
#include "core/Autopilot.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

/// Turns the primary pointer into the player's motion commands (singleton: the first to wake):
/// a release near its press is a tap (teleport, or teleport and attack when it meets an enemy),
/// a release farther than minSwipeDistance pixels is a swipe. Behind the title screen the
/// autopilot CO_PlayerAI writes the commands instead; while it runs, the game is in the demo.
class TouchEvent final : public engine::Behaviour, public engine::Current<TouchEvent, Autopilot>, public Autopilot {
public:
    /// The lowest world height a touch point is taken at.
    static constexpr float kMinTouchHeight = 2.0f;
    void Awake() override;

    /// Screen pixels above which a release counts as a swipe; set from the screen when waking.
    float minSwipeDistance = 0.0f;
    /// Pixels, origin bottom-left.
    engine::Vec2 touchDownMousePos{};
    engine::Vec2 releaseMousePos{};
    /// World units, y raised to at least kMinTouchHeight.
    engine::Vec2 touchDownWorldPos{};
    engine::Vec2 releaseWorldPos{};
    /// Character number found at the last tap, -1 none.
    int getEnemyNumberOnTouched = -1;
    /// The enemy the player moves to and attacks.
    int currentEnemyNumber = -1;
    /// On-screen margins of the enemy the autopilot last looked at.
    engine::Vec2 isVisibleOnScreen{};

    engine::Coroutine CO_TouchEvent;
    /// Running while the autopilot plays the title demo.
    engine::Coroutine CO_PlayerAI;

    /// The swipe threshold for a screen of width x height pixels.
    static float SwipeThreshold(int width, int height);

    /// Touch control goes to the player; the autopilot stops.
    void TouchEventStart();
    /// The autopilot takes the player (the title demo).
    void Init();
    /// Stops both loops (a tutorial drives the player itself).
    void StopCo();
    /// Resolves a tap at releaseWorldPos into a move or an attack command.
    void SetKindOfMotionFromRelreaseWorldPosition();
    /// Scripted input: kind 2 a swipe, 1 a tap at releaseworldpos, 0 only stores the point.
    void EasyTouch(int kind, engine::Vec2 releaseworldpos, engine::Vec2 touchdownworldpos);

    static bool IsAutopilot() { return Autopilot::Running(); }
    bool Playing() const override { return CO_PlayerAI.IsRunning(); }

private:
    engine::Routine IE_TouchEvent();
    engine::Routine IE_PlayerAI();
    void Press();
    void Release();
};
