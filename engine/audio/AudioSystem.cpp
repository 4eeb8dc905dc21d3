/*
 * Steps the voices of the registered sources once a frame and sends the backend only what changed.
 * Sources register themselves on construction and queue their stops between frames; Animate then
 * works out gain, pitch and pan, and Step adds a Start, Update or Stop for each voice as needed.
 * The whole queue goes out in one Submit at the end, in the order it was filled. Positions are
 * reckoned here from real time, not read back from the backend.
 */
#include "engine/audio/AudioSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/headless/HeadlessAudioBackend.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SlotList.hpp"
#include "engine/core/SystemLayer.hpp"

namespace engine {

namespace {
// Live systems, newest last: Current stays right whatever order they go in.
std::vector<AudioSystem*>& Live() {
    static std::vector<AudioSystem*> live;
    return live;
}
constexpr float kMaxPitch = 4.0f;
}  // namespace

AudioSystem::AudioSystem(Output output) {
    if (output == Output::Device) {
        // Logged as it stands when no opener is installed.
        std::string error = "this program has no sound layer";
        if (auto open = SystemLayer::Installed().openAudio) backend_ = open(error);
        if (backend_) {
            Log::Info("sound: ", backend_->name(), " at ", backend_->sampleRate(), " Hz");
        } else {
            Log::Info("sound: no device (", error, "); playing headless");
        }
    }
    if (!backend_) {
        auto h = std::make_unique<HeadlessAudioBackend>();
        headless_ = h.get();
        backend_ = std::move(h);
    }
    pending_.reserve(256);
    Live().push_back(this);
}

AudioSystem::~AudioSystem() {
    // A source may outlive the system: with its pointer cleared, its destructor and later calls no
    // longer reach here.
    for (AudioSource* s : sources_) s->system_ = nullptr;
    std::erase(Live(), this);
}

AudioSystem* AudioSystem::Current() { return Live().empty() ? nullptr : Live().back(); }

void AudioSystem::Add(AudioSource* s) { SlotAdd(sources_, s, &AudioSource::systemSlot_); }

void AudioSystem::Remove(AudioSource* s) {
    SlotRemove(sources_, s, &AudioSource::systemSlot_);
    s->system_ = nullptr;
}

template <typename V>
bool AudioSystem::Step(V& v, float gain, float pitch, float pan, bool loop, float realDt) {
    const AudioClip& clip = *v.clip;
    if (v.fresh) {
        // A sound started this frame begins at its start position now and moves from the next frame.
        // Its samples are made here, on the first play, never on the device's thread; without a
        // device only a render of the headless mixer needs them, and makes them then.
        if (hasDevice()) clip.Prepare();
        Queue({AudioCommand::Kind::Start, v.id, &clip, v.position, pitch, gain, loop, pan});
        v.fresh = false;
        v.sentPitch = pitch;
        v.sentGain = gain;
        v.sentPan = pan;
        v.sentLoop = loop;
        return true;
    }
    // At pitch 2, 0.01 s of a 48000 Hz clip moves 960 samples; pitch 0 holds the voice in place.
    v.position += static_cast<double>(realDt) * pitch * clip.sampleRate;
    const double len = static_cast<double>(clip.frames());
    if (v.position >= len) {
        // An empty clip ends even when looping, since fmod by a zero length would give NaN.
        if (!loop || len <= 0.0) {
            Queue({AudioCommand::Kind::Stop, v.id, nullptr, 0.0, 1.0f, 0.0f, false});
            return false;
        }
        // Keeps the overshoot, so the loop stays in time: 48280 in a clip of 48000 samples becomes
        // 280. Wrapping sends no command.
        v.position = std::fmod(v.position, len);
    }
    // Compared with what was last sent, so a steady voice costs no commands.
    if (pitch != v.sentPitch || gain != v.sentGain || loop != v.sentLoop || pan != v.sentPan) {
        Queue({AudioCommand::Kind::Update, v.id, nullptr, 0.0, pitch, gain, loop, pan});
        v.sentPitch = pitch;
        v.sentGain = gain;
        v.sentPan = pan;
        v.sentLoop = loop;
    }
    return true;
}

void AudioSystem::Animate(float /*dt*/, float realDt) {
    for (AudioSource* s : sources_) {
        if (!s->playing_ && s->oneShots_.empty()) continue;
        float group = s->outputAudioMixerGroup ? s->outputAudioMixerGroup->EffectiveGain() : 1.0f;
        // Mute only zeroes the gain; the voice is still stepped, so its time runs on and unmuting
        // resumes at the right place.
        float gain = s->mute ? 0.0f : std::clamp(s->volume, 0.0f, 1.0f) * group;
        float pitch = std::clamp(s->pitch, 0.0f, kMaxPitch);
        float pan = std::clamp(s->panStereo, -1.0f, 1.0f);
        if (s->playing_ && !Step(s->main_, gain, pitch, pan, s->loop, realDt)) {
            s->playing_ = false;
            s->main_.position = 0.0;
        }
        auto& shots = s->oneShots_;
        shots.erase(std::remove_if(shots.begin(), shots.end(),
                                   [&](AudioSource::Voice& v) {
                                       // Step moves the voice and queues commands, so it must run
                                       // once per voice and frame; remove_if calls its predicate
                                       // exactly once for each element. One-shots never loop,
                                       // whatever the source's setting.
                                       return !Step(v, gain * v.volumeScale, pitch, pan, false, realDt);
                                   }),
                    shots.end());
    }
    if (!pending_.empty()) {
        backend_->Submit(pending_);
        pending_.clear();
    }
}

}  // namespace engine
