#include "characters/TouchEvent.hpp"

#include "core/YieldInstructionCache.hpp"

TouchEvent::~TouchEvent() {
    if (instance == this) instance = nullptr;
}

void TouchEvent::Awake() {
    if (!instance) instance = this;
}

void TouchEvent::Init() {
    StopTouchLoop();
    CO_PlayerAI = StartCoroutine(IE_PlayerAI());
}

void TouchEvent::TouchEventStart() {
    StopTouchLoop();
    CO_TouchLoop = StartCoroutine(IE_TouchLoop());
}

void TouchEvent::StopTouchLoop() {
    StopCoroutine(CO_PlayerAI);
    StopCoroutine(CO_TouchLoop);
    CO_PlayerAI = {};
    CO_TouchLoop = {};
}

// Both loops step once per physics step; their decisions come with the player's control.
engine::Routine TouchEvent::IE_PlayerAI() {
    for (;;) co_await YieldInstructionCache::WaitForFixedUpdate;
}

engine::Routine TouchEvent::IE_TouchLoop() {
    for (;;) co_await YieldInstructionCache::WaitForFixedUpdate;
}
