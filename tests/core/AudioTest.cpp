/*
 * Runs the game's audio object inside a test harness and checks which sources play, at what pitch,
 * volume, time and pan. Each fixture test triggers sounds through the audio object, steps frames
 * where a coroutine or playback must advance, then reads the sources back. Static game state such
 * as the score, the revive count and the stored settings drives some cases, so a test sets it just
 * before the call that depends on it. Stereo placement is judged from samples rendered by the
 * headless backend, and seeding is judged by building separate harnesses.
 */
#include "core/Audio.hpp"
#include "root/GameWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/Cam.hpp"
#include "core/FileManager.hpp"
#include "core/RealTimeData.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/headless/HeadlessAudioBackend.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Transform.hpp"
#include "tests/support/GameHarness.hpp"

using Sfx = Consts::Sfx;

namespace {

// googletest builds a new fixture for each test, so the harness and its audio object start anew
// every time. The harness member is constructed before SetUp runs, which is why the instance
// pointer can be read there.
class AudioTest : public ::testing::Test {
public:
    // A fatal failure here makes googletest skip the test body, so the tests can dereference the
    // pointer without checking it again.
    void SetUp() override {
        audio = Audio::instance;
        ASSERT_NE(audio, nullptr);
    }
    // The number is used as an index without a range check, so it must lie below the size of the
    // sfx list.
    engine::AudioSource& Src(int n) { return *audio->sfx[static_cast<size_t>(n)]; }
    // Lists the playing effect sources by ascending index. Music, ambience, UI and loop sources
    // are not looked at, so comparing the result with a one-element vector proves that no other
    // entry of sfx is sounding, and nothing about the rest.
    std::vector<int> Playing() const {
        std::vector<int> out;
        for (size_t i = 0; i < audio->sfx.size(); ++i)
            if (audio->sfx[i]->isPlaying()) out.push_back(static_cast<int>(i));
        return out;
    }
    void StopAll() { audio->StopAllSFX(); }

