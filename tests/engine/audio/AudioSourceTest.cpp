#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/Limiter.hpp"
#include "engine/audio/headless/HeadlessAudioBackend.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MainLoop.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace {

constexpr int kRate = 48000;

// One second rising from -1 by one 16-bit step a sample, so that the value heard tells the play
// position (RampAt: the value at a clip sample, between two samples too).
float RampAt(double sample) {
    constexpr double kFull = engine::Pcm16::kFullScale;
    return static_cast<float>((sample - kFull) / kFull);
}
engine::AudioClip Ramp() {
    engine::AudioClip c;
    c.name = "ramp";
    c.sampleRate = kRate;
    std::vector<float> samples;
    for (int i = 0; i < kRate; ++i) samples.push_back(RampAt(i));
    c.SetSamples(samples);
    return c;
}

engine::AudioClip Constant(float v, float seconds) {
    engine::AudioClip c;
    c.name = "dc";
    c.SetSamples(std::vector<float>(static_cast<size_t>(seconds * kRate), v));
    return c;
}

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        loop.AddSystem(&audio);
        source = scene.CreateGameObject("Speaker")->AddComponent<engine::AudioSource>();
        sfx = mixer.AddGroup("Sfx");
        mixer.ExposeVolume("SfxVol", sfx);
        mixer.ExposeVolume("MasterVol", mixer.master());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Frame(0.02f);
    }
    // Frames until the source stops (at most limit).
    int FramesUntilStopped(int limit = 1000) {
        int n = 0;
        while (source->isPlaying() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    // Mixes the next frames of what the device would be playing; left channel, before the master
    // bus's headroom.
    std::vector<float> Listen(int frames) {
        std::vector<float> stereo(static_cast<size_t>(frames) * 2);
        audio.headless()->Render(stereo.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i)
            left.push_back(stereo[static_cast<size_t>(2 * i)] / engine::Limiter::kHeadroom);
        return left;
    }

    engine::AudioClip ramp = Ramp();
    engine::AudioClip dc = Constant(0.5f, 1.0f);
    engine::AudioMixer mixer;
    engine::AudioMixerGroup* sfx = nullptr;
    engine::AudioSystem audio;  // before the scene: sources join the current system
    engine::Scene scene;
    engine::MainLoop loop{scene};
    engine::AudioSource* source = nullptr;
};

// A library clip plays for the length it was given at load; without a device it is made only by
// the first render of the headless mixer (a listener), on the main loop's thread.
TEST_F(AudioFixture, ADeferredClipIsMadeByItsFirstPlay) {
    engine::AudioClip later("later", kRate, std::vector<float>{});
    int made = 0;
    later.Defer(static_cast<size_t>(kRate) / 10, [&made] {
        ++made;
        return engine::Pcm16::From(std::vector<float>(static_cast<size_t>(kRate) / 10, 0.25f));
    });
    source->clip = &later;
    Frames(3);
    EXPECT_EQ(made, 0) << "a clip nobody plays is never made";
    EXPECT_FLOAT_EQ(later.length(), 0.1f);
    source->Play();
    Frames(1);
    EXPECT_EQ(made, 0) << "no device: playing needs only the length";
    EXPECT_NEAR(Listen(100)[50], 0.25f, 1e-6f) << "the voice got the samples";
    EXPECT_EQ(made, 1);
    const int deferredFrames = FramesUntilStopped();
    source->Play();
    Frames(1);
    EXPECT_EQ(made, 1) << "made once";
    engine::AudioClip now = Constant(0.25f, 0.1f);
    source->clip = &now;
    source->Play();
    Frames(1);
    EXPECT_EQ(FramesUntilStopped(), deferredFrames) << "as long as the same clip made at once";
}

TEST_F(AudioFixture, PitchChangesHowLongTheClipPlays) {
    struct Case {
        float pitch;
        int frames;  // 0.02 s frames after the one that starts it: one second over the pitch
    };
    for (const Case& c : {Case{1.0f, 50}, Case{2.0f, 25}, Case{0.5f, 100}, Case{4.0f, 13}}) {
        SCOPED_TRACE(c.pitch);
        source->clip = &ramp;
        source->pitch = c.pitch;
        source->Play();
        // 0.02f is a hair under 0.02 s, so the last sample may take one more frame.
        EXPECT_NEAR(FramesUntilStopped() - 1, c.frames, 1);
        EXPECT_EQ(source->time(), 0.0f);
    }
}

TEST_F(AudioFixture, PitchTwoSoundsForHalfTheSamplesAndResamples) {
    source->clip = &ramp;
    source->pitch = 2.0f;
    source->Play();
    Frames(1);
    std::vector<float> heard = Listen(kRate / 2 + 100);
    EXPECT_NEAR(heard[1000], RampAt(2000), 1e-5);  // two clip samples per output sample
    EXPECT_NEAR(heard[kRate / 2 - 1], RampAt(kRate - 2), 1e-4);
    EXPECT_EQ(heard[kRate / 2 + 10], 0.0f);  // over after half a second
    EXPECT_EQ(audio.headless()->mixer().activeVoices(), 0);
}

TEST_F(AudioFixture, StartTimeSkipsIntoTheClip) {
    source->clip = &ramp;
    source->SetTime(0.75f);
    source->Play();
    EXPECT_NEAR(source->time(), 0.75f, 1e-6);
    Frames(1);
    std::vector<float> heard = Listen(10);
    EXPECT_NEAR(heard[0], RampAt(0.75 * kRate), 1e-5);
    EXPECT_NEAR(FramesUntilStopped(), 13, 1);  // the rest, a quarter second, in 0.02 s frames
    // The next Play starts from the beginning again.
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioFixture, PlayAgainRestartsWithTheNewPitch) {
    source->clip = &ramp;
    source->Play();
    Frames(20);
    source->SetTime(0.0f);
    source->pitch = 1.5f;
    source->Play();
    Frames(1);
    EXPECT_EQ(audio.headless()->mixer().activeVoices(), 1);
    EXPECT_NEAR(Listen(1)[0], RampAt(0), 1e-6);
    EXPECT_NEAR(FramesUntilStopped(), 34, 1);  // 50 / 1.5 frames
}

TEST_F(AudioFixture, ALoopKeepsPlaying) {
    source->clip = &ramp;
    source->loop = true;
    source->Play();
    Frames(151);  // three seconds
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(std::remainder(source->time(), 1.0f), 0.0f, 1e-3);
    std::vector<float> heard = Listen(kRate * 2 + 10);
    EXPECT_NEAR(heard[kRate + 100], RampAt(100), 1e-5);  // wrapped round
    EXPECT_NEAR(heard[2 * kRate + 5], RampAt(5), 1e-5);
    source->Stop();
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Listen(10)[5], 0.0f);
}

