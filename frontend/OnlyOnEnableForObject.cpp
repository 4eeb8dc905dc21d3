#include "frontend/OnlyOnEnableForObject.hpp"

#include "core/YieldInstructionCache.hpp"
#include "engine/scene/GameObject.hpp"

void OnlyOnEnableForObject::OnEnable() { StartCoroutine(IE_Timer()); }

engine::Routine OnlyOnEnableForObject::IE_Timer() {
    co_await YieldInstructionCache::WaitForSeconds(deActiveTimer == 0.0f ? 1.0f : deActiveTimer);
    gameObject()->SetActive(false);
}
