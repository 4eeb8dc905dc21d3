/*
 * Turns a tree of decibel volumes into the linear gains that sources are scaled by. A group stores
 * only its own decibels and the gain is worked out by walking the parents at each query, so a
 * change anywhere up the chain counts from the next query on. Exposed parameters are just names
 * for existing groups and hold no value of their own.
 */
#include "engine/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.hpp"

namespace engine {

void AudioMixerGroup::SetVolumeDb(float db) { volumeDb_ = std::clamp(db, AudioMixer::kSilentDb, 20.0f); }

float AudioMixerGroup::EffectiveGain() const {
    float g = 1.0f;
    // Two nested groups at -6 dB give about 0.501 * 0.501 = 0.251; a single one at -80 dB makes
    // the whole product 0.
    for (const AudioMixerGroup* p = this; p; p = p->parent_) g *= AudioMixer::DbToGain(p->volumeDb_);
    return g;
}

AudioMixer::AudioMixer() { groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr)); }

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    groups_.push_back(std::make_unique<AudioMixerGroup>(std::move(name), parent ? parent : master()));
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_) {
        if (g->name() == name) return g.get();
    }
    return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup* group) {
    FIGGAN_ASSERT(group, "an exposed volume needs its group");
    exposed_.emplace_back(std::move(parameter), group);
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    for (auto& [name, group] : exposed_) {
        // The first match wins: a name exposed twice drives only the group exposed first.
        if (name == parameter) {
            group->SetVolumeDb(db);
            return true;
        }
    }
    return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    for (const auto& [name, group] : exposed_) {
        if (name == parameter) {
            db = group->volumeDb();
            return true;
        }
    }
    return false;
}

float AudioMixer::DbToGain(float db) {
    if (db <= kSilentDb) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace engine
