#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A bus of an AudioMixer. Its volume in dB multiplies everything routed to it and to the
/// groups below it. Owned by its mixer.
class AudioMixerGroup final {
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    /// Decibels, clamped to -80..20; -80 is silence.
    float volumeDb() const { return volumeDb_; }
    void SetVolumeDb(float db);
    /// The linear gain of this group and every group above it.
    float EffectiveGain() const;

private:
    std::string name_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0.0f;
};

/// Groups under a "Master" group, and named parameters that expose group volumes in dB (as the
/// game's settings switch them). Main thread only; must outlive the sources routed to it.
class AudioMixer final {
public:
    static constexpr float kSilentDb = -80.0f;

    AudioMixer();

    AudioMixerGroup* master() { return groups_.front().get(); }
    /// A new group under parent (the master when null).
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(std::string_view name) const;

    /// Makes the volume of group settable as parameter.
    void ExposeVolume(std::string parameter, AudioMixerGroup* group);
    /// False when no parameter has that name.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;

    /// 10^(dB/20); exactly 0 at -80 dB and below.
    static float DbToGain(float db);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<std::pair<std::string, AudioMixerGroup*>> exposed_;
};

}  // namespace engine
