#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Samples in 16 bits: sample i is steps[i] * step. The step is the samples' peak over
/// kFullScale, so that a quiet sound keeps as fine a grain as a loud one; each sample is within
/// half a step of the float it was made from, in half the memory of floats.
struct Pcm16 {
    static constexpr float kFullScale = 32767.0f;
    std::vector<int16_t> steps;
    float step = 1.0f / kFullScale;

    /// The step that keeps samples whose largest magnitude is peak (clamped to 0..1).
    static float StepFor(float peak) {
        peak = std::min(peak, 1.0f);
        return peak > 0.0f ? peak / kFullScale : 1.0f / kFullScale;
    }
    static int16_t Quantise(float x, float step) {
        if (!(x == x)) return 0;  // NaN
        const float q = std::round(std::clamp(x, -1.0f, 1.0f) / step);
        return static_cast<int16_t>(std::clamp(q, -kFullScale, kFullScale));
    }
    /// Samples clamped to -1..1, at the step of their peak.
    static Pcm16 From(const std::vector<float>& samples) {
        float peak = 0.0f;
        for (float x : samples) peak = std::max(peak, std::fabs(x));
        Pcm16 out;
        out.step = StepFor(peak);
        out.steps.resize(samples.size());
        for (size_t i = 0; i < samples.size(); ++i) out.steps[i] = Quantise(samples[i], out.step);
        return out;
    }
    float at(size_t i) const { return static_cast<float>(steps[i]) * step; }
};

}  // namespace engine
