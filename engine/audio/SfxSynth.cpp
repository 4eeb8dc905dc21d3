#include "engine/audio/SfxSynth.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr size_t kControlSamples = 32;

// Local generator: synthesis must not draw from (or disturb) the game's Random.
struct Noise {
    uint32_t s;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};
// The pitch at sample i of a control step. One function for the synthesis and for the length,
// which a downward glide past minFrequency cuts: the two must agree to the sample.
double ControlPitch(const SfxRecipe& r, size_t i, double sr) {
    const double t = static_cast<double>(i) / sr;
    const double tp = r.repeat > 0.0f ? std::fmod(t, static_cast<double>(r.repeat)) : t;
    double semis = r.slide * tp + 0.5 * r.slideAccel * tp * tp;
    if (r.vibratoDepth != 0.0f) semis += r.vibratoDepth * std::sin(kTwoPi * r.vibratoRate * t);
    double f = r.frequency * std::exp2(semis / 12.0);
    if (r.arpeggioRatio > 0.0f && tp >= r.arpeggioTime) f *= r.arpeggioRatio;
    return f;
}

size_t FullFrames(const SfxRecipe& r, double sr) { return static_cast<size_t>(std::max(0.0f, r.duration()) * sr); }
}  // namespace

size_t SfxFrames(const SfxRecipe& r, int sampleRate) {
    const double sr = sampleRate;
    const size_t n = FullFrames(r, sr);
    if (!(r.minFrequency > 0.0f)) return n;
    for (size_t i = 0; i < n; i += kControlSamples) {
        if (ControlPitch(r, i, sr) < r.minFrequency) return i;
    }
    return n;
}

std::vector<float> SynthesizeSfx(const SfxRecipe& r, int sampleRate) {
    const double sr = sampleRate;
    const size_t n = SfxFrames(r, sampleRate);
    // Every sample is written below: no zero fill first.
    std::vector<float> out;
    out.reserve(n);
    Noise noise{r.seed ? r.seed : 1u};
    float noiseValue = noise.Next();
    double phase = 0.0;
    double lp = 0.0, hpLow = 0.0;
    const double lpA = r.lowPass > 0.0f ? 1.0 - std::exp(-kTwoPi * r.lowPass / sr) : 1.0;
    const double hpA = r.highPass > 0.0f ? 1.0 - std::exp(-kTwoPi * r.highPass / sr) : 0.0;
    double f = r.frequency;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / sr;
        // Pitch moves at a control rate of 1.5 kHz: far above any glide or vibrato, and the
        // exponentials are most of the cost per sample.
        if (i % kControlSamples == 0) f = ControlPitch(r, i, sr);
        phase += f / sr;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            noiseValue = noise.Next();
        }
        double x = 0.0;
        switch (r.wave) {
            case Waveform::Square: {
                double duty = std::clamp(static_cast<double>(r.duty) + r.dutySweep * t, 0.05, 0.95);
                x = phase < duty ? 1.0 : -1.0;
                break;
            }
            case Waveform::Saw: x = 2.0 * phase - 1.0; break;
            case Waveform::Sine: x = std::sin(kTwoPi * phase); break;
            case Waveform::Triangle: x = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
            case Waveform::Noise: x = noiseValue; break;
        }
        double env;
        if (t < r.attack) {
            env = t / r.attack;
        } else if (t < r.attack + r.sustain) {
            env = 1.0 + r.punch * (1.0 - (t - r.attack) / r.sustain);
        } else {
            env = r.decay > 0.0f ? std::max(0.0, 1.0 - (t - r.attack - r.sustain) / r.decay) : 0.0;
        }
        lp += lpA * (x - lp);
        double y = lp;
        if (hpA > 0.0) {
            hpLow += hpA * (y - hpLow);
            y -= hpLow;
        }
        out.push_back(static_cast<float>(std::clamp(y * env * r.volume, -1.0, 1.0)));
    }
    return out;
}

}  // namespace engine
