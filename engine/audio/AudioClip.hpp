#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Mono PCM in floats (-1..1). Content: made by the SoundLibrary, which owns it; it must outlive
/// every source and the audio system that plays it.
///
/// A library clip knows its length from its recipe and is synthesised on its first use, so that
/// a start pays only for the sounds it plays and every timing is the same as when made at once.
struct AudioClip {
    std::string name;
    /// Samples per second of samples().
    int sampleRate = 48000;

    AudioClip() = default;
    AudioClip(std::string clipName, int rate, std::vector<float> samples)
        : name(std::move(clipName)), sampleRate(rate), samples_(std::move(samples)) {}

    /// The samples; a deferred clip is made by the first call, from any thread, and a call while
    /// another thread makes it waits for that making.
    const std::vector<float>& samples() const {
        if (deferred_ && !deferred_->done.load(std::memory_order_acquire)) Make();
        return samples_;
    }
    void SetSamples(std::vector<float> samples) {
        deferred_.reset();
        samples_ = std::move(samples);
    }
    /// Leaves the samples to the first samples(): make returns exactly frames of them.
    void Defer(size_t frames, std::function<std::vector<float>()> make) {
        samples_.clear();
        deferred_ = std::make_unique<Deferred>();
        deferred_->frames = frames;
        deferred_->make = std::move(make);
    }
    /// Whether samples() returns at once.
    bool made() const { return !deferred_ || deferred_->done.load(std::memory_order_acquire); }

    /// Length in samples, known before they are made.
    size_t frames() const { return deferred_ ? deferred_->frames : samples_.size(); }
    /// Seconds.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f;
    }

private:
    struct Deferred {
        size_t frames = 0;
        std::function<std::vector<float>()> make;
        std::once_flag once;
        std::atomic<bool> done{false};
    };
    void Make() const {
        std::call_once(deferred_->once, [this] {
            samples_ = deferred_->make();
            deferred_->make = nullptr;
            deferred_->done.store(true, std::memory_order_release);
        });
    }

    mutable std::vector<float> samples_;
    std::unique_ptr<Deferred> deferred_;
};

}  // namespace engine
