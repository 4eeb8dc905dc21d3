#include "core/Audio.hpp"

#include "core/FileManager.hpp"

namespace {
constexpr float kOffDb = -80.0f;
}  // namespace

Audio::~Audio() {
    if (instance == this) instance = nullptr;
}

void Audio::Awake() {
    if (!instance) instance = this;
}

void Audio::Switch(const char* key, const std::string& swt) {
    mixerDb_[key] = swt == "off" ? kOffDb : 0.0f;
    FileManager::SetString(key, swt);
}

void Audio::MasterSwitch(const std::string& swt) { Switch("MasterVol", swt); }
void Audio::MusicSwitch(const std::string& swt) { Switch("MusicVol", swt); }
void Audio::SfxSwitch(const std::string& swt) { Switch("SfxVol", swt); }

float Audio::GetMixerVolume(const std::string& name) const {
    auto it = mixerDb_.find(name);
    return it == mixerDb_.end() ? 0.0f : it->second;
}
