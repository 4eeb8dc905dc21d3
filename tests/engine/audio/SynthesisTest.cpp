/*
 * Checks sound synthesis from single effects up to whole libraries: recipes become samples, note
 * lists become music, and JSON text becomes named clips. Many tests reach one result by two
 * routes, such as one thread and several, or a whole mix and a mix in pieces, and compare the
 * bytes. Library clips are synthesised on first use, so the order of calls matters where a test
 * asks about a clip's state before and after it is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>

#include "engine/audio/SfxSynth.hpp"
#include "engine/audio/SoundLibrary.hpp"
#include "engine/audio/StepSequencer.hpp"
#include "engine/core/Paths.hpp"

namespace {

// Largest magnitude of either sign; 0 for no samples.
float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

TEST(Synthesis, TheSameRecipeGivesTheSameSamples) {
    for (engine::Waveform w : {engine::Waveform::Square, engine::Waveform::Saw, engine::Waveform::Sine,
                               engine::Waveform::Triangle, engine::Waveform::Noise}) {
        // Slide, vibrato, filter and seed are all set, so that each of them has to repeat exactly
        // too.
        engine::SfxRecipe r;
        r.wave = w;
        r.slide = -12.0f;
        r.vibratoDepth = 1.0f;
        r.vibratoRate = 8.0f;
        r.lowPass = 4000.0f;
        r.seed = 42;
        std::vector<float> a = engine::SynthesizeSfx(r, 48000);
        std::vector<float> b = engine::SynthesizeSfx(r, 48000);
        EXPECT_EQ(a, b);
        // The times are left at their defaults, which add up to 0.3 s: 14400 samples. The slide
        // must not shorten them.
        EXPECT_EQ(a.size(), static_cast<size_t>(0.3f * 48000));
        EXPECT_GT(Peak(a), 0.05f);
        EXPECT_LE(Peak(a), 1.0f);
    }
    engine::SfxRecipe noise;
    noise.wave = engine::Waveform::Noise;
    noise.seed = 1;
    std::vector<float> one = engine::SynthesizeSfx(noise, 48000);
    // Only the seed differs, so this fails if the noise ignores it.
    noise.seed = 2;
    EXPECT_NE(one, engine::SynthesizeSfx(noise, 48000));
}

TEST(Synthesis, EnvelopeAndGlide) {
    engine::SfxRecipe r;
    r.wave = engine::Waveform::Sine;
    r.attack = 0.1f;
    r.sustain = 0.1f;
    r.decay = 0.1f;
    r.volume = 1.0f;
    std::vector<float> s = engine::SynthesizeSfx(r, 48000);
    EXPECT_EQ(s[0], 0.0f);
    // The peak over 480 samples, 10 ms, holds over four periods of 440 Hz, so it reads the
    // envelope and not the phase of the wave. The first window is centred on sample 2400 of a
    // 4800-sample attack; the envelope ends it at 2640 / 4800 = 0.55, hence the tolerance of 0.06.
    // The decay window mirrors this, starting at 0.55.
    auto window = [&](size_t from) { return Peak({s.begin() + from, s.begin() + from + 480}); };
    EXPECT_NEAR(window(2160), 0.5f, 0.06f);   // halfway up the attack
    EXPECT_NEAR(window(7200), 1.0f, 0.01f);   // sustain
    EXPECT_NEAR(window(11760), 0.5f, 0.06f);  // halfway down the decay
    // A falling glide ends the sound at its lowest frequency: 440 Hz down an octave in 1 s.
    r.slide = -12.0f;
    // Long enough that the floor, not the envelope, ends the sound: the three times now add up to
    // 2.2 s.
    r.sustain = 2.0f;
    r.minFrequency = 220.0f;
    EXPECT_NEAR(static_cast<float>(engine::SynthesizeSfx(r, 48000).size()) / 48000.0f, 1.0f, 0.001f);
}

// Twelve per octave, with octave -1 at 0: F#3 is 4 * 12 + 6 = 54. As 0 is a real note, a name that
// can't be read gives -999 instead.
TEST(Synthesis, NoteNames) {
    EXPECT_EQ(engine::ParseNote("C4"), 60);
    EXPECT_EQ(engine::ParseNote("A4"), 69);
    EXPECT_EQ(engine::ParseNote("F#3"), 54);
    EXPECT_EQ(engine::ParseNote("Bb2"), 46);
    EXPECT_EQ(engine::ParseNote("C-1"), 0);
    EXPECT_EQ(engine::ParseNote("H4"), -999);
    EXPECT_EQ(engine::ParseNote("C"), -999);
    EXPECT_EQ(engine::ParseNote("C44"), -999);
}

TEST(Synthesis, ALoopLastsExactlyItsStepsAndWrapsItsTails) {
    engine::MusicRecipe m;
    m.bpm = 120.0f;
    m.stepsPerBeat = 4;  // 0.125 s a step
    engine::SequencerTrack t;
    t.instrument.wave = engine::Waveform::Square;
    t.instrument.decay = 0.2f;
    // Three rests, then one note that starts at 0.375 s and has 0.2 s of decay beyond the loop's
    // end at 0.5 s. Nothing else sounds in the first 4800 samples, so any level there is the
    // wrapped tail.
    t.steps = {engine::MusicRecipe::kRest, engine::MusicRecipe::kRest, engine::MusicRecipe::kRest, 60};
    m.tracks.push_back(t);
    std::vector<float> loop = engine::RenderMusic(m, 48000);
    // Four steps of 0.125 s are 0.5 s, with no room added for the tail.
    ASSERT_EQ(loop.size(), 24000u);
    EXPECT_GT(Peak({loop.begin(), loop.begin() + 4800}), 0.05f);  // the last note's tail at the start
    EXPECT_EQ(loop, engine::RenderMusic(m, 48000));
    m.loop = false;
    EXPECT_GT(engine::RenderMusic(m, 48000).size(), 24000u);  // a one-off keeps its tail at the end
}

// A label for the trace, the text to load and the message the load must report.
struct BadRecipe {
    const char* label;
    const char* json;
    const char* message;
};

TEST(SoundLibrary, RecipesWithErrorsNameTheFileAndTheField) {
    // Paths count from 0 but steps from 1, so 'X9' in "C4 X9 ." is step 2 of tracks[0]. The late
    // layer's delay of 9.9 s is itself under the limit; it fails once the layer's own length is
    // added.
    const BadRecipe cases[] = {
        {"bad wave", R"({"effects":[{"name":"A","wave":"pulse"}]})",
         "s.json: effects[0].wave: 'pulse' is not square, saw, sine, triangle or noise"},
        {"no name", R"({"effects":[{"wave":"sine"}]})", "s.json: effects[0].name: missing"},
        {"out of range", R"({"effects":[{"name":"A","volume":2}]})", "s.json: effects[0].volume: 2 is outside 0..1"},
        {"misspelt", R"({"effects":[{"name":"A","decya":1}]})", "s.json: effects[0].decya: unknown key"},
        {"silent", R"({"effects":[{"name":"A","sustain":0,"decay":0}]})",
         "s.json: effects[0]: attack, sustain and decay add up to no time"},
        {"bad note",
         R"({"music":[{"name":"M","bpm":120,"instruments":{"i":{}},"tracks":[{"instrument":"i","steps":"C4 X9 ."}]}]})",
         "s.json: music[0].tracks[0].steps: step 2: 'X9' is not a note"},
        {"hold after rest",
         R"({"music":[{"name":"M","bpm":120,"instruments":{"i":{}},"tracks":[{"instrument":"i","steps":". -"}]}]})",
         "s.json: music[0].tracks[0].steps: step 2: '-' holds nothing"},
        {"uneven tracks",
         R"({"music":[{"name":"M","bpm":120,"instruments":{"i":{}},"tracks":[{"instrument":"i","steps":"C4 ."},{"instrument":"i","steps":"C4"}]}]})",
         "s.json: music[0].tracks[1].steps: 1 steps where the first track has 2"},
        {"no instrument",
         R"({"music":[{"name":"M","bpm":120,"instruments":{},"tracks":[{"instrument":"drum","steps":"C4"}]}]})",
         "s.json: music[0].tracks[0].instrument: no instrument 'drum'"},
        {"twice", R"({"effects":[{"name":"A"},{"name":"A"}]})",
         "s.json: effects[1].name: sound 'A' is already defined in s.json: effects[0]"},
        {"layer key", R"({"effects":[{"name":"A","layers":[{"name":"B"}]}]})",
         "s.json: effects[0].layers[0].name: unknown key"},
        {"layer late", R"({"effects":[{"name":"A","layers":[{"delay":9.9}]}]})",
         "s.json: effects[0].layers[0].delay: the layer must start at 0 or later and end within 10 seconds"},
        {"delay on the base", R"({"effects":[{"name":"A","delay":0.1}]})", "s.json: effects[0].delay: unknown key"},
    };
    for (const BadRecipe& c : cases) {
        SCOPED_TRACE(c.label);
        // A new library for each case: the name A comes back in many of them and would otherwise
        // be reported as already defined.
        engine::SoundLibrary lib;
        engine::ContentErrors errors;
        lib.LoadText(c.json, "s.json", errors);
        // Looks for the message anywhere in the joined text, so further errors beside it don't
        // fail the case.
        EXPECT_NE(errors.Joined().find(c.message), std::string::npos) << errors.Joined();
    }
}

TEST(SoundLibrary, LayersAddUpOverTheBaseAndMayOutlastIt) {
    // At 1000 samples a second the numbers are easy to follow: 0.1 s is 100 samples, the delay of
    // 0.05 s is 50, and the two together reach 150.
    engine::SoundLibrary lib(1000);
    engine::ContentErrors errors;
    lib.LoadText(R"({"effects":[
        {"name":"Base","wave":"square","duty":0.5,"frequency":10,"sustain":0.1,"decay":0,"volume":0.25},
        {"name":"Both","wave":"square","duty":0.5,"frequency":10,"sustain":0.1,"decay":0,"volume":0.25,
         "layers":[{"wave":"square","duty":0.5,"frequency":10,"sustain":0.1,"decay":0,"volume":0.25,"delay":0.05}]}]})",
                 "s.json", errors);
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    const engine::AudioClip* base = lib.Find("Base");
    const engine::AudioClip* both = lib.Find("Both");
    const std::vector<float> b = base->Decoded();
    const std::vector<float> sum = both->Decoded();
    ASSERT_EQ(b.size(), 100u);
    ASSERT_EQ(sum.size(), 150u) << "grows to hold the delayed layer";
    // Each kept within half its clip's 16-bit step of the float.
    const float one = base->pcm().step / 2 + both->pcm().step / 2;
    for (size_t i = 0; i < 50; ++i) EXPECT_NEAR(sum[i], b[i], one);
    // Where both sound, two base samples are added, each with its own rounding, so the tolerance
    // takes another half step of the base clip.
    for (size_t i = 50; i < 100; ++i) EXPECT_NEAR(sum[i], b[i] + b[i - 50], one + base->pcm().step / 2);
    for (size_t i = 100; i < 150; ++i) EXPECT_NEAR(sum[i], b[i - 50], one);
}

// The game's own sounds, synthesised on one thread and on many: every clip the same length and
// the same bits.
TEST(SoundLibrary, WorkerThreadsChangeNoSample) {
    const std::string dir = engine::Paths::ContentDir() + "/sounds";
    // The second argument sets the number of worker threads; the rate has to match for the samples
    // to be comparable.
    engine::SoundLibrary one(48000, 1), many(48000, 8);
    engine::ContentErrors errorsOne, errorsMany;
    one.LoadDirectory(dir, errorsOne);
    many.LoadDirectory(dir, errorsMany);
    // One made clip by clip on first use, the other all at once on worker threads.
    many.MakeAll();
    ASSERT_TRUE(errorsOne.empty()) << errorsOne.Joined();
    ASSERT_TRUE(errorsMany.empty()) << errorsMany.Joined();
    ASSERT_EQ(one.clips().size(), many.clips().size());
    // Guards against an empty pass: with no clips loaded the loop below would compare nothing.
    ASSERT_GT(one.clips().size(), 20u);
    for (size_t i = 0; i < one.clips().size(); ++i) {
        const engine::AudioClip& a = *one.clips()[i];
        const engine::AudioClip& b = *many.clips()[i];
        SCOPED_TRACE(a.name);
        ASSERT_EQ(a.name, b.name);
        // Asked before Decoded, which would make the clip itself and hide one that MakeAll had
        // left out.
        EXPECT_TRUE(b.made());
        const std::vector<float> pa = a.Decoded();
        const std::vector<float> pb = b.Decoded();
        ASSERT_EQ(a.frames(), pa.size()) << "the length known at load";
        ASSERT_EQ(pa.size(), pb.size());
        ASSERT_FALSE(pa.empty());
        EXPECT_EQ(std::memcmp(pa.data(), pb.data(), pa.size() * sizeof(float)), 0);
    }
}

// The desktop game makes every sound on a thread while the first plays ask for theirs: a clip
// asked for while the warm-up makes it waits and gets the same samples.
TEST(SoundLibrary, ClipsPlayedWhileAnotherThreadMakesThemAllAreWhole) {
    const char* json = R"({"effects":[
        {"name":"A","frequency":440,"sustain":0.3},
        {"name":"B","wave":"noise","sustain":0.2,"decay":0.2},
        {"name":"C","wave":"saw","frequency":200,"slide":-5,"sustain":0.4,"layers":[{"wave":"sine","sustain":0.1,"delay":0.05}]},
        {"name":"D","wave":"triangle","frequency":660,"sustain":0.25}],
        "music":[{"name":"M","bpm":140,"instruments":{"i":{"decay":0.3}},"tracks":[{"instrument":"i","steps":"C4 E4 G4 C5 . G4 E4 ."}]}]})";
    // The reference is never touched by a second thread; its clips are made one by one in the
    // final loop.
    engine::SoundLibrary reference(22050, 1), shared(22050, 4);
    engine::ContentErrors errors;
    reference.LoadText(json, "s.json", errors);
    shared.LoadText(json, "s.json", errors);
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    // The thread holds a reference to shared, so it is joined before the library goes out of
    // scope. No fatal assertion stands between start and join: returning early with the thread
    // still joinable would end the whole program.
    std::thread warmUp([&shared] { shared.MakeAll(); });
    // The reverse of the warm-up's order, so that the two meet on some clip.
    std::vector<std::vector<float>> played;
    for (auto it = shared.clips().rbegin(); it != shared.clips().rend(); ++it) played.push_back((*it)->Decoded());
    warmUp.join();
    ASSERT_EQ(played.size(), reference.clips().size());
    for (size_t i = 0; i < played.size(); ++i) {
        // played was filled back to front, so the index is turned round: of five clips, played[0]
        // is clip 4 and played[4] is clip 0.
        const engine::AudioClip& want = *reference.clips()[reference.clips().size() - 1 - i];
        SCOPED_TRACE(want.name);
        const std::vector<float> samples = want.Decoded();
        ASSERT_EQ(played[i].size(), samples.size());
        EXPECT_EQ(std::memcmp(played[i].data(), samples.data(), samples.size() * sizeof(float)), 0);
    }
}

// The samples a clip's making gave: a piece's reach its last note's end (a loop's, its steps).
size_t MadeLength(const engine::AudioClip& clip) {
    // Asking for the samples or the score is what makes the clip, so a caller that wants the state
    // from before must read it first. The length comes from the made data and not from frames(),
    // otherwise the check would compare a number with itself.
    if (!clip.composed()) return clip.pcm().steps.size();
    const engine::Score& s = clip.score();
    if (s.loop) return s.frames;
    size_t end = 0;
    // The maximum over all notes, since the last to start need not be the last to end: an early
    // note with a long decay can outlast it.
    for (const engine::Score::Note& n : s.notes) end = std::max(end, n.at + s.voices[n.voice].steps.size());
    return end;
}

// Every timing comes from a clip's length before it is made: the length told at load must be
// the one the synthesis gives, to the sample, for each way a recipe sets its length.
TEST(SoundLibrary, TheLengthKnownAtLoadIsTheLengthMade) {
    struct Case {
        const char* what;
        const char* json;
    };
    // Times that don't fall on whole samples show up rounding: 0.013 s at 44100 is 573.3 samples,
    // so the prediction has to round as the synthesis does. The floor cases cut a sound before its
    // envelope ends, which the length told at load must foresee; the rising slide moves away from
    // its floor and must not be cut.
    const Case cases[] = {
        {"attack, sustain and decay", R"({"effects":[{"name":"A","attack":0.013,"sustain":0.0371,"decay":0.11}]})"},
        {"a glide cut by its floor", R"({"effects":[{"name":"A","frequency":1600,"slide":-60,"slideAccel":-40,
            "minFrequency":90,"sustain":2}]})"},
        {"a repeated glide cut by its floor", R"({"effects":[{"name":"A","frequency":800,"slide":-90,"repeat":0.07,
            "minFrequency":500,"vibratoDepth":2,"vibratoRate":9,"sustain":1}]})"},
        {"a floor never reached", R"({"effects":[{"name":"A","frequency":800,"slide":12,"minFrequency":100}]})"},
        {"a layer outlasting its base", R"({"effects":[{"name":"A","sustain":0.05,"decay":0,
            "layers":[{"wave":"noise","sustain":0.07,"delay":0.031},{"sustain":0.01,"delay":0.002}]}]})"},
        {"a cut layer over its base", R"({"effects":[{"name":"A","sustain":0.05,
            "layers":[{"frequency":900,"slide":-200,"minFrequency":300,"sustain":1,"delay":0.01}]}]})"},
        {"a loop", R"({"music":[{"name":"A","bpm":137,"instruments":{"i":{"decay":0.4}},
            "tracks":[{"instrument":"i","steps":"C4 - . E4 G4 . . C5"}]}]})"},
        {"a piece whose last note rings past its steps", R"({"music":[{"name":"A","bpm":137,"loop":false,
            "instruments":{"i":{"decay":0.9},"j":{"wave":"noise","decay":0.05}},
            "tracks":[{"instrument":"i","steps":". . C4 - . E4 G4 -"},{"instrument":"j","steps":"C2 . . . . . . ."}]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SoundLibrary lib(44100, 4);
        engine::ContentErrors errors;
        lib.LoadText(c.json, "s.json", errors);
        ASSERT_TRUE(errors.empty()) << errors.Joined();
        const engine::AudioClip* clip = lib.Find("A");
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->made()) << "made on its first use, not at load";
        // Read before MadeLength, which makes the clip. The same question is put again afterwards,
        // so that making a clip can't change the length already told.
        const size_t told = clip->frames();
        EXPECT_GT(told, 0u);
        EXPECT_EQ(MadeLength(*clip), told);
        EXPECT_TRUE(clip->made());
        EXPECT_EQ(clip->frames(), told);
    }
}

// Two tracks of eight steps at 150 bpm (0.8 s), each note ringing for decay after its steps.
engine::MusicRecipe TwoTracks(float decay, bool loop) {
    // The steps per beat stay at their default; 0.8 s over eight steps is 0.1 s a step.
    engine::MusicRecipe m;
    m.bpm = 150;
    m.loop = loop;
    for (const char* steps : {"C3 - . E3 G3 - - C3", "C5 . C5 D5 - . C5 ."}) {
        engine::SequencerTrack t;
        t.instrument.wave = engine::Waveform::Triangle;
        t.instrument.decay = decay;
        t.volume = 0.6f;
        // Splits the text at spaces: "." becomes a rest, "-" lengthens the note before it and
        // anything else is read as a note name. Both texts give eight steps, as tracks of one
        // piece must be equally long.
        for (const char* p = steps; *p;) {
            std::string tok;
            while (*p && *p != ' ') tok += *p++;
            while (*p == ' ') ++p;
            t.steps.push_back(tok == "."   ? engine::MusicRecipe::kRest
                              : tok == "-" ? engine::MusicRecipe::kHold
                                           : engine::ParseNote(tok));
        }
        m.tracks.push_back(t);
    }
    return m;
}

// Keeps the order of MusicVoices, because notes refer to their voice by its index.
std::vector<std::vector<float>> VoicesOf(const engine::MusicRecipe& m, int rate) {
    std::vector<std::vector<float>> voices;
    for (const engine::SfxRecipe& r : engine::MusicVoices(m)) voices.push_back(engine::SynthesizeSfx(r, rate));
    return voices;
}

TEST(Synthesis, MusicMixedFromItsVoicesIsTheWholeRender) {
    const engine::MusicRecipe m = TwoTracks(0.3f, true);  // tails overlap the next notes and wrap the loop
    const std::vector<std::vector<float>> voices = VoicesOf(m, 8000);
    // The opening C3 lasts two steps and the closing one a single step, so they need a voice each,
    // while the three C5 share one. That makes four voices for the first track and two for the
    // second.
    EXPECT_EQ(voices.size(), 6u) << "C3 held twice, E3, G3 held three, C5, D5 held two: one voice each";
    const std::vector<float> whole = engine::RenderMusic(m, 8000);
    const std::vector<float> mixed = engine::MixMusic(m, voices, 8000);
    ASSERT_EQ(whole.size(), mixed.size());
    EXPECT_EQ(std::memcmp(whole.data(), mixed.data(), whole.size() * sizeof(float)), 0);
}

// The library keeps a piece as a Score, mixed a block at a time as it plays: whatever the blocks,
// the same bits as one mix of the same voices.
TEST(Synthesis, AScoreReadABlockAtATimeIsTheWholeMix) {
    struct Case {
        const char* what;
        float decay;
        bool loop;
    };
    // A loop is 0.8 s, 6400 frames at this rate. A decay of 2 s covers two and a half loops, so a
    // single frame can hold the same note from several laps at once, and a reader that looks back
    // only one lap would miss some.
    const Case cases[] = {
        {"a loop whose tails wrap once", 0.3f, true},
        {"a loop whose tails wrap round it twice", 2.0f, true},
        {"a one-off ringing past its steps", 0.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::MusicRecipe m = TwoTracks(c.decay, c.loop);
        engine::Score score;
        std::vector<std::vector<float>> voices;
        std::vector<size_t> lengths;
        for (const std::vector<float>& v : VoicesOf(m, 8000)) {
            score.voices.push_back(engine::Pcm16::From(v));
            // Decoded from the 16-bit voice rather than taken from v: the score plays rounded
            // samples, so the whole mix must start from the same ones to match it bit for bit.
            voices.push_back(engine::AudioClip("v", 8000, score.voices.back()).Decoded());
            lengths.push_back(v.size());
        }
        score.notes = engine::MusicNotes(m, 8000);
        // The voices' lengths are needed for the one-off, whose end is set by how long its notes
        // ring and not by its steps.
        score.frames = engine::MusicFrames(m, lengths, 8000);
        score.loop = c.loop;
        const std::vector<float> whole = engine::MixMusic(m, voices, 8000);
        ASSERT_EQ(score.frames, whole.size());
        // Single frames, a block that shares no factor with the step length, one larger than a
        // step, and everything at once. The last block of a pass is cut to what remains: 6400
        // frames in blocks of 1000 end with 400.
        for (size_t block : {size_t{1}, size_t{7}, size_t{1000}, whole.size()}) {
            SCOPED_TRACE(block);
            // Filled with a value far outside the mix, so a frame that Read skips, or adds to
            // without clearing, shows up in the comparison.
            std::vector<float> pieced(whole.size(), -9.0f);
            for (size_t at = 0; at < whole.size(); at += block)
                score.Read(at, std::min(block, whole.size() - at), pieced.data() + at);
            EXPECT_EQ(std::memcmp(whole.data(), pieced.data(), whole.size() * sizeof(float)), 0);
        }
    }
}

}  // namespace
