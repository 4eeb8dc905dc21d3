#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Pcm16.hpp"
#include "engine/audio/SfxSynth.hpp"

namespace engine {

/// One line of a music loop: an instrument (an effect recipe whose frequency each note sets and
/// whose sustain the note's length sets) and its steps.
struct SequencerTrack {
    SfxRecipe instrument;
    float volume = 1.0f;
    /// Per step: a MIDI note number (60 is middle C), kRest, or kHold (the note before goes on).
    std::vector<int> steps;
};

/// A small step sequencer for music loops.
struct MusicRecipe {
    static constexpr int kRest = -1;
    static constexpr int kHold = -2;

    float bpm = 120.0f;
    int stepsPerBeat = 4;
    /// A loop wraps each note's tail round to its start, so that it repeats without a seam.
    bool loop = true;
    /// Every track has the same number of steps.
    std::vector<SequencerTrack> tracks;

    float stepSeconds() const { return 60.0f / (bpm * static_cast<float>(stepsPerBeat)); }
};

/// Mixes every note of every track; deterministic. A loop lasts exactly its steps.
std::vector<float> RenderMusic(const MusicRecipe& recipe, int sampleRate);

/// RenderMusic in two halves, so that the voices can be synthesised anywhere (on several
/// threads): the distinct notes of the piece, one recipe per track, note and length, in the
/// order the mix needs them; then the mix of their samples, given in that order.
std::vector<SfxRecipe> MusicVoices(const MusicRecipe& recipe);
std::vector<float> MixMusic(const MusicRecipe& recipe, const std::vector<std::vector<float>>& voices, int sampleRate);
/// How many samples MixMusic gives for voices of these lengths, without mixing.
size_t MusicFrames(const MusicRecipe& recipe, const std::vector<size_t>& voiceFrames, int sampleRate);

/// A piece of music kept as its distinct notes (voices) and where each starts, mixed as it is
/// read: a fraction of the memory of the whole piece.
struct Score {
    struct Note {
        size_t at = 0;
        uint32_t voice = 0;
    };
    std::vector<Pcm16> voices;
    /// In the order MixMusic adds them, which every read keeps.
    std::vector<Note> notes;
    size_t frames = 0;
    /// A loop wraps each note's tail round to its start.
    bool loop = true;

    /// Samples first..first + count (within frames) into out: MixMusic's sums of these voices,
    /// to the bit. Allocates nothing (the mixer reads on the audio thread).
    void Read(size_t first, size_t count, float* out) const;
};

/// Every note of the piece in mix order: where it starts and its index into MusicVoices.
std::vector<Score::Note> MusicNotes(const MusicRecipe& recipe, int sampleRate);

/// "C4" -> 60, "A4" -> 69, "F#3", "Bb2"; kNone when not a note.
int ParseNote(const std::string& name);

}  // namespace engine
