/*
 * Turns keys into cubic segments as they are added, which leaves evaluation a search and one
 * polynomial. Segment i runs from key i to key i + 1, so there is one segment fewer than keys.
 */
#include "engine/anim/AnimationCurve.hpp"

#include <algorithm>

#include "engine/core/Assert.hpp"

namespace engine {

void AnimationCurve::AddKey(float time, float value, KeyMode mode) {
    FIGGAN_ASSERT(keys_.empty() || time > keys_.back().time, "keys are added in time order");
    keys_.push_back({time, value, mode, 0.0f});
    endTime_ = time;
    endValue_ = value;
    size_t n = keys_.size();
    if (n < 2) return;
    segments_.emplace_back();
    // The new key gives the key before it a second neighbour, which changes that key's tangent
    // and so the two segments that meet there.
    UpdateTangent(n - 2);
    // With three keys, key 1 gets its tangent, then segments 0 and 1 are rebuilt.
    if (n >= 3) UpdateSegment(n - 3);
    UpdateSegment(n - 2);
}

void AnimationCurve::UpdateTangent(size_t i) {
    if (i == 0 || i + 1 >= keys_.size()) {
        keys_[i].tangent = 0.0f;
        return;
    }
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i + 1];
    keys_[i].tangent = (b.value - a.value) / (b.time - a.time);
}

void AnimationCurve::UpdateSegment(size_t i) {
    const Keyframe& a = keys_[i];
    const Keyframe& b = keys_[i + 1];
    float span = b.time - a.time;
    Segment& s = segments_[i];
    s.start = a.time;
    s.invSpan = 1.0f / span;
    s.c0 = a.value;
    s.c1 = s.c2 = s.c3 = 0.0f;
    switch (a.mode) {
        case KeyMode::Constant: break;
        case KeyMode::Linear: s.c1 = b.value - a.value; break;
        case KeyMode::Smooth: {
            // Hermite basis folded into power form.
            float m0 = a.tangent * span, m1 = b.tangent * span, d = b.value - a.value;
            // From 0 to 45 with flat tangents: c1 = 0, c2 = 135, c3 = -90, which gives 22.5 at u =
            // 0.5.
            s.c1 = m0;
            s.c2 = 3.0f * d - 2.0f * m0 - m1;
            s.c3 = -2.0f * d + m0 + m1;
            break;
        }
    }
}

int AnimationCurve::Find(float time) const {
    auto it = std::upper_bound(segments_.begin(), segments_.end(), time,
                               [](float t, const Segment& s) { return t < s.start; });
    // Steps back from the first segment starting after time; a time before all segments gives 0,
    // not -1.
    return std::max(0, static_cast<int>(it - segments_.begin()) - 1);
}

}  // namespace engine
