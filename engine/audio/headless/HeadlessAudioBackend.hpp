#pragma once
#include "engine/audio/AudioBackend.hpp"
#include "engine/audio/VoiceMixer.hpp"

namespace engine {

/// No device: the commands reach a mixer at once and nothing plays. Render mixes on demand, so
/// tests can listen to exactly what a device would have been told.
class HeadlessAudioBackend final : public AudioBackend {
public:
    explicit HeadlessAudioBackend(int sampleRate = 48000) : mixer_(sampleRate) {}

    void Submit(const std::vector<AudioCommand>& commands) override {
        for (const AudioCommand& c : commands) mixer_.Apply(c);
    }
    int sampleRate() const override { return mixer_.outputRate(); }
    bool hasDevice() const override { return false; }
    std::string name() const override { return "headless"; }

    /// Mixes the next frames stereo frames into out (2 x frames floats).
    void Render(float* out, int frames) { mixer_.Render(out, frames); }
    const VoiceMixer& mixer() const { return mixer_; }

private:
    VoiceMixer mixer_;
};

}  // namespace engine
