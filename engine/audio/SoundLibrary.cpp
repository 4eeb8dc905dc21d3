/*
 * Turns JSON sound recipes into named clips whose samples are made only when asked for. LoadParsed
 * checks each entry, registers its clip through Add and queues a Job in pending_. DeferPending
 * then works out the length of each queued clip and gives it a closure that owns the job and does
 * the synthesis. Both loaders therefore end with DeferPending. An entry with an error is reported
 * and dropped while the others still load. MakeAll runs the outstanding closures ahead of use.
 */
#include "engine/audio/SoundLibrary.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

#include "engine/audio/SfxSynth.hpp"
#include "engine/audio/StepSequencer.hpp"
#include "engine/core/JsonReader.hpp"

namespace engine {

namespace {

using Json = JsonReader::Json;
// The error texts below spell these limits out as 10 and 600 seconds, so a change here has to be
// made there too.
constexpr float kMaxEffectSeconds = 10.0f;
constexpr double kMaxMusicSeconds = 600.0;

// Where a recipe stands in the file, which decides the keys allowed beside the common ones: an
// effect adds a name and layers, a layer adds a delay, an instrument adds nothing.
enum class RecipeKind { Effect, Instrument, Layer };

// Overwrites only the fields present in j; the others keep what out already holds, which for the
// callers here is the SfxRecipe defaults. A value that is refused is reported and leaves its field
// alone, so one pass collects the errors of the whole recipe. Nothing is returned: callers compare
// the reader's error count before and after.
void ReadRecipe(JsonReader& r, const Json& j, const std::string& path, SfxRecipe& out, RecipeKind kind) {
    std::vector<const char*> keys = {"wave",         "frequency",   "slide",         "slideAccel",   "minFrequency",
                                     "vibratoDepth", "vibratoRate", "arpeggioRatio", "arpeggioTime", "duty",
                                     "dutySweep",    "attack",      "sustain",       "punch",        "decay",
                                     "lowPass",      "highPass",    "repeat",        "volume",       "seed"};
    if (kind == RecipeKind::Effect) {
        keys.push_back("name");
        keys.push_back("layers");
    }
    if (kind == RecipeKind::Layer) keys.push_back("delay");
    r.OnlyKeys(j, path, keys);
    if (j.contains("wave")) {
        static const std::map<std::string, Waveform> kWaves = {{"square", Waveform::Square},
                                                               {"saw", Waveform::Saw},
                                                               {"sine", Waveform::Sine},
                                                               {"triangle", Waveform::Triangle},
                                                               {"noise", Waveform::Noise}};
        std::string w = r.String(j, path, "wave", false);
        auto it = kWaves.find(w);
        if (it == kWaves.end())
            r.Error(JsonReader::Child(path, "wave"), "'" + w + "' is not square, saw, sine, triangle or noise");
        else
            out.wave = it->second;
    }
    struct Field {
        const char* key;
        float SfxRecipe::*member;
        float lo, hi;
    };
    // Both bounds are inclusive. A new float field needs a row here and its name in keys above, or
    // OnlyKeys does not know it.
    static const Field kFields[] = {
        {"frequency", &SfxRecipe::frequency, 1.0f, 20000.0f},
        {"slide", &SfxRecipe::slide, -960.0f, 960.0f},
        {"slideAccel", &SfxRecipe::slideAccel, -9600.0f, 9600.0f},
        {"minFrequency", &SfxRecipe::minFrequency, 0.0f, 20000.0f},
        {"vibratoDepth", &SfxRecipe::vibratoDepth, 0.0f, 24.0f},
        {"vibratoRate", &SfxRecipe::vibratoRate, 0.0f, 100.0f},
        {"arpeggioRatio", &SfxRecipe::arpeggioRatio, 0.0f, 8.0f},
        {"arpeggioTime", &SfxRecipe::arpeggioTime, 0.0f, kMaxEffectSeconds},
        {"duty", &SfxRecipe::duty, 0.0f, 1.0f},
        {"dutySweep", &SfxRecipe::dutySweep, -10.0f, 10.0f},
        {"attack", &SfxRecipe::attack, 0.0f, kMaxEffectSeconds},
        {"sustain", &SfxRecipe::sustain, 0.0f, kMaxEffectSeconds},
        {"punch", &SfxRecipe::punch, 0.0f, 1.0f},
        {"decay", &SfxRecipe::decay, 0.0f, kMaxEffectSeconds},
        {"lowPass", &SfxRecipe::lowPass, 0.0f, 24000.0f},
        {"highPass", &SfxRecipe::highPass, 0.0f, 24000.0f},
        {"repeat", &SfxRecipe::repeat, 0.0f, kMaxEffectSeconds},
        {"volume", &SfxRecipe::volume, 0.0f, 1.0f},
    };
    for (const Field& f : kFields) {
        if (!j.contains(f.key)) continue;
        float v = r.Number(j, path, f.key, out.*f.member, false);
        if (v < f.lo || v > f.hi) {
            std::ostringstream os;
            os << v << " is outside " << f.lo << ".." << f.hi;
            r.Error(JsonReader::Child(path, f.key), os.str());
            continue;
        }
        out.*f.member = v;
    }
    // The cast wraps a negative seed, so -1 becomes 4294967295. A seed of 0 sounds the same as 1,
    // because SynthesizeSfx replaces it: its shift and xor generator would stay at 0 for good.
    if (j.contains("seed")) out.seed = static_cast<uint32_t>(r.Int(j, path, "seed", 1, false));
}

// Layers add up over the base sound, which grows to hold the longest.
void MixLayer(std::vector<float>& into, const std::vector<float>& layer, size_t offset) {
    if (into.size() < offset + layer.size()) into.resize(offset + layer.size(), 0.0f);
    // The clamp follows each layer, not the whole sum, so the order of layers matters once the sum
    // goes over full scale: 0.8 + 0.5 is held at 1.0 and a next layer of -0.4 gives 0.6, where a
    // single clamp at the end would give 0.9.
    for (size_t i = 0; i < layer.size(); ++i) into[offset + i] = std::clamp(into[offset + i] + layer[i], -1.0f, 1.0f);
}

// Appends one entry for each token, even a bad one, so that the step numbers in later messages and
// the comparison of track lengths stay right. "C2 - . G1" becomes 36, kHold, kRest, 31. ReadMusic
// ignores the result and goes by the reader's error count.
bool ParseSteps(JsonReader& r, const std::string& path, const std::string& text, std::vector<int>& out) {
    std::istringstream in(text);
    std::string tok;
    bool ok = true;
    while (in >> tok) {
        if (tok == ".") {
            out.push_back(MusicRecipe::kRest);
        } else if (tok == "-") {
            // A hold may follow a note or another hold, but not a rest or the start of the track.
            // The hold is pushed even after the error, so a run of stray dashes is reported once.
            if (out.empty() || out.back() == MusicRecipe::kRest) {
                r.Error(path, "step " + std::to_string(out.size() + 1) + ": '-' holds nothing");
                ok = false;
            }
            out.push_back(MusicRecipe::kHold);
        } else {
            int note = ParseNote(tok);
            // ParseNote does not limit its result to the MIDI range: "B9" gives 131 and "Cb-1"
            // gives -1. The highest name accepted is "G9", 127.
            if (note < 0 || note > 127) {
                r.Error(path, "step " + std::to_string(out.size() + 1) + ": '" + tok + "' is not a note, '.' or '-'");
                ok = false;
                note = MusicRecipe::kRest;
            }
            out.push_back(note);
        }
    }
    return ok;
}

// Reads a whole piece and keeps going after errors, so that one load reports as many as it can.
// After a failure out is only partly filled, and the caller must drop it when the error count has
// grown.
void ReadMusic(JsonReader& r, const Json& j, const std::string& path, MusicRecipe& out) {
    r.OnlyKeys(j, path, {"name", "bpm", "stepsPerBeat", "loop", "instruments", "tracks"});
    out.bpm = r.Number(j, path, "bpm", 120.0f, true);
    if (!(out.bpm >= 20.0f && out.bpm <= 400.0f)) r.Error(JsonReader::Child(path, "bpm"), "must be 20..400");
    // The error is already recorded. Bringing bpm into range, like resetting stepsPerBeat below,
    // keeps the division in the length check from meeting zero.
    out.bpm = std::clamp(out.bpm, 20.0f, 400.0f);
    out.stepsPerBeat = r.Int(j, path, "stepsPerBeat", 4, false);
    if (out.stepsPerBeat < 1 || out.stepsPerBeat > 16) {
        r.Error(JsonReader::Child(path, "stepsPerBeat"), "must be 1..16");
        out.stepsPerBeat = 4;
    }
    out.loop = r.Bool(j, path, "loop", true);
    std::map<std::string, SfxRecipe> instruments;
    std::string ip = JsonReader::Child(path, "instruments");
    if (auto it = j.find("instruments"); it == j.end() || !it->is_object()) {
        r.Error(ip, "an object of named instruments is required");
    } else {
        for (auto i = it->begin(); i != it->end(); ++i) {
            std::string p = JsonReader::Child(ip, i.key().c_str());
            if (!r.ExpectObject(*i, p)) continue;
            // The map entry is created before its fields are read, so an instrument with a bad
            // field still exists and a track that names it does not raise a second error.
            ReadRecipe(r, *i, p, instruments[i.key()], RecipeKind::Instrument);
        }
    }
    const Json* tracks = r.Array(j, path, "tracks", true);
    if (!tracks) return;
    size_t steps = 0;
    for (size_t t = 0; t < tracks->size(); ++t) {
        std::string tp = JsonReader::Index(JsonReader::Child(path, "tracks"), t);
        const Json& tj = (*tracks)[t];
        if (!r.ExpectObject(tj, tp)) continue;
        r.OnlyKeys(tj, tp, {"instrument", "volume", "steps"});
        SequencerTrack track;
        std::string inst = r.String(tj, tp, "instrument", true);
        auto found = instruments.find(inst);
        if (!inst.empty() && found == instruments.end()) {
            r.Error(JsonReader::Child(tp, "instrument"), "no instrument '" + inst + "'");
        } else if (found != instruments.end()) {
            track.instrument = found->second;
        }
        // Unlike the volume of a recipe, a track volume outside 0..1 is clamped without a message.
        track.volume = std::clamp(r.Number(tj, tp, "volume", 1.0f, false), 0.0f, 1.0f);
        ParseSteps(r, JsonReader::Child(tp, "steps"), r.String(tj, tp, "steps", true), track.steps);
        // Tracks must match the first in length, so a part that ends early has to be filled up
        // with rests.
        if (t == 0)
            steps = track.steps.size();
        else if (track.steps.size() != steps) {
            r.Error(JsonReader::Child(tp, "steps"),
                    std::to_string(track.steps.size()) + " steps where the first track has " + std::to_string(steps));
        }
        out.tracks.push_back(std::move(track));
    }
    if (steps == 0) r.Error(JsonReader::Child(path, "tracks"), "no steps to play");
    // Synthesised whole at its first play: a slow tempo over a long step string would be hours of samples.
    const double seconds = static_cast<double>(steps) * 60.0 / (static_cast<double>(out.bpm) * out.stepsPerBeat);
    // At 120 bpm and 4 steps per beat a step lasts 0.125 s: 4800 steps make exactly 600 s and
    // pass, 4801 do not.
    if (seconds > kMaxMusicSeconds)
        r.Error(JsonReader::Child(path, "tracks"), "plays " + std::to_string(static_cast<long long>(seconds)) +
                                                       " seconds; a track may last 600 seconds at most");
}

}  // namespace

// Takes ownership of the clip and returns a pointer that stays valid while clips_ grows, since
// each clip has its own heap object; the jobs and music_ rely on that. On a duplicate name the
// first definition stays, the new clip is destroyed and the result is nullptr.
AudioClip* SoundLibrary::Add(std::unique_ptr<AudioClip> clip, const std::string& file, const std::string& path,
                             ContentErrors& errors) {
    if (auto it = index_.find(clip->name); it != index_.end()) {
        errors.Add(file, JsonReader::Child(path, "name"),
                   "sound '" + clip->name + "' is already defined in " + origin_[it->second]);
        return nullptr;
    }
    // The index is the size before the push below. origin_ and clips_ must grow together, as one
    // index serves both.
    index_[clip->name] = clips_.size();
    origin_.push_back(file + ": " + path);
    clips_.push_back(std::move(clip));
    return clips_.back().get();
}

namespace {
// Calls run(0..n-1), each once, spread over worker threads.
template <typename Run>
void ParallelFor(size_t n, unsigned threads, Run run) {
    // The calling thread counts as a worker: four workers means three extra threads, and a single
    // item starts none. run is shared by all of them, so calls for different items must not write
    // to the same data.
    const size_t workers = std::min<size_t>(n, threads);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < n; i = next++) run(i);
    };
    // Declared after next and work, so it is destroyed first. The jthread destructors join, which
    // keeps both alive while threads still use them and lets the function return only when every
    // item is finished.
    std::vector<std::jthread> pool;
    for (size_t w = 1; w < workers; ++w) pool.emplace_back(work);
    work();
}
}  // namespace

