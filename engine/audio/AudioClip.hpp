#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Pcm16.hpp"
#include "engine/audio/StepSequencer.hpp"

namespace engine {

/// Mono PCM: held samples (Pcm16), or a piece of music's Score, mixed as it is read. Content:
/// made by the SoundLibrary, which owns it; it must outlive every source and the audio system
/// that plays it.
///
/// A library clip knows its length from its recipe and is synthesised on its first use, so that
/// a start pays only for the sounds it plays and every timing is the same as when made at once.
struct AudioClip {
    std::string name;
    /// Samples per second.
    int sampleRate = 48000;

    AudioClip() = default;
    AudioClip(std::string clipName, int rate, const std::vector<float>& samples)
        : name(std::move(clipName)), sampleRate(rate), pcm_(Pcm16::From(samples)) {}
    AudioClip(std::string clipName, int rate, Pcm16 samples)
        : name(std::move(clipName)), sampleRate(rate), pcm_(std::move(samples)) {}
    AudioClip(std::string clipName, int rate, Score score)
        : name(std::move(clipName)), sampleRate(rate), score_(std::move(score)), composed_(true) {}

    /// Makes a deferred clip, from any thread; a call while another thread makes it waits for
    /// that making.
    void Prepare() const {
        if (deferred_ && !deferred_->done.load(std::memory_order_acquire)) Make();
    }
    /// A Score rather than held samples (known before it is made).
    bool composed() const { return composed_; }
    /// The held samples (empty for a Score).
    const Pcm16& pcm() const {
        Prepare();
        return pcm_;
    }
    /// The Score (empty for held samples).
    const Score& score() const {
        Prepare();
        return score_;
    }
    /// Samples first..first + count, within frames(), as floats.
    void Read(size_t first, size_t count, float* out) const {
        if (composed()) {
            score().Read(first, count, out);
            return;
        }
        const Pcm16& p = pcm();
        for (size_t i = 0; i < count; ++i) out[i] = p.at(first + i);
    }
    /// Every sample as floats (tools and checks; the mixer reads a block at a time).
    std::vector<float> Decoded() const {
        Prepare();
        std::vector<float> out(frames());
        Read(0, out.size(), out.data());
        return out;
    }
    void SetSamples(const std::vector<float>& samples) {
        deferred_.reset();
        composed_ = false;
        score_ = {};
        pcm_ = Pcm16::From(samples);
    }
    /// Leaves the samples to the first use: make returns exactly frames of them.
    void Defer(size_t frames, std::function<Pcm16()> make) {
        pcm_ = {};
        score_ = {};
        composed_ = false;
        deferred_ = std::make_unique<Deferred>();
        deferred_->frames = frames;
        deferred_->make = std::move(make);
    }
    /// As Defer, for a Score of frames samples.
    void DeferScore(size_t frames, std::function<Score()> make) {
        pcm_ = {};
        score_ = {};
        composed_ = true;
        deferred_ = std::make_unique<Deferred>();
        deferred_->frames = frames;
        deferred_->makeScore = std::move(make);
    }
    /// Whether the clip is made (Prepare returns at once).
    bool made() const { return !deferred_ || deferred_->done.load(std::memory_order_acquire); }

    /// Length in samples, known before they are made.
    size_t frames() const {
        if (deferred_) return deferred_->frames;
        return composed_ ? score_.frames : pcm_.steps.size();
    }
    /// Seconds.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f;
    }

private:
    struct Deferred {
        size_t frames = 0;
        std::function<Pcm16()> make;
        std::function<Score()> makeScore;
        std::once_flag once;
        std::atomic<bool> done{false};
    };
    void Make() const {
        std::call_once(deferred_->once, [this] {
            if (composed_)
                score_ = deferred_->makeScore();
            else
                pcm_ = deferred_->make();
            deferred_->make = nullptr;
            deferred_->makeScore = nullptr;
            deferred_->done.store(true, std::memory_order_release);
        });
    }

    mutable Pcm16 pcm_;
    mutable Score score_;
    bool composed_ = false;
    std::unique_ptr<Deferred> deferred_;
};

}  // namespace engine
