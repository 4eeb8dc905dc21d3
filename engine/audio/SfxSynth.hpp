#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

enum class Waveform : uint8_t { Square, Saw, Sine, Triangle, Noise };

/// One synthesised effect, in the manner of the classic retro effect generators. Times are in
/// seconds, frequencies in Hz, pitch changes in semitones.
struct SfxRecipe {
    Waveform wave = Waveform::Square;
    float frequency = 440.0f;
    /// Pitch glide in semitones per second, and its change in semitones per second squared.
    float slide = 0.0f;
    float slideAccel = 0.0f;
    /// The sound ends when a downward glide passes this (0: never).
    float minFrequency = 0.0f;
    float vibratoDepth = 0.0f;  ///< semitones
    float vibratoRate = 0.0f;   ///< Hz
    /// Frequency multiplier that takes over at arpeggioTime (0: none).
    float arpeggioRatio = 0.0f;
    float arpeggioTime = 0.0f;
    /// Square duty cycle 0..1 and its change per second.
    float duty = 0.5f;
    float dutySweep = 0.0f;
    float attack = 0.0f;
    float sustain = 0.1f;
    /// Extra loudness at the start of sustain, 0..1, fading over the sustain.
    float punch = 0.0f;
    float decay = 0.2f;
    /// One-pole filters; 0 switches a filter off.
    float lowPass = 0.0f;
    float highPass = 0.0f;
    /// Restarts the pitch envelope this often (0: never).
    float repeat = 0.0f;
    float volume = 0.5f;
    /// Seeds the noise; the same recipe always gives the same samples.
    uint32_t seed = 1;

    float duration() const { return attack + sustain + decay; }
};

/// Renders a recipe as mono samples at sampleRate; deterministic.
std::vector<float> SynthesizeSfx(const SfxRecipe& recipe, int sampleRate);
/// How many samples SynthesizeSfx gives, without synthesising (a glide past minFrequency ends
/// the sound early).
size_t SfxFrames(const SfxRecipe& recipe, int sampleRate);

}  // namespace engine
