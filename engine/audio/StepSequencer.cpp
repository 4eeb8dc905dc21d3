/*
 * Turns a MusicRecipe into voices, note positions and mixed samples. ForEachNote is the shared
 * walk over the steps, and a voice index means the same sound everywhere because the functions
 * that hand out or use one go through it. The samples can be made in two ways: a Score holds
 * 16-bit voices and notes and mixes any block on request, while RenderMusic synthesises float
 * voices and MixMusic lays down the whole piece. Both add the notes in the same order and clamp
 * only at the end.
 */
#include "engine/audio/StepSequencer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/None.hpp"

namespace engine {

// Reads a letter in either case, an optional # or b, an optional minus and one octave digit. "A4"
// gives (4 + 1) * 12 + 9 = 69 and "Bb2" gives 36 + 10 = 46. An accidental may cross the octave:
// "Cb4" is 59, the same as "B3". The caller checks the range.
int ParseNote(const std::string& name) {
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return kNone;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return kNone;
    int semis = kSemitone[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semis;
        ++i;
    } else if (name[i] == 'b') {
        --semis;
        ++i;
    }
    if (i >= name.size()) return kNone;
    bool negative = name[i] == '-';
    if (negative) ++i;
    // The length is tested first, so name[i] is not read when nothing follows the minus, as in
    // "C-".
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return kNone;
    int octave = (name[i] - '0') * (negative ? -1 : 1);
    return (octave + 1) * 12 + semis;
}

namespace {
// Visits every note of every track in mix order with the index of its voice; a track repeats
// the same notes, so each (note, length) of a track is one voice.
template <typename Visit>
void ForEachNote(const MusicRecipe& m, Visit visit) {
    // Counts on across tracks while the map starts anew for each, so the same note in two tracks
    // makes two voices. In one track "C2 - . C2 C2 -" has lengths 2, 1 and 2 and visits voices 0,
    // 1 and 0.
    size_t voiceCount = 0;
    for (const SequencerTrack& track : m.tracks) {
        std::map<std::pair<int, size_t>, size_t> voices;
        for (size_t s = 0; s < track.steps.size(); ++s) {
            int note = track.steps[s];
            // Skips rests and holds, which this test needs to be negative; a hold was already
            // counted by the note before it.
            if (note < 0) continue;
            size_t held = 1;
            while (s + held < track.steps.size() && track.steps[s + held] == MusicRecipe::kHold) ++held;
            auto [it, fresh] = voices.try_emplace({note, held}, voiceCount);
            if (fresh) ++voiceCount;
            visit(track, s, note, held, it->second, fresh);
        }
    }
}
}  // namespace

// Collects a recipe at the first visit of each voice, so the position in the result is the voice's
// index.
std::vector<SfxRecipe> MusicVoices(const MusicRecipe& m) {
    const double stepSec = m.stepSeconds();
    std::vector<SfxRecipe> out;
    ForEachNote(m, [&](const SequencerTrack& track, size_t, int note, size_t held, size_t, bool fresh) {
        if (!fresh) return;
        SfxRecipe r = track.instrument;
        r.frequency = static_cast<float>(440.0 * std::exp2((note - 69) / 12.0));
        // The held steps cover attack and sustain, and the decay rings on after them. Two steps of
        // 0.125 s with an attack of 0.05 s leave 0.2 s; an attack longer than the steps leaves no
        // sustain. The instrument's own sustain and frequency are replaced.
        r.sustain = std::max(0.0f, static_cast<float>(held * stepSec) - r.attack);
        r.volume *= track.volume;
        out.push_back(r);
    });
    return out;
}

namespace {
size_t LoopFrames(const MusicRecipe& m, int sampleRate) {
    size_t steps = 0;
    for (const SequencerTrack& t : m.tracks) steps = std::max(steps, t.steps.size());
    return static_cast<size_t>(std::llround(static_cast<double>(steps) * m.stepSeconds() * sampleRate));
}
size_t StepFrame(const MusicRecipe& m, size_t step, int sampleRate) {
    return static_cast<size_t>(std::llround(static_cast<double>(step) * m.stepSeconds() * sampleRate));
}
}  // namespace

// voiceFrames must follow the order of MusicVoices. A loop keeps the length of its steps, since
// tails wrap to the start; otherwise the piece lasts until the last tail has ended.
size_t MusicFrames(const MusicRecipe& m, const std::vector<size_t>& voiceFrames, int sampleRate) {
    size_t frames = LoopFrames(m, sampleRate);
    if (m.loop) return frames;
    ForEachNote(m, [&](const SequencerTrack&, size_t s, int, size_t, size_t index, bool) {
        frames = std::max(frames, StepFrame(m, s, sampleRate) + voiceFrames[index]);
    });
    return frames;
}

std::vector<Score::Note> MusicNotes(const MusicRecipe& m, int sampleRate) {
    std::vector<Score::Note> notes;
    ForEachNote(m, [&](const SequencerTrack&, size_t s, int, size_t, size_t index, bool) {
        notes.push_back({StepFrame(m, s, sampleRate), static_cast<uint32_t>(index)});
    });
    return notes;
}

namespace {
// Adds each note over first..first + count in the notes' order, then clamps: the additions of a
// whole mix in its order, so that every block is the same to the bit. A loop's tail wraps to the
// start, maybe more than once.
template <typename Voices>
void MixNotes(const std::vector<Score::Note>& notes, const Voices& voices, size_t total, bool loop, size_t first,
              size_t count, float* out) {
    std::fill(out, out + count, 0.0f);
    // A total of 0 would also keep the wrap loop below from advancing.
    if (total == 0 || count == 0) return;
    const size_t end = first + count;
    for (const Score::Note& n : notes) {
        const size_t noteEnd = n.at + voices.size(n.voice);
        // Each pass shifts the block by one more loop length. With a total of 100, a note at 90
        // lasting 30 frames and a block of 0..50, the first pass adds nothing; the second covers
        // 100..120 and adds the voice's samples 10..29 to out[0..19].
        for (size_t wrap = 0; first + wrap < noteEnd; wrap += total) {
            const size_t lo = std::max(first + wrap, n.at);
            const size_t hi = std::min(end + wrap, noteEnd);
            for (size_t p = lo; p < hi; ++p) out[p - wrap - first] += voices.at(n.voice, p - n.at);
            if (!loop) break;
        }
    }
    for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

struct PcmVoices {
    const std::vector<Pcm16>& v;
    size_t size(uint32_t i) const { return v[i].steps.size(); }
    float at(uint32_t i, size_t k) const { return v[i].at(k); }
};
}  // namespace

// Keeps no position between calls, so blocks can be read in any order and size.
void Score::Read(size_t first, size_t count, float* out) const {
    MixNotes(notes, PcmVoices{voices}, frames, loop, first, count, out);
}

std::vector<float> MixMusic(const MusicRecipe& m, const std::vector<std::vector<float>>& voices, int sampleRate) {
    std::vector<float> out(LoopFrames(m, sampleRate), 0.0f);
    ForEachNote(m, [&](const SequencerTrack&, size_t s, int, size_t, size_t index, bool) {
        const std::vector<float>& voice = voices[index];
        size_t at = StepFrame(m, s, sampleRate);
        // Only a piece that does not loop grows to hold its tails.
        if (!m.loop && at + voice.size() > out.size()) out.resize(at + voice.size(), 0.0f);
        // The test for an empty buffer keeps the modulo below from dividing by zero.
        for (size_t i = 0; i < voice.size() && !out.empty(); ++i) {
            size_t k = at + i;
            if (k >= out.size()) k %= out.size();  // only a loop gets here
            out[k] += voice[i];
        }
    });
    for (float& v : out) v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

std::vector<float> RenderMusic(const MusicRecipe& m, int sampleRate) {
    std::vector<std::vector<float>> voices;
    for (const SfxRecipe& r : MusicVoices(m)) voices.push_back(SynthesizeSfx(r, sampleRate));
    return MixMusic(m, voices, sampleRate);
}

}  // namespace engine
