#pragma once
#include <algorithm>
#include <cmath>

#include "engine/routine/Routine.hpp"

namespace engine::ui {
class RectTransform;
}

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

/// The popups' fog band breathing: its x scale between 1 and 1.5 over 10 real seconds and back,
/// set once per fixed step of real time until stopped. Nothing when fog is null; fog must outlive
/// the routine (start it on the fog's owner).
engine::Routine FogPulse(engine::ui::RectTransform* fog);
