/*
 * Keeps a private copy of an animator's override pairs and finds entries by a linear search on the
 * base clip's name.
 */
#include "characters/AnimationClipOverrides.hpp"

AnimationClipOverrides::AnimationClipOverrides(const engine::Animator& animator) { animator.GetOverrides(pairs_); }

int AnimationClipOverrides::IndexOf(std::string_view baseClipName) const {
    for (size_t i = 0; i < pairs_.size(); ++i) {
        // Pairs without a base clip are skipped, and the first match wins, so Get and Set address
        // the same pair.
        if (pairs_[i].baseClip && pairs_[i].baseClip->name == baseClipName) return static_cast<int>(i);
    }
    return -1;
}

const engine::AnimationClip* AnimationClipOverrides::Get(std::string_view baseClipName) const {
    int i = IndexOf(baseClipName);
    return i < 0 ? nullptr : pairs_[static_cast<size_t>(i)].overrideClip;
}

void AnimationClipOverrides::Set(std::string_view baseClipName, const engine::AnimationClip* clip) {
    int i = IndexOf(baseClipName);
    if (i >= 0) pairs_[static_cast<size_t>(i)].overrideClip = clip;
}