    GameHarness h;
    Audio* audio = nullptr;
};

TEST_F(AudioTest, SwitchesSetTheirExposedVolumeAndStoreTheText) {
    struct Case {
        void (*sw)(Audio&, const std::string&);
        const char* key;
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case, and one
    // loop can drive three different switches.
    const Case cases[] = {{[](Audio& a, const std::string& t) { a.MasterSwitch(t); }, "MasterVol"},
                          {[](Audio& a, const std::string& t) { a.MusicSwitch(t); }, "MusicVol"},
                          {[](Audio& a, const std::string& t) { a.SfxSwitch(t); }, "SfxVol"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Exactly lower-case "off" mutes to -80 dB. "OFF" leaves the volume at 0, which fixes the
        // comparison as case-sensitive, and the text is stored unchanged either way.
        for (const char* text : {"off", "on", "", "OFF"}) {
            c.sw(*audio, text);
            EXPECT_FLOAT_EQ(audio->GetMixerVolume(c.key), std::string(text) == "off" ? -80.0f : 0.0f) << text;
            EXPECT_EQ(FileManager::GetString(c.key), text);
        }
    }
}

TEST_F(AudioTest, EverySourceHasItsClip) {
    ASSERT_EQ(audio->sfx.size(), static_cast<size_t>(Sfx::Count));
    // An ASSERT inside a lambda returns from the lambda alone, so a list of the wrong size ends
    // its own check while the remaining lists are still examined.
    auto check = [](const std::vector<engine::AudioSource*>& list, const auto& names, bool loop) {
        ASSERT_EQ(list.size(), names.size());
        for (size_t i = 0; i < list.size(); ++i) {
            ASSERT_NE(list[i]->clip, nullptr) << names[i];
            EXPECT_EQ(list[i]->clip->name, names[i]);
            EXPECT_EQ(list[i]->loop, loop) << names[i];
        }
    };
    check(audio->sfx, Audio::kSfxClips, false);
    check(audio->ui, Audio::kUiClips, false);
    check(audio->music, Audio::kMusicClips, true);
    check(audio->ambience, Audio::kAmbienceClips, true);
    check(audio->sfxLoop, Audio::kLoopClips, true);
    EXPECT_GE(audio->music[1]->clip->length(), 55.0f) << "a revive restarts it at up to 54 s";
    EXPECT_GE(audio->music[0]->clip->length(), 20.0f);
}

TEST_F(AudioTest, AReplayedEffectRestartsItsOneSource) {
    audio->PlaySFX(Sfx::Explosion1, 1.0f, 1.0f, 0.0f);
    // Listen below counts a frame as 0.02 s, so ten frames at pitch 1 bring the source to about
    // 0.2 s, clear of the 0.15 s bound.
    h.StepFrames(10);
    EXPECT_GT(Src(Sfx::Explosion1).time(), 0.15f);
    // Equal lower and upper pitch leave nothing to the draw, so the exact pitch can be expected.
    audio->PlaySFX(Sfx::Explosion1, 0.5f, 0.5f, 0.1f);
    EXPECT_NEAR(Src(Sfx::Explosion1).time(), 0.1f, 1e-5f) << "start time applied";
    EXPECT_FLOAT_EQ(Src(Sfx::Explosion1).pitch, 0.5f);
    h.StepFrames(1);
    // The replay took over the running source: one index is listed, not two.
    EXPECT_EQ(Playing(), std::vector<int>{Sfx::Explosion1});
    // Twice in one frame: the second wins with its own pitch.
    audio->PlaySFX(Sfx::Gem1, 1.2f, 1.2f, 0.0f);
    audio->PlaySFX(Sfx::Gem1, 0.8f, 0.8f, 0.0f);
    EXPECT_FLOAT_EQ(Src(Sfx::Gem1).pitch, 0.8f);
    // Numbers outside the table play nothing.
    audio->PlaySFX(-1, 1, 1, 0);
    // Count equals the size of sfx, so it is the first index past the end. Nothing is asserted
    // here; the two calls just have to return normally.
    audio->PlaySFX(Sfx::Count, 1, 1, 0);
}

TEST_F(AudioTest, PitchStaysInsideTheRange) {
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        // The two pitch arguments are the ends of the draw, and both ends are accepted as results.
        audio->PlaySFX(Sfx::Woosh1, 0.85f, 0.95f, 0.0f);
        float p = Src(Sfx::Woosh1).pitch;
        ASSERT_GE(p, 0.85f);
        ASSERT_LE(p, 0.95f);
        seen.insert(p);
    }
    EXPECT_GT(seen.size(), 50u) << "drawn, not fixed";
}

TEST_F(AudioTest, HitSoundByWeaponKindAndTheLastOneForOthers) {
    audio->HitSound(1000);  // nothing chosen yet: the first attack sound
    EXPECT_EQ(audio->rnd, Sfx::Attack1);
    EXPECT_TRUE(Src(Sfx::Attack1).isPlaying());
    struct Case {
        int kind, lo, hi;
    };
    // Kinds 0 and 4 draw from sounds 0 to 4, kinds 1, 2, 3, 6 and 7 from 16 to 20, and kind 5 has
    // the single sound 38. Both ends are included.
    const Case cases[] = {{0, 0, 4},   {4, 0, 4},   {1, 16, 20}, {2, 16, 20},
                          {3, 16, 20}, {6, 16, 20}, {7, 16, 20}, {5, 38, 38}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 60; ++i) {
            // Without this the previous hit could still be sounding, and Playing would list two
            // indices.
            StopAll();
            audio->HitSound(c.kind);
            ASSERT_GE(audio->rnd, c.lo) << c.kind;
            ASSERT_LE(audio->rnd, c.hi) << c.kind;
            ASSERT_EQ(Playing(), std::vector<int>{audio->rnd});
            float p = Src(audio->rnd).pitch;
            ASSERT_TRUE(p >= 0.9f && p <= 1.0f);
            seen.insert(audio->rnd);
        }
        // The whole range must turn up, for example 20 - 16 + 1 = 5 different sounds. With even
        // odds, 60 tries miss a given one of five with a chance of 0.8^60, about 1.5 in a million.
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1) << c.kind;
    }
    // Draws a fresh choice from 16 to 20 first. Kinds without a range of their own then replay
    // that choice and leave rnd unchanged.
    audio->HitSound(2);
    int last = audio->rnd;
    for (int other : {1000, 2000, -1, 8}) {
        StopAll();
        audio->HitSound(other);
        EXPECT_EQ(audio->rnd, last);
        EXPECT_EQ(Playing(), std::vector<int>{last});
    }
}

