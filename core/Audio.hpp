#pragma once
#include <map>
#include <string>

#include "engine/scene/Behaviour.hpp"

/// The game's sound controller (singleton: the first to wake).
class Audio final : public engine::Behaviour {
public:
    static inline Audio* instance = nullptr;

    ~Audio() override;
    void Awake() override;

    /// Each switch sets its mixer volume to -80 dB for "off" and 0 dB for any other text, and
    /// stores the text under the same key.
    void MasterSwitch(const std::string& swt);
    void MusicSwitch(const std::string& swt);
    void SfxSwitch(const std::string& swt);

    /// The exposed mixer volume in dB ("MasterVol", "MusicVol", "SfxVol").
    float GetMixerVolume(const std::string& name) const;

    /// Plays effect soundNumber from startTime seconds at a pitch drawn from [pitchLow, pitchHigh].
    /// The effect sources come with the sound table; until then it plays nothing.
    void PlaySFX(int soundNumber, float pitchLow, float pitchHigh, float startTime) {
        (void)soundNumber;
        (void)pitchLow;
        (void)pitchHigh;
        (void)startTime;
    }
    /// Music and effect state the game manager sets; the mixer follows with the music tracks.
    bool musicOn = false;
    int musicTrack = 0;
    /// "on" or "off".
    std::string effects = "on";
    int loopingStops = 0;
    void MusicControl(bool on, int track) {
        musicOn = on;
        musicTrack = track;
    }
    void EffectsSwitch(const std::string& swt) { effects = swt; }
    void StopAllLoopingEffects() { ++loopingStops; }

    static void ResetStatics() { instance = nullptr; }

private:
    void Switch(const char* key, const std::string& swt);

    std::map<std::string, float> mixerDb_{{"MasterVol", 0.0f}, {"MusicVol", 0.0f}, {"SfxVol", 0.0f}};
};
