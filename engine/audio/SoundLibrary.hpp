#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/SfxSynth.hpp"
#include "engine/audio/StepSequencer.hpp"
#include "engine/core/ContentErrors.hpp"

namespace engine {

/// The sounds of `content/sounds/`, synthesised at load from their recipes. Owns the clips:
/// they live as long as the library, which must outlive the audio system.
///
/// A file is a JSON object with optional arrays "effects" and "music":
///
///     {"effects": [{"name": "Woosh1", "wave": "noise", "frequency": 900, "slide": -30,
///                   "attack": 0.01, "sustain": 0.04, "decay": 0.15, "lowPass": 2500, "seed": 3}],
///      "music": [{"name": "Loop0", "bpm": 120, "stepsPerBeat": 4, "loop": true,
///                 "instruments": {"bass": {"wave": "triangle", "decay": 0.1}},
///                 "tracks": [{"instrument": "bass", "volume": 0.8, "steps": "C2 - . C2 G1 - . ."}]}]}
///
/// Effect fields are those of SfxRecipe (wave: square, saw, sine, triangle or noise). An effect
/// may add "layers": more recipes, each with a "delay" in seconds, summed over it (a hit's noise
/// transient over its pitched body). Steps are
/// note names ("C4", "F#3", "Bb2"), "." for a rest and "-" to hold the note before.
///
/// A clip is synthesised on its first use (AudioClip::samples), its length known from its recipe
/// at load; a piece of music spreads its voices over worker threads. Each recipe is independent
/// and seeded, so the samples are the same whenever, and on whichever thread, they are made.
class JsonReader;

class SoundLibrary final {
public:
    /// threads: for a piece's voices and MakeAll; 0 as many as the machine has cores (up to 4).
    explicit SoundLibrary(int sampleRate = 48000, unsigned threads = 0) : sampleRate_(sampleRate), threads_(threads) {}

    /// Every .json file below dir in path order; names in messages are relative to dir's parent.
    void LoadDirectory(const std::string& dir, ContentErrors& errors);
    void LoadText(const std::string& text, const std::string& fileName, ContentErrors& errors);

    const AudioClip* Find(std::string_view name) const;
    /// Makes every clip not made yet, on worker threads, and returns when all are (warm-up, and
    /// whoever reads every clip).
    void MakeAll() const;
    const std::vector<std::unique_ptr<AudioClip>>& clips() const { return clips_; }

private:
    // One parsed file; defined where the JSON library is seen.
    struct ParsedFile;
    void LoadParsed(JsonReader& reader, const ParsedFile& file);
    AudioClip* Add(std::unique_ptr<AudioClip> clip, const std::string& file, const std::string& path,
                   ContentErrors& errors);
    // A clip waiting for its samples. An effect's parts are its recipe and then its layers (with
    // their delays); music's are its voices.
    struct Job {
        AudioClip* clip = nullptr;
        std::vector<SfxRecipe> parts;
        std::vector<float> delays;
        std::optional<MusicRecipe> music;
    };
    void DeferPending();
    unsigned threads() const;
    std::vector<Job> pending_;
    std::unordered_set<const AudioClip*> music_;

    int sampleRate_;
    unsigned threads_;
    std::vector<std::unique_ptr<AudioClip>> clips_;
    std::vector<std::string> origin_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
