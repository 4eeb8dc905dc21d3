// Each family of effects has the shape its name promises: hits strike at once, explosions roar
// on, swooshes swell, rewards ring high, voices sit low.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/SoundLibrary.hpp"
#include "root/GameWorld.hpp"

namespace {

struct Shape {
    float length = 0;
    float peakAt = 0;
    /// Zero crossings per second over the whole clip: a rough pitch.
    float crossings = 0;
    /// RMS from 0.3 s to 0.8 s over the RMS of the first 0.1 s.
    float tail = 0;
};

// Root mean square of samples a up to, not including, b. The end is cut to the clip, so a window
// that starts past a short clip's end gives 0 instead of reading out of bounds.
float Rms(const std::vector<float>& s, size_t a, size_t b) {
    double sum = 0;
    b = std::min(b, s.size());
    if (b <= a) return 0;
    for (size_t i = a; i < b; ++i) sum += double(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / double(b - a)));
}

// Takes all measurements from the decoded samples; times come from dividing sample indices by the
// sample rate.
Shape ShapeOf(const engine::AudioClip& c) {
    const std::vector<float> s = c.Decoded();
    const float sr = static_cast<float>(c.sampleRate);
    Shape r;
    r.length = c.length();
    size_t peak = 0, zero = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // The strict comparison keeps the first of several equally loud samples, so peakAt is the
        // earliest peak.
        if (std::fabs(s[i]) > std::fabs(s[peak])) peak = i;
        // Zero counts as positive, so -0.1, 0, 0.1 is one crossing, not two. A plain 440 Hz tone
        // crosses about 880 times a second.
        if (i > 0 && (s[i - 1] < 0) != (s[i] < 0)) ++zero;
    }
    r.peakAt = static_cast<float>(peak) / sr;
    r.crossings = static_cast<float>(zero) / std::max(r.length, 1e-3f);
    float head = Rms(s, 0, static_cast<size_t>(0.1f * sr));
    // A silent opening gives 0 instead of a division by zero, and so does a clip that ends before
    // 0.3 s.
    r.tail = head > 0 ? Rms(s, static_cast<size_t>(0.3f * sr), static_cast<size_t>(0.8f * sr)) / head : 0;
    return r;
}

// A missing name is recorded as a failure and answered with an empty clip, so the caller's loop
// goes on to the other names. The fallback is static because a reference to it leaves the
// function.
const engine::AudioClip& Clip(const std::string& name) {
    const engine::AudioClip* c = game::SharedSounds().Find(name);
    EXPECT_NE(c, nullptr) << name;
    static const engine::AudioClip empty;
    return c ? *c : empty;
}

TEST(SoundCharacter, HitsStrikeAtOnce) {
    for (const char* n : {"Attack1", "Attack2", "Attack3", "Attack4", "Attack5", "SwordHit1", "SwordHit2", "SwordHit3",
                          "SwordHit4", "SwordHit5", "ShieldHit", "GroundHit1", "ArrowHit1", "HitTheWall", "MetalHit1",
                          "MetalHit2", "MetalHit3", "MetalHit4", "WeaponClang"}) {
        Shape s = ShapeOf(Clip(n));
        EXPECT_LE(s.peakAt, 0.015f) << n;
        EXPECT_LE(s.length, 0.8f) << n;
    }
    // Blades ring brighter than fists.
    EXPECT_GT(ShapeOf(Clip("SwordHit1")).crossings, 3.0f * ShapeOf(Clip("Attack1")).crossings);
}

TEST(SoundCharacter, ExplosionsRoarOn) {
    for (const char* n : {"Explosion1", "Explosion2", "Explosion3", "Explosion4"}) {
        Shape s = ShapeOf(Clip(n));
        EXPECT_GE(s.length, 1.0f) << n;
        EXPECT_LE(s.peakAt, 0.05f) << n;
        // The window from 0.3 s to 0.8 s must keep more than a tenth of the opening's RMS.
        EXPECT_GT(s.tail, 0.1f) << n << ": a long tail";
        EXPECT_LT(s.crossings, 1500.0f) << n << ": low";
    }
}

TEST(SoundCharacter, SwooshesSwell) {
    for (const char* n : {"Woosh1", "Woosh2", "Woosh3"}) {
        Shape s = ShapeOf(Clip(n));
        EXPECT_GE(s.peakAt, 0.03f) << n;
        EXPECT_LE(s.length, 0.5f) << n;
    }
}

TEST(SoundCharacter, RewardsRingHighAndVoicesSitLow) {
    for (const char* n : {"Gem1", "Gem2", "ClearTheQuest", "UI_NewItem", "UI_Reward"}) {
        EXPECT_GT(ShapeOf(Clip(n)).crossings, 1500.0f) << n;
    }
    for (const char* n : {"Die1", "Die2", "Die3", "Die4", "Die5", "Die6", "Die7", "Die8", "PlayerDie", "Pain1", "Pain2",
                          "monsterDie1"}) {
        Shape s = ShapeOf(Clip(n));
        EXPECT_LT(s.crossings, 800.0f) << n;
        EXPECT_GE(s.length, 0.15f) << n;
        EXPECT_LE(s.length, 1.2f) << n << ": short";
    }
}

}  // namespace