// A count given to the constructor is used as it is. Only the machine's own count is clamped,
// which also turns the 0 that hardware_concurrency may return into 1.
unsigned SoundLibrary::threads() const {
    // Each thread that makes sounds keeps a heap arena of its own; four make them all in 0.1 s.
    return threads_ ? threads_ : std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

// Moves each queued job into the closure of its clip. The length is computed first, from SfxFrames
// and without any synthesis, because it needs the job's contents before they are moved away.
void SoundLibrary::DeferPending() {
    const int rate = sampleRate_;
    for (Job& job : pending_) {
        std::vector<size_t> frames;
        for (const SfxRecipe& part : job.parts) frames.push_back(SfxFrames(part, rate));
        if (job.music) {
            const size_t total = MusicFrames(*job.music, frames, rate);
            // A local copy, so that the closure captures values only and refers neither to the
            // library nor to pending_, which is cleared below. The local hides the method of the
            // same name, hence this->.
            const unsigned threads = this->threads();
            // A piece's voices are many and independent: its first play waits for the longest.
            // Kept as a Score: the voices are a fraction of the whole piece.
            job.clip->DeferScore(total, [job = std::move(job), threads, rate, total] {
                Score score;
                // Sized before the workers start: each writes only its own element, so no lock is
                // needed and nothing is reallocated under them.
                score.voices.resize(job.parts.size());
                ParallelFor(score.voices.size(), threads,
                            [&](size_t v) { score.voices[v] = Pcm16::From(SynthesizeSfx(job.parts[v], rate)); });
                // The notes refer to voices by index. These match job.parts because MusicVoices
                // and MusicNotes number the voices by the same walk.
                score.notes = MusicNotes(*job.music, rate);
                score.frames = total;
                score.loop = job.music->loop;
                return score;
            });
            continue;
        }
        // parts[0] is the base sound and starts at 0, so delays is one shorter than parts. At
        // 48000 Hz a base of 9600 frames with a layer of 4800 delayed by 0.25 s gives max(9600,
        // 12000 + 4800) = 16800. The delay must be converted exactly as in the closure below, or
        // the length announced here would differ from the samples made.
        size_t total = frames[0];
        for (size_t p = 1; p < frames.size(); ++p)
            total = std::max(total, static_cast<size_t>(job.delays[p - 1] * rate) + frames[p]);
        job.clip->Defer(total, [job = std::move(job), rate] {
            std::vector<float> out = SynthesizeSfx(job.parts[0], rate);
            for (size_t p = 1; p < job.parts.size(); ++p)
                MixLayer(out, SynthesizeSfx(job.parts[p], rate), static_cast<size_t>(job.delays[p - 1] * rate));
            // Quantised once, after mixing, so that the step fits the peak of the finished sum.
            return Pcm16::From(out);
        });
    }
    // The jobs left here have been moved from; a later load must start with an empty queue.
    pending_.clear();
}

void SoundLibrary::MakeAll() const {
    // Music spreads its own voices over the threads; the effects go side by side, longest first.
    std::vector<const AudioClip*> effects;
    for (const auto& clip : clips_) {
        if (clip->made()) continue;
        if (music_.contains(clip.get()))
            clip->Prepare();
        else
            effects.push_back(clip.get());
    }
    // Starting the longest first keeps a long effect from being picked up last and running alone
    // while the other workers have nothing left.
    std::stable_sort(effects.begin(), effects.end(),
                     [](const AudioClip* a, const AudioClip* b) { return a->frames() > b->frames(); });
    ParallelFor(effects.size(), threads(), [&](size_t i) { effects[i]->Prepare(); });
}

// Borrows the document for the length of one LoadParsed call; what the jobs need later is copied
// into recipes.
struct SoundLibrary::ParsedFile {
    const Json& doc;
};

void SoundLibrary::LoadText(const std::string& text, const std::string& fileName, ContentErrors& errors) {
    JsonReader r(fileName, errors);
    Json j;
    if (r.ParseText(text, j)) LoadParsed(r, ParsedFile{j});
    DeferPending();
}

// Both arrays are optional. Entries that pass are only queued here, so the caller must run
// DeferPending afterwards.
void SoundLibrary::LoadParsed(JsonReader& r, const ParsedFile& file) {
    const Json& j = file.doc;
    const std::string& fileName = r.file();
    ContentErrors& errors = r.errors();
    if (!r.ExpectObject(j, "")) return;
    r.OnlyKeys(j, "", {"effects", "music"});
    if (const Json* effects = r.Array(j, "", "effects", false)) {
        for (size_t i = 0; i < effects->size(); ++i) {
            std::string path = JsonReader::Index("effects", i);
            const Json& e = (*effects)[i];
            if (!r.ExpectObject(e, path)) continue;
            // Whatever is reported between here and the check below concerns this entry, so a
            // changed count rejects this entry alone.
            size_t before = r.errorCount();
            auto clip = std::make_unique<AudioClip>();
            clip->name = r.String(e, path, "name", true);
            SfxRecipe recipe;
            ReadRecipe(r, e, path, recipe, RecipeKind::Effect);
            // Each time field was checked on its own, so the sum needs its own check: 4 s each of
            // attack, sustain and decay are allowed singly but make 12 s.
            if (!(recipe.duration() > 0.0f)) r.Error(path, "attack, sustain and decay add up to no time");
            if (recipe.duration() > kMaxEffectSeconds) r.Error(path, "longer than 10 seconds");
            std::vector<std::pair<SfxRecipe, float>> layers;
            if (const Json* ls = r.Array(e, path, "layers", false)) {
                for (size_t k = 0; k < ls->size(); ++k) {
                    std::string lp = JsonReader::Index(JsonReader::Child(path, "layers"), k);
                    if (!r.ExpectObject((*ls)[k], lp)) continue;
                    SfxRecipe layer;
                    ReadRecipe(r, (*ls)[k], lp, layer, RecipeKind::Layer);
                    float delay = r.Number((*ls)[k], lp, "delay", 0.0f, false);
                    // The delay counts from the start of the effect. A layer may outlast the base
                    // sound, but a 2 s layer delayed by 9 s would end at 11 s and is refused.
                    if (!(delay >= 0.0f && delay + layer.duration() <= kMaxEffectSeconds))
                        r.Error(JsonReader::Child(lp, "delay"),
                                "the layer must start at 0 or later and end within 10 seconds");
                    layers.emplace_back(layer, delay);
                }
            }
            // Leaving before Add keeps the name free, so a later valid entry can still use it.
            if (r.errorCount() != before) continue;
            clip->sampleRate = sampleRate_;
            if (AudioClip* added = Add(std::move(clip), fileName, path, errors)) {
                // The empty music member is what marks the job as an effect for DeferPending.
                Job job{added, {recipe}, {}, std::nullopt};
                for (const auto& [layer, delay] : layers) {
                    job.parts.push_back(layer);
                    job.delays.push_back(delay);
                }
                pending_.push_back(std::move(job));
            }
        }
    }
    if (const Json* music = r.Array(j, "", "music", false)) {
        for (size_t i = 0; i < music->size(); ++i) {
            std::string path = JsonReader::Index("music", i);
            const Json& m = (*music)[i];
            if (!r.ExpectObject(m, path)) continue;
            size_t before = r.errorCount();
            auto clip = std::make_unique<AudioClip>();
            clip->name = r.String(m, path, "name", true);
            MusicRecipe recipe;
            ReadMusic(r, m, path, recipe);
            if (r.errorCount() != before) continue;
            clip->sampleRate = sampleRate_;
            if (AudioClip* added = Add(std::move(clip), fileName, path, errors)) {
                music_.insert(added);
                // Braces evaluate their initialisers from left to right, so MusicVoices reads the
                // recipe before it is moved. Parentheses would not guarantee that order.
                pending_.push_back(Job{added, MusicVoices(recipe), {}, std::move(recipe)});
            }
        }
    }
}

void SoundLibrary::LoadDirectory(const std::string& dir, ContentErrors& errors) {
    JsonReader::ForEachFile(dir, "sound", errors,
                            [this](JsonReader& r, const Json& doc) { LoadParsed(r, ParsedFile{doc}); });
    DeferPending();
}

// Returns nullptr for an unknown name. The lookup builds a std::string each time, because the map
// is keyed by one.
const AudioClip* SoundLibrary::Find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : clips_[it->second].get();
}

}  // namespace engine
