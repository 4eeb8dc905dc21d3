#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.hpp"
#include "engine/core/MainLoop.hpp"

namespace engine {

class AudioSource;
class HeadlessAudioBackend;

/// Keeps every AudioSource's state on the main thread and tells the backend what to mix.
/// Sources advance by real seconds in the animation phase (sound does not follow the time
/// scale). Create it before the objects whose sources it plays; clips must outlive it.
class AudioSystem final : public FrameSystem {
public:
    enum class Output { Headless, Device };

    /// Device opens the sound device and, when there is none, falls back to headless (logged).
    explicit AudioSystem(Output output = Output::Headless);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system created last that still lives; null when there is none.
    static AudioSystem* Current();

    void Animate(float dt, float realDt) override;

    AudioBackend& backend() { return *backend_; }
    /// The headless backend (to render what it was told), or null with a device.
    HeadlessAudioBackend* headless() { return headless_; }
    bool hasDevice() const { return backend_->hasDevice(); }

    // AudioSource bookkeeping.
    void Add(AudioSource* s);
    void Remove(AudioSource* s);
    uint32_t NextVoiceId() { return ++lastVoice_; }
    void Queue(const AudioCommand& c) { pending_.push_back(c); }

private:
    template <typename V>
    bool Step(V& voice, float gain, float pitch, float pan, bool loop, float realDt);

    std::unique_ptr<AudioBackend> backend_;
    HeadlessAudioBackend* headless_ = nullptr;
    std::vector<AudioSource*> sources_;
    std::vector<AudioCommand> pending_;
    uint32_t lastVoice_ = 0;
};

}  // namespace engine
