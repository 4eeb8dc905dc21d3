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
        if (Audio::Get().sfxLoop.size() > 1) Audio::Get().sfxLoop[1]->Stop();
    } else if (kindOfSwtich == "justDeActive") {
        gameObject()->SetActive(false);
    }
}