TEST_F(AudioTest, DroppedWeaponClangPitchByKind) {
    // The row index is the weapon kind and the columns are the lowest and highest pitch allowed.
    const float ranges[8][2] = {{0.9f, 1},    {0.9f, 1}, {0.7f, 0.8f},   {0.8f, 0.9f},
                                {0.6f, 0.7f}, {1, 1.1f}, {0.85f, 0.95f}, {0.65f, 0.75f}};
    for (int kind = 0; kind < 8; ++kind) {
        for (int i = 0; i < 20; ++i) {
            audio->PlayDropingWeaponSFX(kind);
            float p = Src(Sfx::WeaponClang).pitch;
            ASSERT_GE(p, ranges[kind][0]) << kind;
            ASSERT_LE(p, ranges[kind][1]) << kind;
            // The time is read before any frame passes, so zero shows that each drop restarts the
            // clang from its beginning.
            ASSERT_EQ(Src(Sfx::WeaponClang).time(), 0.0f);
        }
    }
    StopAll();
    // Kinds on either side of the table 0 to 7 make no sound.
    audio->PlayDropingWeaponSFX(9);
    audio->PlayDropingWeaponSFX(-1);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioTest, VoicesByKindAndNoVoice) {
    struct Case {
        const char* kind;
        int lo, hi;
    };
    // The bounds are indices into sfx, both included. Equal bounds mean that the kind has one
    // fixed voice.
    const Case cases[] = {{"PlayerDie", 35, 35}, {"CommonEnemyDie", 5, 7}, {"BossDie", 30, 34}, {"MonsterDie", 45, 45}};
    for (const Case& c : cases) {
        for (int i = 0; i < 30; ++i) {
            StopAll();
            audio->PlayVoiceSFX(c.kind);
            std::vector<int> p = Playing();
            ASSERT_EQ(p.size(), 1u) << c.kind;
            ASSERT_GE(p[0], c.lo);
            ASSERT_LE(p[0], c.hi);
        }
    }
    StopAll();
    audio->PlayVoiceSFX("Cheer");
    EXPECT_TRUE(Playing().empty());
    // Nothing was playing before this point, so silence after the same four kinds is due to the
    // stored flag.
    FileManager::SetInt("noVoice", 1);
    for (const Case& c : cases) audio->PlayVoiceSFX(c.kind);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioTest, AreaMusicWaitsForTheFirstPoints) {
    // Track 0 does not start at once: a coroutine keeps running while the score is zero. Once the
    // score is 100, a single frame is enough for it to start the track and finish.
    audio->MusicControl(true, 0);
    h.StepFrames(5);
    EXPECT_FALSE(audio->music[0]->isPlaying());
    EXPECT_TRUE(audio->CO_MusicOn.IsRunning());
    EXPECT_FALSE(audio->ambience[0]->isPlaying()) << "music on: no ambience";
    RealTimeData::score = 100;
    h.StepFrames(1);
    EXPECT_TRUE(audio->music[0]->isPlaying());
    EXPECT_FALSE(audio->CO_MusicOn.IsRunning());
}

TEST_F(AudioTest, MusicOffStillArmsTheTrackAndPlaysTheAmbience) {
    audio->MusicSwitch("off");
    audio->MusicControl(true, 0);
    EXPECT_TRUE(audio->ambience[0]->isPlaying());
    EXPECT_TRUE(audio->CO_MusicOn.IsRunning());
    audio->MusicSwitch("on");
    // Track 1 starts within the call and does not wait for points. The same call stops the
    // ambience that played while the music was off.
    audio->MusicControl(true, 1);
    EXPECT_FALSE(audio->ambience[0]->isPlaying());
    EXPECT_TRUE(audio->music[1]->isPlaying());
}

TEST_F(AudioTest, MusicOffCancelsAPendingStart) {
    audio->MusicControl(true, 0);
    audio->MusicControl(false, 0);
    // The points arrive after the cancel. A coroutine left running would start the track in the
    // next frames.
    RealTimeData::score = 5;
    h.StepFrames(3);
    EXPECT_FALSE(audio->music[0]->isPlaying());
}

