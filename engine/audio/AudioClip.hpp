#pragma once
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A clip's samples in 16 bits: sample i is steps[i] * step. The step is the clip's peak over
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
};

/// Mono PCM (Pcm16). Content: made by the SoundLibrary, which owns it; it must outlive every
/// source and the audio system that plays it.
///
/// A library clip knows its length from its recipe and is synthesised on its first use, so that
/// a start pays only for the sounds it plays and every timing is the same as when made at once.
struct AudioClip {
    std::string name;
    /// Samples per second of pcm().
    int sampleRate = 48000;

    AudioClip() = default;
    AudioClip(std::string clipName, int rate, const std::vector<float>& samples)
        : name(std::move(clipName)), sampleRate(rate), pcm_(Pcm16::From(samples)) {}

    /// The samples; a deferred clip is made by the first call, from any thread, and a call while
    /// another thread makes it waits for that making.
    const Pcm16& pcm() const {
        if (deferred_ && !deferred_->done.load(std::memory_order_acquire)) Make();
        return pcm_;
    }
    /// pcm() as floats (tools and checks; the mixer reads pcm()).
    std::vector<float> Decoded() const {
        const Pcm16& p = pcm();
        std::vector<float> out(p.steps.size());
        for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(p.steps[i]) * p.step;
        return out;
    }
    void SetSamples(const std::vector<float>& samples) {
        deferred_.reset();
        pcm_ = Pcm16::From(samples);
    }
    /// Leaves the samples to the first pcm(): make returns exactly frames of them.
    void Defer(size_t frames, std::function<Pcm16()> make) {
        pcm_ = {};
        deferred_ = std::make_unique<Deferred>();
        deferred_->frames = frames;
        deferred_->make = std::move(make);
    }
    /// Whether pcm() returns at once.
    bool made() const { return !deferred_ || deferred_->done.load(std::memory_order_acquire); }

    /// Length in samples, known before they are made.
    size_t frames() const { return deferred_ ? deferred_->frames : pcm_.steps.size(); }
    /// Seconds.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f;
    }

private:
    struct Deferred {
        size_t frames = 0;
        std::function<Pcm16()> make;
        std::once_flag once;
        std::atomic<bool> done{false};
    };
    void Make() const {
        std::call_once(deferred_->once, [this] {
            pcm_ = deferred_->make();
            deferred_->make = nullptr;
            deferred_->done.store(true, std::memory_order_release);
        });
    }

    mutable Pcm16 pcm_;
    std::unique_ptr<Deferred> deferred_;
};

}  // namespace engine
