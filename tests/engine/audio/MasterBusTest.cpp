/*
 * Plays sines and constant signals of known level through the mixer and measures the stereo that
 * comes out: its peak, its flat runs, its distance from the source and the balance of its sides. A
 * mixer test builds a clip, starts it on a fresh mixer with a command, then renders block by block
 * into one interleaved buffer. Two tests leave the mixer out and drive the limiter or its curve
 * directly. Many bounds are written in the limiter's own constants, so they move along when those
 * are retuned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Limiter.hpp"
#include "engine/audio/VoiceMixer.hpp"

namespace {

constexpr int kRate = 48000;
constexpr float kTwoPi = 6.2831853f;

// The length is cut to whole samples: 0.5 s gives 24000.
engine::AudioClip Sine(float hz, float amplitude, float seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(kTwoPi * hz * static_cast<float>(i) / kRate);
    return engine::AudioClip("sine", kRate, std::move(s));
}

// The command carries the clip's address, not its samples, so each test declares its clip ahead of
// the mixer and keeps it until the last render.
void Start(engine::VoiceMixer& m, uint32_t id, const engine::AudioClip& clip, float gain, float pan = 0.0f) {
    engine::AudioCommand c;
    c.kind = engine::AudioCommand::Kind::Start;
    c.voice = id;
    c.clip = &clip;
    c.gain = gain;
    c.pan = pan;
    m.Apply(c);
}

// Two floats a frame, left then right. 12000 frames make 23 blocks of 512 and a last one of 224.
std::vector<float> Mix(engine::VoiceMixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(2 * frames));
    // In device-sized blocks, so that the limiter's state carries over between them.
    for (int at = 0; at < frames; at += 512) m.Render(out.data() + 2 * at, std::min(512, frames - at));
    return out;
}

// Side 0 is left, 1 is right. Every second float is summed, so the mean divides by frames, not by
// floats.
float Rms(const std::vector<float>& stereo, int side) {
    double e = 0.0;
    for (size_t i = static_cast<size_t>(side); i < stereo.size(); i += 2) e += double(stereo[i]) * stereo[i];
    return static_cast<float>(std::sqrt(e / (stereo.size() / 2)));
}

}  // namespace

TEST(MasterBus, AHotSumStaysUnderTheCeilingWithoutFlatTops) {
    // Eight loud voices in step: a sum of eight times full scale.
    engine::AudioClip loud = Sine(220.0f, 1.0f, 0.5f);
    engine::VoiceMixer m(kRate);
    for (uint32_t v = 1; v <= 8; ++v) Start(m, v, loud, 1.0f);
    const std::vector<float> out = Mix(m, kRate / 4);
    float peak = 0.0f;
    int flat = 0, longestFlat = 0;
    // Left side only; stopping one frame early keeps out[i + 2] inside the buffer.
    for (size_t i = 0; i + 2 < out.size(); i += 2) {
        peak = std::max(peak, std::fabs(out[i]));
        // Counts equal neighbours, so a run of 2 means three equal samples, as a rounded crest may
        // give; a clipped crest would hold its value for longer. Anything at or below 0.5 resets
        // the run, so silence is not taken for a flat top.
        flat = std::fabs(out[i]) > 0.5f && out[i] == out[i + 2] ? flat + 1 : 0;
        longestFlat = std::max(longestFlat, flat);
    }
    EXPECT_LT(peak, engine::Limiter::kCeiling);
    EXPECT_GT(peak, engine::Limiter::kKnee) << "turned down to the knee, not far below it";
    EXPECT_LT(longestFlat, 3) << "the waveform keeps its shape: limited, not clipped";
}

TEST(MasterBus, QuietInputPassesWithOnlyTheHeadroom) {
    engine::AudioClip quiet = Sine(440.0f, 0.3f, 0.2f);
    engine::VoiceMixer m(kRate);
    Start(m, 1, quiet, 1.0f);
    const std::vector<float> out = Mix(m, kRate / 10);
    // Compared with the decoded clip rather than the sine, so 16-bit rounding plays no part. The
    // clip's 0.2 s outlast the 0.1 s mixed.
    const std::vector<float> in = quiet.Decoded();
    for (size_t i = 0; i < out.size() / 2; ++i) {
        ASSERT_FLOAT_EQ(out[2 * i], in[i] * engine::Limiter::kHeadroom) << i;
        ASSERT_FLOAT_EQ(out[2 * i + 1], in[i] * engine::Limiter::kHeadroom) << i;
    }
}

// Clips are kept in 16 bits at their own peak's step: what the mixer plays of a quiet sound is
// as close to its float as a loud one's, within half a step of that sound's own peak.
TEST(MasterBus, A16BitClipMixesWithinHalfItsStepOfTheFloats) {
    for (float amplitude : {0.9f, 0.02f}) {
        SCOPED_TRACE(amplitude);
        std::vector<float> floats(kRate / 10);
        for (size_t i = 0; i < floats.size(); ++i)
            floats[i] = amplitude * std::sin(kTwoPi * 330.0f * static_cast<float>(i) / kRate);
        const engine::AudioClip clip("sine", kRate, floats);
        engine::VoiceMixer m(kRate);
        Start(m, 1, clip, 1.0f);
        const std::vector<float> out = Mix(m, kRate / 10);
        float worst = 0.0f;
        for (size_t i = 0; i < floats.size(); ++i)
            worst = std::max(worst, std::fabs(out[2 * i] / engine::Limiter::kHeadroom - floats[i]));
        // The amplitude stands for the clip's peak, which the sampled sine can't exceed; the 1%
        // leaves room for float rounding in the mix and the division.
        EXPECT_LE(worst, 0.5f * amplitude / engine::Pcm16::kFullScale * 1.01f);
        EXPECT_GT(worst, 0.0f) << "kept in 16 bits, not as floats";
    }
}

TEST(MasterBus, TheLimiterLetsGoSmoothlyAfterAPeak) {
    engine::Limiter lim(kRate, 0.001f, 0.08f);
    // A burst four times too hot, then a quiet tone.
    std::vector<float> block(2 * 4800);
    // i / 2 gives both sides of a frame the same value.
    for (size_t i = 0; i < block.size(); ++i) block[i] = 4.0f * std::sin(0.05f * static_cast<float>(i / 2));
    lim.Process(block.data(), 4800);
    const float during = lim.gain();
    EXPECT_LT(during, 0.6f);
    std::vector<float> quiet(2 * 480, 0.1f);
    float last = during;
    for (int b = 0; b < 40; ++b) {
        lim.Process(quiet.data(), 480);
        EXPECT_GE(lim.gain(), last) << "the gain only rises back, block " << b;
        EXPECT_LT(lim.gain() - last, 0.35f) << "no jump back to full, block " << b;
        last = lim.gain();
        // Refilled so that the next block feeds in 0.1 again, not what the last pass left in the
        // buffer.
        std::fill(quiet.begin(), quiet.end(), 0.1f);
    }
    EXPECT_FLOAT_EQ(lim.gain(), 1.0f) << "free again within 0.4 s";
}

TEST(MasterBus, TheSoftCeilingRisesStrictlyAndStaysUnder) {
    float last = 0.0f;
    // Fine steps up to 2, then 1% at a time: some 320 steps reach 50, where steps of 0.001 would
    // take 48000.
    for (float x = 0.0f; x < 50.0f; x = x < 2.0f ? x + 0.001f : x * 1.01f) {
        const float y = engine::Limiter::Bend(x);
        if (x <= engine::Limiter::kKnee) {
            ASSERT_EQ(y, x);
        }
        // At 0 there is no earlier point to rise from: last still holds its initial 0.
        if (x > 0.0f) {
            ASSERT_GT(y, last) << x;
        }
        ASSERT_LT(y, engine::Limiter::kCeiling) << x;
        ASSERT_EQ(engine::Limiter::Bend(-x), -y);
        last = y;
    }
}

TEST(MasterBus, APannedVoiceIsLouderOnItsSide) {
    engine::AudioClip tone = Sine(330.0f, 0.4f, 0.3f);
    struct Case {
        float pan;
        bool leftLouder, rightLouder;
    };
    for (const Case& c : {Case{-0.6f, true, false}, Case{0.6f, false, true}, Case{0.0f, false, false}}) {
        SCOPED_TRACE(c.pan);
        engine::VoiceMixer m(kRate);
        Start(m, 1, tone, 1.0f, c.pan);
        // 0.2 s hold 66 whole periods of 330 Hz, so the RMS is the amplitude over the root of two:
        // 0.283 for 0.4, before the headroom.
        const std::vector<float> out = Mix(m, kRate / 5);
        const float l = Rms(out, 0), r = Rms(out, 1);
        EXPECT_EQ(l > r * 1.5f, c.leftLouder) << l << " " << r;
        EXPECT_EQ(r > l * 1.5f, c.rightLouder) << l << " " << r;
        if (c.pan == 0.0f) {
            EXPECT_FLOAT_EQ(l, r);
        }
        EXPECT_NEAR(std::max(l, r), 0.4f / std::sqrt(2.0f) * engine::Limiter::kHeadroom, 1e-3f)
            << "the near side keeps the full level";
    }
}

TEST(MasterBus, APanChangeOfAPlayingVoiceRampsWithoutAStep) {
    // A constant signal: any change between neighbouring samples comes from the gains, not the
    // sound.
    engine::AudioClip dc("dc", kRate, std::vector<float>(kRate, 0.5f));
    engine::VoiceMixer m(kRate);
    Start(m, 1, dc, 1.0f, -1.0f);
    // Output dropped: this block only gets the voice playing hard left before the update.
    Mix(m, 512);
    engine::AudioCommand u;
    u.kind = engine::AudioCommand::Kind::Update;
    u.voice = 1;
    u.gain = 1.0f;
    u.pan = 1.0f;
    m.Apply(u);
    const std::vector<float> out = Mix(m, 512);
    EXPECT_NEAR(out[1], 0.0f, 0.01f) << "the right side starts where it was";
    // Right side only, each sample against the one a frame earlier. A rise of 0.25 spread over 512
    // frames is about 0.0005 a frame; a jump would be 25 times the limit.
    for (size_t i = 3; i < out.size(); i += 2) ASSERT_LT(std::fabs(out[i] - out[i - 2]), 0.01f) << i;
    EXPECT_NEAR(out[out.size() - 1], 0.25f, 0.01f);
}
