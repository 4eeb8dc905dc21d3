#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Consts.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

namespace engine {
class AudioMixer;
class AudioSource;
class Scene;
class SoundLibrary;
}  // namespace engine

/// The game's sound controller (singleton: the first to wake): a mixer with three switched
/// volumes, the music, ambience, interface and loop sources, and one source per sound number,
/// so that an effect played again restarts instead of overlapping itself.
class Audio final : public engine::Behaviour, public engine::Current<Audio> {
public:
    /// Clip names of the sources, by index.
    static const std::array<const char*, Consts::Sfx::Count> kSfxClips;
    static const std::array<const char*, 2> kMusicClips;
    static const std::array<const char*, 1> kAmbienceClips;
    static const std::array<const char*, 5> kUiClips;
    /// Indices into ui: the tap of a button, and of one that closes or goes back.
    static constexpr int kUiClick = 0;
    static constexpr int kUiBack = 4;
    static const std::array<const char*, 3> kLoopClips;

    /// The sound object with every source, its clips from sounds (null: sources without clips,
    /// which play nothing). The library must outlive the scene.
    static Audio* Build(engine::Scene& scene, const engine::SoundLibrary* sounds);

    Audio();
    ~Audio() override;
    void Awake() override;

    /// Plays effect soundNumber from startTime seconds at a pitch drawn from [pitchLow, pitchHigh],
    /// restarting it when it plays. Numbers outside the table play nothing. A world sound passes
    /// where it happens (at), which places it between the speakers by the camera's view;
    /// without one it sounds in the middle.
    void PlaySFX(int soundNumber, float pitchLow, float pitchHigh, float startTime,
                 std::optional<engine::Vec2> at = std::nullopt);
    /// Effect soundNumber with its pitch and start time as they stand (animation events).
    void PlaySourceAsItStands(int soundNumber, std::optional<engine::Vec2> at = std::nullopt);
    /// The hit sound of a weapon kind; other kinds repeat the last one.
    void HitSound(int kindOfWeapon, std::optional<engine::Vec2> at = std::nullopt);
    void PlayDropingWeaponSFX(int kindOfWeapon, std::optional<engine::Vec2> at = std::nullopt);
    /// "PlayerDie", "CommonEnemyDie", "BossDie" or "MonsterDie"; silent while "noVoice" is 1.
    void PlayVoiceSFX(const std::string& kind, std::optional<engine::Vec2> at = std::nullopt);

    /// Where a sound at world x sits between the speakers, -1..1: the edges of the camera's view
    /// come at ±kPanAtViewEdge, farther sounds no farther out. 0 without a camera.
    static float PanFor(float x);
    static constexpr float kPanAtViewEdge = 0.8f;
    /// Stops the music and ambience; playOn starts track numberOfMusic (track 0 once the run
    /// scores). The ambience plays while the stored "MusicVol" is "off".
    void MusicControl(bool playOn, int numberOfMusic);
    void StopAllSFX();
    void AllStopLoopSfx();
    void AllPauseLoopSfx(bool pause);

    /// Each switch sets its mixer volume to -80 dB for "off" and 0 dB for any other text, and
    /// stores the text under the same key.
    void MasterSwitch(const std::string& swt);
    void MusicSwitch(const std::string& swt);
    void SfxSwitch(const std::string& swt);
    /// The exposed mixer volume in dB ("MasterVol", "MusicVol", "SfxVol").
    float GetMixerVolume(const std::string& name) const;

    /// Warm-up: every effect played at the lowest volume for 2 s of game time.
    engine::Routine Preload();

    engine::AudioMixer* masterMixer() { return masterMixer_.get(); }
    /// Sound's own draws (pitches, which voice of a set, start offsets). They never move the
    /// game's sequence, so whether a sound plays changes nothing else in a run.
    engine::Random& soundRandom() { return random_; }
    /// A draw for a sound from the sound object's generator (lo without one): integers exclude
    /// hi, floats include it.
    static int SoundRange(int lo, int hi) { return instance ? instance->random_.Range(lo, hi) : lo; }
    static float SoundRange(float lo, float hi) { return instance ? instance->random_.Range(lo, hi) : lo; }

    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;
    float uiVolume = 1.0f;

    // The sources, owned by the scene.
    std::vector<engine::AudioSource*> music;
    std::vector<engine::AudioSource*> ambience;
    std::vector<engine::AudioSource*> ui;
    std::vector<engine::AudioSource*> sfxLoop;
    std::vector<engine::AudioSource*> sfx;

    /// The last MusicControl request.
    bool musicOn = false;
    int musicTrack = 0;
    engine::Coroutine CO_MusicOn;
    /// The last sound number HitSound chose.
    int rnd = 0;

private:
    engine::Routine IE_MusicOn(int numberOfMusic);
    void Switch(const char* key, const std::string& swt);

    std::unique_ptr<engine::AudioMixer> masterMixer_;
    engine::Random random_;
};
