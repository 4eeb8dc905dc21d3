#include "frontend/OnlyDeActiveForTimer.hpp"

#include "core/YieldInstructionCache.hpp"
#include "engine/scene/GameObject.hpp"

void OnlyDeActiveForTimer::OnEnable() { StartCoroutine(IE_Timer()); }

engine::Routine OnlyDeActiveForTimer::IE_Timer() {
    co_await YieldInstructionCache::WaitForSeconds(timer);
    (go ? go : gameObject())->SetActive(false);
}
