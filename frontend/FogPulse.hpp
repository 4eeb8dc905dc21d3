#pragma once
#include <algorithm>
#include <cmath>

/// The fog band's x scale of the popups after elapsed real seconds: it eases from minValue to
/// maxValue over duration seconds and back, and so on.
inline float FogPulseScale(float elapsed, float minValue, float maxValue, float duration) {
    const float period = 2.0f * duration;
    float p = std::fmod(std::max(elapsed, 0.0f), period);
    if (p > duration) p = period - p;
    const float s = std::clamp(p * (1.0f / duration), 0.0f, 1.0f);
    const float eased = s * s * (3.0f - 2.0f * s);
    return minValue + (maxValue - minValue) * eased;
}
