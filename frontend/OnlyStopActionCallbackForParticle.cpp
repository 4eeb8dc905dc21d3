#include "frontend/OnlyStopActionCallbackForParticle.hpp"

#include "core/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"

void OnlyStopActionCallbackForParticle::Attach(engine::ParticleSystem& ps) {
    ps.onStopped = [this] { OnParticleSystemStopped(); };
}

void OnlyStopActionCallbackForParticle::OnParticleSystemStopped() {
    if (kindOfSwtich == "rainSoundOFF") {
        if (Audio::instance && Audio::instance->sfxLoop.size() > 1) Audio::instance->sfxLoop[1]->Stop();
    } else if (kindOfSwtich == "justDeActive") {
        gameObject()->SetActive(false);
    }
}
