#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/SfxSynth.hpp"
#include "engine/audio/SoundLibrary.hpp"
#include "engine/audio/VoiceMixer.hpp"
#include "engine/core/Paths.hpp"

namespace {

// One second of 48 kHz output from 32 looping voices, each at its own pitch, in device-sized
// blocks. The budget is 5 % of a core: 50 ms per iteration.
void BM_Mix32VoicesOneSecond(benchmark::State& state) {
    constexpr int kRate = 48000;
    constexpr int kBlock = 512;
    engine::SfxRecipe r;
    r.wave = engine::Waveform::Saw;
    r.sustain = 0.8f;
    engine::AudioClip clip;
    clip.SetSamples(engine::SynthesizeSfx(r, kRate));
    engine::VoiceMixer mixer(kRate);
    for (uint32_t v = 1; v <= 32; ++v) {
        engine::AudioCommand c;
        c.kind = engine::AudioCommand::Kind::Start;
        c.voice = v;
        c.clip = &clip;
        c.pitch = 0.6f + 0.025f * static_cast<float>(v);
        c.gain = 0.03f;
        c.loop = true;
        mixer.Apply(c);
    }
    std::vector<float> out(2 * kBlock);
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kBlock) {
            mixer.Render(out.data(), kBlock);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.counters["voices"] = mixer.activeVoices();
}
BENCHMARK(BM_Mix32VoicesOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Start-up synthesis: one second of a filtered, gliding effect.
void BM_SynthesizeOneSecond(benchmark::State& state) {
    engine::SfxRecipe r;
    r.wave = engine::Waveform::Square;
    r.slide = -12.0f;
    r.vibratoDepth = 0.5f;
    r.vibratoRate = 6.0f;
    r.lowPass = 5000.0f;
    r.highPass = 100.0f;
    r.sustain = 0.8f;
    for (auto _ : state) benchmark::DoNotOptimize(engine::SynthesizeSfx(r, 48000));
}
BENCHMARK(BM_SynthesizeOneSecond)->Unit(benchmark::kMillisecond);

// Everything under content/sounds/, as the game does at start-up.
void BM_LoadSoundContent(benchmark::State& state) {
    for (auto _ : state) {
        engine::SoundLibrary lib;
        engine::ContentErrors errors;
        lib.LoadDirectory(engine::Paths::ContentDir() + "/sounds", errors);
        benchmark::DoNotOptimize(lib.clips().size());
    }
}
BENCHMARK(BM_LoadSoundContent)->Unit(benchmark::kMillisecond);

}  // namespace
