#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/Animator.hpp"

/// A fighter's (base clip, replacement) pairs, addressed by base clip name. Changes reach the
/// animator only when the whole list is applied.
class AnimationClipOverrides final {
public:
    /// Read from the animator's current overrides, one pair per base clip.
    explicit AnimationClipOverrides(const engine::Animator& animator);

    /// The replacement of the first pair whose base clip has this name; null when none.
    const engine::AnimationClip* Get(std::string_view baseClipName) const;
    /// Replaces the first such pair's clip; a name that matches no pair changes nothing.
    void Set(std::string_view baseClipName, const engine::AnimationClip* clip);
    void ApplyTo(engine::Animator& animator) const { animator.ApplyOverrides(pairs_); }
    const std::vector<engine::ClipOverride>& pairs() const { return pairs_; }

private:
    int IndexOf(std::string_view baseClipName) const;
    std::vector<engine::ClipOverride> pairs_;
};
