#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/audio/AudioCommand.hpp"
#include "engine/audio/Limiter.hpp"

namespace engine {

/// Mixes voices into interleaved stereo: linear-interpolation resampling for pitch, each voice
/// placed by its pan, gain and pan changes ramped over a block so that they do not click, and the
/// sum through the master bus's Limiter. Allocates nothing after construction,
/// so it may run on the audio thread; not thread-safe by itself (the backend serialises).
class VoiceMixer final {
public:
    static constexpr int kMaxVoices = 128;

    /// outputRate in samples per second.
    explicit VoiceMixer(int outputRate = 48000) : outputRate_(outputRate) {}

    void Apply(const AudioCommand& c);
    /// Overwrites frames stereo frames (2 x frames floats), every sample within the limiter's
    /// ceiling.
    void Render(float* stereo, int frames);

    /// The gains of the left and right side for a pan: both 1 in the middle, the far side
    /// falling to 0 at the edge along a quarter sine (so a half pan is not half as loud).
    static void PanGains(float pan, float& left, float& right);

    int activeVoices() const;
    int outputRate() const { return outputRate_; }

private:
    struct Voice {
        uint32_t id = 0;
        const AudioClip* clip = nullptr;
        double position = 0.0;  // clip samples
        double step = 1.0;      // clip samples per output sample
        float gain = 0.0f;      // where the last block ended
        float targetGain = 0.0f;
        float pan = 0.0f;
        float targetPan = 0.0f;
        bool loop = false;
        bool active = false;
    };
    Voice* Find(uint32_t id);
    double StepFor(const AudioClip* clip, float pitch) const;
    struct ScoreSamples;
    template <typename Samples>
    void MixVoice(Voice& v, Samples& samples, size_t n, float* stereo, int frames);

    int outputRate_;
    std::array<Voice, kMaxVoices> voices_{};
    // Samples of the Score being mixed: a window's worth, read once per block and voice.
    static constexpr size_t kWindow = 2048;
    std::array<float, kWindow + 1> window_{};
    Limiter limiter_{outputRate_};
};

}  // namespace engine
