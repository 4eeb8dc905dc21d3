#pragma once
#include <cstdint>

namespace engine {

struct AudioClip;

/// What the main thread tells the mixer; carried to the audio thread by the backend.
struct AudioCommand {
    enum class Kind : uint8_t {
        Start,   ///< a new voice: clip from position, with pitch, gain and loop
        Update,  ///< pitch, gain, loop and pan of a playing voice
        Stop,
        StopAll,
    };
    Kind kind = Kind::Stop;
    uint32_t voice = 0;
    const AudioClip* clip = nullptr;
    /// Clip samples from its start (Start only).
    double position = 0.0;
    /// Playback rate: 2 plays twice as fast and an octave up.
    float pitch = 1.0f;
    /// Linear, with the source's volume, mute and mixer groups folded in.
    float gain = 1.0f;
    bool loop = false;
    /// -1 hard left .. 1 hard right; 0 plays alike on both sides.
    float pan = 0.0f;
};

}  // namespace engine
