/*
 * Keeps events in a multimap keyed by absolute frame number and pushes those due into Input. Tap,
 * Swipe and Back are built on At, which adds the current frame_ to a relative delay.
 */
#include "engine/input/ScriptedInput.hpp"

#include <algorithm>

namespace engine {

void ScriptedInput::At(long long framesFromNow, const InputEvent& e) {
    timeline_.emplace(frame_ + std::max(0LL, framesFromNow), e);
}

void ScriptedInput::Tap(Vec2 pixel, long long framesFromNow, long long holdFrames) {
    At(framesFromNow, {InputEvent::Kind::PointerDown, pixel});
    // With holdFrames 0 both share a key; a multimap keeps insertion order, so the press still
    // comes first.
    At(framesFromNow + std::max(0LL, holdFrames), {InputEvent::Kind::PointerUp, pixel});
}

void ScriptedInput::Swipe(Vec2 from, Vec2 to, long long framesFromNow, long long frames) {
    frames = std::max(1LL, frames);
    At(framesFromNow, {InputEvent::Kind::PointerDown, from});
    for (long long i = 1; i < frames; ++i) {
        // With frames 5 the moves fall at 0.2, 0.4, 0.6 and 0.8 of the way.
        float t = static_cast<float>(i) / static_cast<float>(frames);
        At(framesFromNow + i, {InputEvent::Kind::PointerMove, from + (to - from) * t});
    }
    At(framesFromNow + frames, {InputEvent::Kind::PointerUp, to});
}

void ScriptedInput::Back(long long framesFromNow) { At(framesFromNow, {InputEvent::Kind::Back}); }

void ScriptedInput::PollEvents() {
    auto end = timeline_.upper_bound(frame_);
    for (auto it = timeline_.begin(); it != end; ++it) Input::Push(it->second);
    timeline_.erase(timeline_.begin(), end);
    ++frame_;
}

}  // namespace engine
