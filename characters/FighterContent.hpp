#pragma once

namespace engine {
class AnimationLibrary;
class ContentErrors;
}  // namespace engine

/// The game's animation content (content/anim/: rigs, controllers, clips, clip lists), loaded
/// and linked the first time it is asked for and kept for the whole process. Problems found
/// while loading are logged; the content lint test fails on them.
class FighterContent final {
public:
    static const engine::AnimationLibrary& Library();
    /// The problems found while loading it (loading it first).
    static const engine::ContentErrors& LoadErrors();
};
