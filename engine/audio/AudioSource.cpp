/*
 * Keeps the playback state of one source; voices are started later, when the system's Animate
 * steps them. Play, PlayOneShot and SetTime only prepare a fresh voice, while stops are queued at
 * once, so an old voice's Stop goes out before its successor's Start. Without a system the calls
 * still change the state, with voice id 0.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

AudioSource::AudioSource() {
    system_ = AudioSystem::Current();
    if (system_) system_->Add(this);
}

AudioSource::~AudioSource() {
    if (system_) system_->Remove(this);
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '", gameObject() ? gameObject()->name() : std::string("?"),
                     "' is not active: not played");
        return;
    }
    if (playing_ && system_) system_->Queue({AudioCommand::Kind::Stop, main_.id});
    // A default Voice is fresh, which makes the next Animate send its Start.
    main_ = Voice{};
    main_.id = system_ ? system_->NextVoiceId() : 0;
    main_.clip = clip;
    // Seconds become clip samples: 0.5 s at 48000 Hz is 24000. The start time is then used up.
    main_.position = startSeconds_ * clip->sampleRate;
    startSeconds_ = 0.0;
    playing_ = true;
}

void AudioSource::Stop() {
    if (system_) {
        if (playing_) system_->Queue({AudioCommand::Kind::Stop, main_.id});
        for (const Voice& v : oneShots_) system_->Queue({AudioCommand::Kind::Stop, v.id});
    }
    oneShots_.clear();
    playing_ = false;
    main_.position = 0.0;
    startSeconds_ = 0.0;
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    Voice v;
    v.id = system_ ? system_->NextVoiceId() : 0;
    v.clip = oneShot;
    // Kept apart from the source's gain, which Animate works out anew each frame and multiplies by
    // this.
    v.volumeScale = volumeScale;
    oneShots_.push_back(v);
}

float AudioSource::time() const {
    if (playing_ && main_.clip) return static_cast<float>(main_.position / main_.clip->sampleRate);
    return static_cast<float>(startSeconds_);
}

void AudioSource::SetTime(float seconds) {
    startSeconds_ = seconds < 0.0f ? 0.0 : seconds;
    if (!playing_) return;
    // A seek is a fresh start at the new place.
    if (system_) system_->Queue({AudioCommand::Kind::Stop, main_.id});
    main_.id = system_ ? system_->NextVoiceId() : 0;
    main_.position = startSeconds_ * main_.clip->sampleRate;
    main_.fresh = true;
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
