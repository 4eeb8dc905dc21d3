#include "engine/audio/sdl/SdlAudioBackend.hpp"

#include <SDL.h>

#include <mutex>
#include <vector>

#include "engine/audio/VoiceMixer.hpp"
#include "engine/core/QuietStderr.hpp"

namespace engine {

namespace {

constexpr int kRate = 48000;

constexpr int kBlock = 512;  // about 11 ms at 48 kHz

// The main thread appends to pending_ under the lock; the callback swaps it out under the same
// lock and works on its own copy, so neither side holds the lock for longer than a swap or an
// append, and the audio thread never allocates.
class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend() : mixer_(kRate) {
        pending_.reserve(1024);
        working_.reserve(1024);
    }
    ~SdlAudioBackend() override {
        QuietStderr quiet;
        if (device_) SDL_CloseAudioDevice(device_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open(std::string& error) {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        started_ = true;
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = kBlock;
        want.callback = &SdlAudioBackend::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No allowed changes: SDL converts to whatever the device does.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            error = SDL_GetError();
            return false;
        }
        driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?";
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void Submit(const std::vector<AudioCommand>& commands) override {
        if (commands.empty()) return;
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.insert(pending_.end(), commands.begin(), commands.end());
    }
    int sampleRate() const override { return kRate; }
    bool hasDevice() const override { return true; }
    std::string name() const override { return "sdl (" + driver_ + ")"; }

private:
    static void Callback(void* userdata, Uint8* stream, int bytes) {
        auto* self = static_cast<SdlAudioBackend*>(userdata);
        {
            std::lock_guard<std::mutex> lock(self->mutex_);
            self->working_.swap(self->pending_);
        }
        for (const AudioCommand& c : self->working_) self->mixer_.Apply(c);
        self->working_.clear();
        self->mixer_.Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    }

    VoiceMixer mixer_;
    std::mutex mutex_;
    std::vector<AudioCommand> pending_;
    std::vector<AudioCommand> working_;
    SDL_AudioDeviceID device_ = 0;
    bool started_ = false;
    std::string driver_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudio(std::string& error) {
    auto backend = std::make_unique<SdlAudioBackend>();
    if (!backend->Open(error)) return nullptr;
    return backend;
}

}  // namespace engine
