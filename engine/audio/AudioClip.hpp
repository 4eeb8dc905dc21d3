#pragma once
#include <string>
#include <vector>

namespace engine {

/// Mono PCM in floats (-1..1). Content: made at start-up by the SoundLibrary, which owns it;
/// it must outlive every source and the audio system that plays it.
struct AudioClip {
    std::string name;
    /// Samples per second of `samples`.
    int sampleRate = 48000;
    std::vector<float> samples;

    /// Seconds.
    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

}  // namespace engine
