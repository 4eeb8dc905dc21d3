/*
 * Each activation starts a timer that switches the copy off; TakeInit records what a start was
 * given.
 */
#include "core/PoolStandIn.hpp"

#include "core/YieldInstructionCache.hpp"
#include "engine/scene/GameObject.hpp"

void PoolStandIn::OnEnable() { CO_Live = StartCoroutine(IE_Live()); }

void PoolStandIn::TakeInit(std::vector<float> values, engine::Transform* target) {
    initValues = std::move(values);
    initTarget = target;
    ++initCount;
    // Called last, so the callback sees the new values and count.
    if (onInit) onInit();
}

engine::Routine PoolStandIn::IE_Live() {
    co_await YieldInstructionCache::WaitForSeconds(lifeSeconds);
    (go ? go : gameObject())->SetActive(false);
}
