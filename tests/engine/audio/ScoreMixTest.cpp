/*
 * Renders the same 16-bit samples twice, once as a held clip and once as a one-note score, and
 * demands identical bytes from the mixer. Each case gives both clips a fresh mixer and the same
 * start command, so the way the samples are fetched is the only difference left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/VoiceMixer.hpp"

namespace {

constexpr int kRate = 48000;

// A clip the mixer reads as a Score (a window at a time) and the same samples held: every
// window edge, wrap and pitch must give the held clip's output to the bit.
TEST(ScoreMix, AScoreMixesAsTheSameSamplesHeld) {
    // 5003 is no multiple of any block size below, so the clip's end falls inside a block.
    std::vector<float> tone(5003);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.6f * std::sin(0.0137f * static_cast<float>(i * i % 9973 + 100));
    // Rounded to 16 bits once and shared by both clips, so rounding can't tell them apart.
    const engine::Pcm16 pcm = engine::Pcm16::From(tone);
    struct Case {
        bool loop;
        float pitch;
        int block;
    };
    const Case cases[] = {
        {true, 1.0f, 512}, {true, 0.37f, 333}, {true, 3.9f, 512}, {false, 1.0f, 1024}, {false, 2.5f, 97}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " pitch " << c.pitch << " block " << c.block);
        engine::Score score;
        score.voices = {pcm};
        // One note: the first voice at frame 0.
        score.notes = {{0, 0}};
        score.frames = pcm.steps.size();
        score.loop = c.loop;
        const engine::AudioClip held("held", kRate, pcm);
        const engine::AudioClip composed("score", kRate, score);
        ASSERT_TRUE(composed.composed());
        std::vector<float> out[2];
        const engine::AudioClip* clips[2] = {&held, &composed};
        for (int k = 0; k < 2; ++k) {
            engine::VoiceMixer m(kRate);
            engine::AudioCommand start;
            start.kind = engine::AudioCommand::Kind::Start;
            start.voice = 1;
            start.clip = clips[k];
            start.pitch = c.pitch;
            start.gain = 0.7f;
            start.loop = c.loop;
            // Starts halfway between two samples.
            start.position = 17.5;
            m.Apply(start);
            // Three times the clip's length at this pitch: 5003 / 3.9 gives 1282, so 3846 frames.
            // Loops wrap repeatedly; one-offs also render what follows their end.
            const int frames = 3 * static_cast<int>(tone.size() / c.pitch);
            out[k].resize(2 * static_cast<size_t>(frames));
            for (int at = 0; at < frames; at += c.block)
                m.Render(out[k].data() + 2 * at, std::min(c.block, frames - at));
        }
        EXPECT_EQ(std::memcmp(out[0].data(), out[1].data(), out[0].size() * sizeof(float)), 0);
    }
}

}  // namespace
