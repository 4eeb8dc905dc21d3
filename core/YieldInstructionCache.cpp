/*
 * Hands out wait objects by reference, so that routines asking for equal times share one. A
 * request is rounded by KeyOf, looked up in the map and added on first use. A std::map leaves its
 * nodes in place as it grows, so earlier references hold until ResetStatics clears it.
 */
#include "core/YieldInstructionCache.hpp"

#include <cmath>

#include "engine/core/Mathf.hpp"

const engine::WaitForEndOfFrame YieldInstructionCache::WaitForEndOfFrame{};
const engine::WaitForFixedUpdate YieldInstructionCache::WaitForFixedUpdate{};
std::map<float, engine::WaitForSeconds> YieldInstructionCache::_timeInterval;
float YieldInstructionCache::fixedSeconds = 0.0f;
const engine::WaitForSeconds* YieldInstructionCache::wfs = nullptr;

// Works in whole hundredths: 0.304 becomes 30.4, then 30, then 0.3. NaN fails the > test and gets
// key 0, which also keeps it out of the map's ordering.
float YieldInstructionCache::KeyOf(float seconds) {
    float hundredths = seconds * 100.0f;
    // Keeps the int conversion defined; no routine waits anywhere near 2^31 hundredths.
    if (!std::isfinite(hundredths)) hundredths = hundredths > 0.0f ? 2.0e9f : 0.0f;
    hundredths = engine::Mathf::Clamp(hundredths, -2.0e9f, 2.0e9f);
    return static_cast<float>(engine::Mathf::RoundToInt(hundredths)) * 0.01f;
}

const engine::WaitForSeconds& YieldInstructionCache::WaitForSeconds(float seconds) {
    fixedSeconds = KeyOf(seconds);
    auto it = _timeInterval.find(fixedSeconds);
    if (it == _timeInterval.end()) it = _timeInterval.emplace(fixedSeconds, engine::WaitForSeconds(fixedSeconds)).first;
    wfs = &it->second;
    return *wfs;
}

void YieldInstructionCache::ResetStatics() {
    _timeInterval.clear();
    fixedSeconds = 0.0f;
    wfs = nullptr;
}
