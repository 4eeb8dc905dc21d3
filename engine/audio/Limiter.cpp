#include "engine/audio/Limiter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Coefficient(float seconds, int rate) {
    return std::exp(-1.0f / (std::max(1e-5f, seconds) * static_cast<float>(std::max(1, rate))));
}
}  // namespace

Limiter::Limiter(int sampleRate, float attackSeconds, float releaseSeconds)
    : attack_(Coefficient(attackSeconds, sampleRate)), release_(Coefficient(releaseSeconds, sampleRate)) {}

float Limiter::Bend(float x) {
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    // Slope 1 at the knee and ever flatter after it; u / (1 + u) still tells large inputs apart
    // where a tanh would have rounded them all to the ceiling.
    constexpr float w = kCeiling - kKnee;
    const float u = (a - kKnee) / w;
    return std::copysign(kKnee + w * (u / (1.0f + u)), x);
}

void Limiter::Process(float* stereo, int frames) {
    float env = envelope_;
    for (int i = 0; i < frames; ++i) {
        float l = stereo[2 * i] * kHeadroom;
        float r = stereo[2 * i + 1] * kHeadroom;
        // One gain for both sides keeps a sound where it was placed.
        const float peak = std::max(std::fabs(l), std::fabs(r));
        env = peak > env ? peak + (env - peak) * attack_ : peak + (env - peak) * release_;
        if (env > kKnee) {
            const float g = kKnee / env;
            l *= g;
            r *= g;
        }
        stereo[2 * i] = Bend(l);
        stereo[2 * i + 1] = Bend(r);
    }
    // A NaN voice must not silence the bus for good.
    envelope_ = std::isfinite(env) ? env : 0.0f;
}

}  // namespace engine