TEST_F(AudioTest, BossTrackStartsLateOnlyAfterARevive) {
    audio->MusicControl(true, 1);
    EXPECT_EQ(audio->music[1]->time(), 0.0f);
    std::set<int> starts;
    // Set after the first call, so that the same track is seen starting at zero without a revive
    // and late with one.
    RealTimeData::playerResurrectionCount = 1;
    for (int i = 0; i < 200; ++i) {
        audio->MusicControl(true, 1);
        float t = audio->music[1]->time();
        ASSERT_EQ(t, std::floor(t)) << "a whole second";
        ASSERT_GE(t, 45.0f);
        ASSERT_LE(t, 54.0f);
        starts.insert(static_cast<int>(t));
    }
    // Whole seconds from 45 to 54 make ten possible starts, and 200 draws are enough to meet each
    // of them.
    EXPECT_EQ(starts.size(), 10u);
    EXPECT_TRUE(audio->music[1]->isPlaying());
}

TEST_F(AudioTest, LoopsStopAndMute) {
    for (engine::AudioSource* s : audio->sfxLoop) s->Play();
    audio->AllPauseLoopSfx(true);
    // Muting leaves the loops running, so unmuting needs no restart; stopping them is a separate
    // call.
    for (engine::AudioSource* s : audio->sfxLoop) EXPECT_TRUE(s->mute && s->isPlaying());
    audio->AllPauseLoopSfx(false);
    for (engine::AudioSource* s : audio->sfxLoop) EXPECT_FALSE(s->mute);
    audio->AllStopLoopSfx();
    for (engine::AudioSource* s : audio->sfxLoop) EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PreloadPlaysEverythingSilentlyThenRestoresVolumes) {
    // An unusual volume, set before the coroutine starts, tells a real restore from a reset to
    // some default.
    audio->sfx[3]->volume = 0.7f;
    audio->StartCoroutine(audio->Preload());
    // No frame has been stepped yet: the coroutine's first part, which silences and starts the
    // effects, runs inside StartCoroutine.
    EXPECT_EQ(static_cast<int>(Playing().size()), Sfx::Count);
    EXPECT_EQ(audio->sfx[3]->volume, 0.0f);
    h.StepSeconds(2.04);
    EXPECT_FLOAT_EQ(audio->sfx[3]->volume, 0.7f);
}

// Levels: effects are punchy without clipping, the music sits below them.
TEST_F(AudioTest, ContentLevelsMixWell) {
    // Returns the largest absolute sample, so a negative swing counts as much as a positive one.
    auto peak = [](const engine::AudioClip& c) {
        float p = 0;
        for (float v : c.Decoded()) p = std::max(p, std::fabs(v));
        return p;
    };
    std::vector<float> effectPeaks;
    for (engine::AudioSource* s : audio->sfx) {
        float p = peak(*s->clip);
        EXPECT_GE(p, 0.1f) << s->clip->name;
        EXPECT_LE(p, 0.9f) << s->clip->name << " clips";
        EXPECT_LE(s->clip->length(), 3.0f) << s->clip->name << " is short";
        // Peak times source volume is the level compared below; the clipping bounds above apply to
        // the clip alone.
        effectPeaks.push_back(p * s->volume);
    }
    std::sort(effectPeaks.begin(), effectPeaks.end());
    // The upper middle entry for an even count. The median keeps a few very loud or quiet effects
    // from moving the limit for the music.
    const float medianEffect = effectPeaks[effectPeaks.size() / 2];
    for (engine::AudioSource* s : audio->music) {
        EXPECT_LT(peak(*s->clip) * s->volume, medianEffect) << s->clip->name;
        EXPECT_GT(peak(*s->clip) * s->volume, 0.2f) << s->clip->name << " is audible";
    }
    for (engine::AudioSource* s : audio->ui) EXPECT_LE(peak(*s->clip), 0.9f) << s->clip->name;
}

}  // namespace

namespace {
// Left and right loudness of the next seconds of what the device would play.
std::pair<double, double> Listen(GameHarness& h, double seconds) {
    engine::HeadlessAudioBackend* out = h.world().audio().headless();
    double l = 0.0, r = 0.0;
    std::vector<float> block(2 * 960);
    // Each pass moves the game by one frame and then renders 960 stereo pairs, so 0.5 s gives 25
    // blocks. Stepping first lets changes made by the game reach the block.
    for (int f = 0; f < static_cast<int>(seconds / 0.02); ++f) {
        h.StepFrames(1);
        out->Render(block.data(), 960);
        for (size_t i = 0; i < block.size(); i += 2) {
            l += double(block[i]) * block[i];
            r += double(block[i + 1]) * block[i + 1];
        }
    }
    // The sums are not divided by the number of samples, so the values grow with the listening
    // time. Compare left with right from one call, not values from calls of different length.
    return {std::sqrt(l), std::sqrt(r)};
}
}  // namespace

