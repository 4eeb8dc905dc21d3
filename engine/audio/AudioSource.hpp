#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.hpp"

namespace engine {

struct AudioClip;
class AudioMixerGroup;
class AudioSystem;

/// Plays a clip through the AudioSystem alive when it was made. Its state (isPlaying, time)
/// is kept on the main thread and advanced by real seconds once a frame, the same with a device
/// or headless. Deactivating or disabling it stops it.
class AudioSource final : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    /// Content (SoundLibrary); not owned.
    const AudioClip* clip = nullptr;
    /// 0..1, linear.
    float volume = 1.0f;
    /// Playback rate by resampling, 0..4: 2 plays in half the time an octave up.
    float pitch = 1.0f;
    bool loop = false;
    /// Where it sounds: -1 left .. 1 right, 0 in the middle.
    float panStereo = 0.0f;
    /// Keeps playing, silently.
    bool mute = false;
    /// Null plays at full volume, outside any mixer.
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    /// Starts the clip from the time set since the last start (0 unless SetTime was called),
    /// restarting it if it plays.
    void Play();
    void Stop();
    /// The clip once more on its own voice, over whatever plays; volumeScale multiplies volume.
    /// Stop ends these too.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);

    bool isPlaying() const { return playing_; }
    /// Seconds into the clip.
    float time() const;
    /// Seeks when playing; otherwise the next Play starts here.
    void SetTime(float seconds);

    void OnDisable() override;

private:
    friend class AudioSystem;
    struct Voice {
        uint32_t id = 0;
        const AudioClip* clip = nullptr;
        double position = 0.0;  // clip samples
        float volumeScale = 1.0f;
        bool fresh = true;  // started this frame: sent, not yet advanced
        float sentPitch = -1.0f;
        float sentGain = -1.0f;
        float sentPan = 0.0f;
        bool sentLoop = false;
    };

    AudioSystem* system_ = nullptr;
    size_t systemSlot_ = 0;
    bool playing_ = false;
    double startSeconds_ = 0.0;
    Voice main_;
    bool seek_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