TEST_F(AudioFixture, MixerGroupVolumeInDecibels) {
    source->clip = &dc;
    source->loop = true;
    source->outputAudioMixerGroup = sfx;
    source->Play();
    struct Case {
        const char* parameter;
        float db;
        float heard;
    };
    const Case cases[] = {
        {"SfxVol", 0.0f, 0.5f}, {"SfxVol", -80.0f, 0.0f},    {"SfxVol", -6.0206f, 0.25f},
        {"SfxVol", 0.0f, 0.5f}, {"MasterVol", -80.0f, 0.0f}, {"MasterVol", 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " " + std::to_string(c.db));
        ASSERT_TRUE(mixer.SetFloat(c.parameter, c.db));
        Frames(1);
        Listen(512);  // the change ramps in over one block
        std::vector<float> heard = Listen(512);
        EXPECT_NEAR(heard[0], c.heard, 1e-4);
        EXPECT_NEAR(heard[511], c.heard, 1e-4);
    }
    float db = 1.0f;
    EXPECT_TRUE(mixer.GetFloat("SfxVol", db));
    EXPECT_EQ(db, 0.0f);
    EXPECT_FALSE(mixer.SetFloat("NoSuchVol", 0.0f));
}

TEST_F(AudioFixture, MuteKeepsPlayingSilently) {
    source->clip = &dc;
    source->mute = true;
    source->volume = 0.5f;
    source->Play();
    Frames(10);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Listen(100)[50], 0.0f);
    source->mute = false;
    Frames(1);
    Listen(512);
    EXPECT_NEAR(Listen(10)[5], 0.25f, 1e-5);
}

TEST_F(AudioFixture, OneShotsOverlapAndStopEndsThem) {
    source->clip = &ramp;
    source->Play();
    source->PlayOneShot(&dc, 0.5f);
    source->PlayOneShot(&dc, 0.5f);
    Frames(1);
    EXPECT_EQ(audio.headless()->mixer().activeVoices(), 3);
    EXPECT_NEAR(Listen(1)[0], RampAt(0) + dc.Decoded()[0], 1e-5);  // the ramp's start and dc at half twice
    source->Stop();
    Frames(1);
    EXPECT_EQ(audio.headless()->mixer().activeVoices(), 0);
}

TEST_F(AudioFixture, DeactivationStopsTheSource) {
    source->clip = &dc;
    source->loop = true;
    source->Play();
    Frames(2);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    engine::Log::SetStderr(false);
    source->Play();  // an inactive source does not start
    engine::Log::SetStderr(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSystem, NoDeviceFallsBackToHeadless) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    engine::Log::SetStderr(false);
    {
        engine::AudioSystem audio(engine::AudioSystem::Output::Device);
        EXPECT_FALSE(audio.hasDevice());
        EXPECT_NE(audio.headless(), nullptr);
    }
    engine::Log::SetStderr(true);
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioSystem, PlaysOnADeviceWhenThereIsOne) {
    // CI runs with SDL's dummy driver, which mixes on a real audio thread with nowhere to go.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::AudioClip clip = Constant(0.1f, 0.2f);
    engine::Log::SetStderr(false);
    engine::AudioSystem audio(engine::AudioSystem::Output::Device);
    engine::Log::SetStderr(true);
    engine::Scene scene;
    engine::MainLoop loop(scene);
    loop.AddSystem(&audio);
    auto* s = scene.CreateGameObject("Speaker")->AddComponent<engine::AudioSource>();
    s->clip = &clip;
    s->Play();
    for (int i = 0; i < 20 && s->isPlaying(); ++i) loop.Frame(0.02f);
    EXPECT_FALSE(s->isPlaying());  // the same timing with or without a device
}

}  // namespace