TEST_F(AudioTest, AWorldSoundIsPlacedByWhereItHappensAndTheRestInTheMiddle) {
    ASSERT_TRUE(h.RunUntilStartupDone());
    audio->MusicControl(false, 0);
    audio->SfxSwitch("on");
    engine::Time::timeScale = 0.0f;  // the title demo's fighters hold still and silent
    Listen(h, 0.5);                  // what the start-up left playing dies away
    // The cases are offsets from the camera, because placement is relative to the view and not to
    // the world origin.
    const float camX = Cam::instance->cam->transform()->position().x;
    struct Case {
        std::optional<float> dx;
        int side;  // -1 louder left, 1 louder right, 0 alike
    };
    for (const Case& c : {Case{-20.0f, -1}, Case{20.0f, 1}, Case{0.0f, 0}, Case{std::nullopt, 0}, Case{-500.0f, -1}}) {
        // 999 is merely the trace label for the case without a position.
        SCOPED_TRACE(c.dx ? *c.dx : 999.0f);
        StopAll();
        std::optional<engine::Vec2> at;
        if (c.dx) at = engine::Vec2{camX + *c.dx, 1.0f};
        audio->PlaySFX(Sfx::Explosion1, 1.0f, 1.0f, 0.0f, at);
        const auto [l, r] = Listen(h, 0.4);
        ASSERT_GT(l + r, 0.0);
        const double louderLeft = l / r;
        // A side counts as louder when it has at least twice the level of the other, so the bounds
        // 2.0 and 0.5 mirror each other. Centred sounds must match almost exactly.
        switch (c.side) {
            case -1: EXPECT_GT(louderLeft, 2.0); break;
            case 1: EXPECT_LT(louderLeft, 0.5); break;
            default: EXPECT_NEAR(louderLeft, 1.0, 1e-6); break;
        }
        EXPECT_GT(std::min(l, r), 0.0) << "never all on one side";
    }
    StopAll();
    // Both calls use the same source. The first pans it to the left, so the second must reset the
    // pan itself.
    audio->PlaySFX(Sfx::Explosion1, 1.0f, 1.0f, 0.0f, engine::Vec2{camX - 12.0f, 1.0f});
    audio->PlaySFX(Sfx::Explosion1, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ(Src(Sfx::Explosion1).panStereo, 0.0f) << "a sound without a place is not left where the last one was";
}

// Sound draws from its own generator: playing any sound leaves the game's sequence where it was,
// so whether a sound plays changes nothing else in a run.
TEST_F(AudioTest, SoundsLeaveTheGamesRandomSequenceAlone) {
    // A copy of the generator, not a reference: it keeps the state from before the sounds.
    engine::Random before = engine::Random::Instance();
    audio->PlaySFX(Sfx::FootStep, 0.5f, 1.5f, 0.0f);
    audio->HitSound(1);
    audio->HitSound(0);
    audio->PlayVoiceSFX("BossDie");
    audio->PlayVoiceSFX("CommonEnemyDie");
    EXPECT_GE(Audio::SoundRange(0.0f, 0.05f), 0.0f);
    // Equal next numbers show that none of the calls above drew from the shared generator.
    EXPECT_EQ(engine::Random::Instance().NextU32(), before.NextU32());
}

// Its own generator is seeded with the run: the same seed plays the same pitches, another seed
// others.
TEST(AudioSeedTest, TheSameRunSeedPlaysTheSamePitches) {
    // Each call builds its own harness and destroys it on return, so the second run with seed 3
    // begins from a fresh state and not where the first one stopped.
    auto pitches = [](uint64_t seed) {
        GameHarness h(seed);
        std::vector<float> out;
        for (int i = 0; i < 4; ++i) {
            Audio::instance->PlaySFX(Sfx::FootStep, 0.5f, 1.5f, 0.0f);
            out.push_back(Audio::instance->sfx[Sfx::FootStep]->pitch);
        }
        return out;
    };
    EXPECT_EQ(pitches(3), pitches(3));
    EXPECT_NE(pitches(3), pitches(4));
}
