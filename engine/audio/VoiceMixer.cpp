/*
 * Keeps a fixed table of voices and mixes the active ones into a stereo block. Commands only edit
 * a voice's slot; Render then walks the table and hands each active voice to MixVoice. That loop
 * reads through HeldSamples for plain PCM or ScoreSamples for a Score, so both kinds of clip share
 * one resampler. Position, gain and pan stay in the voice between blocks, so each block carries on
 * where the last one ended.
 */
#include "engine/audio/VoiceMixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// Matches active slots only, so an Update or Stop for a sound that has already ended finds nothing
// and is ignored.
VoiceMixer::Voice* VoiceMixer::Find(uint32_t id) {
    for (Voice& v : voices_) {
        if (v.active && v.id == id) return &v;
    }
    return nullptr;
}

// A 24000 Hz clip at pitch 1.5 into a 48000 Hz output moves 0.75 clip samples per output sample. A
// negative pitch counts as 0, which holds the voice in place.
double VoiceMixer::StepFor(const AudioClip* clip, float pitch) const {
    return static_cast<double>(std::max(0.0f, pitch)) * clip->sampleRate / outputRate_;
}

void VoiceMixer::Apply(const AudioCommand& c) {
    switch (c.kind) {
        case AudioCommand::Kind::Start: {
            // The length is known before the samples are made: a mixer that never renders (headless)
            // never makes them.
            if (!c.clip || c.clip->frames() == 0) return;
            double start = std::max(0.0, c.position);
            const double len = static_cast<double>(c.clip->frames());
            if (start >= len) {
                if (!c.loop) return;
                // A loop 1000 samples long asked to start at 2500 starts at 500. MixVoice needs a
                // position inside the clip.
                start = std::fmod(start, len);
            }
            // An id that is already playing restarts in its own slot, so no id is active twice.
            Voice* v = Find(c.voice);
            if (!v) {
                auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& x) { return !x.active; });
                if (it == voices_.end()) return;  // every voice busy: the newest sound is dropped
                v = &*it;
            }
            const float pan = std::clamp(c.pan, -1.0f, 1.0f);
            *v = Voice{c.voice, c.clip, start, StepFor(c.clip, c.pitch), c.gain, c.gain, pan, pan, c.loop, true};
            // A start jumps straight to its gain; only later changes ramp.
            break;
        }
        case AudioCommand::Kind::Update:
            if (Voice* v = Find(c.voice)) {
                // Pitch and loop change at once; gain and pan only get new targets, which the next
                // MixVoice ramps to.
                v->step = StepFor(v->clip, c.pitch);
                v->targetGain = c.gain;
                v->targetPan = std::clamp(c.pan, -1.0f, 1.0f);
                v->loop = c.loop;
            }
            break;
        case AudioCommand::Kind::Stop:
            if (Voice* v = Find(c.voice)) v->active = false;
            break;
        case AudioCommand::Kind::StopAll:
            for (Voice& v : voices_) v.active = false;
            break;
    }
}

int VoiceMixer::activeVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

// At pan 0.5 the right side stays 1 and the left is cos(pi/4), about 0.71.
void VoiceMixer::PanGains(float pan, float& left, float& right) {
    constexpr float kQuarter = 1.5707963f;
    const float p = std::clamp(pan, -1.0f, 1.0f);
    left = p <= 0.0f ? 1.0f : std::cos(p * kQuarter);
    right = p >= 0.0f ? 1.0f : std::cos(-p * kQuarter);
}

namespace {
// A held clip's two samples at k and after it (the start again for a loop, silence after a
// one-off).
struct HeldSamples {
    const int16_t* data;
    size_t n;
    float unit;
    bool loop;
    void Pair(size_t k, float& a, float& b) {
        a = static_cast<float>(data[k]) * unit;
        b = static_cast<float>(k + 1 < n ? data[k + 1] : (loop ? data[0] : int16_t{0})) * unit;
    }
};
}  // namespace

// A Score is mixed as it is read, a window of samples (and the one after) at a time.
struct VoiceMixer::ScoreSamples {
    const Score& score;
    size_t n;
    bool loop;
    std::array<float, kWindow + 1>& window;
    size_t from = 0;
    size_t count = 0;
    void Pair(size_t k, float& a, float& b) {
        // Reading normally moves forward through the window, but a loop jumps back and a large
        // step can jump ahead; either way the window is refilled from k.
        if (k < from || k >= from + count) Fill(k);
        a = window[k - from];
        b = window[k - from + 1];
    }
    void Fill(size_t k) {
        from = k;
        // With 5000 samples and k at 4096, count is 904 and window[904] holds what follows the
        // end: sample 0 for a loop, otherwise silence. Elsewhere one extra sample is read, so the
        // last k also has a neighbour.
        count = std::min(kWindow, n - k);
        if (k + count < n) {
            score.Read(k, count + 1, window.data());
        } else {
            score.Read(k, count, window.data());
            window[count] = 0.0f;
            if (loop) score.Read(0, 1, &window[count]);
        }
    }
};

template <typename Samples>
void VoiceMixer::MixVoice(Voice& v, Samples& samples, size_t n, float* stereo, int frames) {
    const float invFrames = 1.0f / static_cast<float>(frames);
    const double len = static_cast<double>(n);
    double pos = v.position;
    const double step = v.step;
    float l0, r0, l1, r1;
    PanGains(v.pan, l0, r0);
    PanGains(v.targetPan, l1, r1);
    // The two sides' gains ramp from where the last block left them to the new ones.
    float gl = v.gain * l0, gr = v.gain * r0;
    const float dl = (v.targetGain * l1 - gl) * invFrames;
    const float dr = (v.targetGain * r1 - gr) * invFrames;
    for (int i = 0; i < frames; ++i) {
        size_t k = static_cast<size_t>(pos);
        float frac = static_cast<float>(pos - static_cast<double>(k));
        float a, b;
        samples.Pair(k, a, b);
        // At position 10.25 this is sample 10 plus a quarter of the way to sample 11.
        const float s = a + (b - a) * frac;
        stereo[2 * i] += s * gl;
        stereo[2 * i + 1] += s * gr;
        gl += dl;
        gr += dr;
        pos += step;
        if (pos >= len) {
            if (!v.loop) {
                v.active = false;
                break;
            }
            // The fraction is kept, so the loop stays in tune; fmod also copes with a step longer
            // than the clip.
            pos = std::fmod(pos, len);
        }
    }
    v.position = pos;
    // Set to the exact targets, so rounding in the ramp does not build up over blocks.
    v.gain = v.targetGain;
    v.pan = v.targetPan;
}

void VoiceMixer::Render(float* stereo, int frames) {
    // Voices add into the block, so it has to start silent.
    std::fill(stereo, stereo + 2 * frames, 0.0f);
    if (frames <= 0) return;
    for (Voice& v : voices_) {
        if (!v.active) continue;
        if (v.clip->composed()) {
            const Score& score = v.clip->score();
            // A new reader starts with count 0, so what the last voice left in the shared window_
            // is not reused.
            ScoreSamples samples{score, score.frames, v.loop, window_};
            MixVoice(v, samples, score.frames, stereo, frames);
        } else {
            const Pcm16& pcm = v.clip->pcm();
            HeldSamples samples{pcm.steps.data(), pcm.steps.size(), pcm.step, v.loop};
            MixVoice(v, samples, pcm.steps.size(), stereo, frames);
        }
    }
    limiter_.Process(stereo, frames);
}

}  // namespace engine
