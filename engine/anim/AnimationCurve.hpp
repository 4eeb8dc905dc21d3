#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// How a key's value leads to the next key's.
enum class KeyMode : uint8_t {
    Constant,  ///< holds until the next key
    Linear,    ///< straight line to the next key
    Smooth,    ///< cubic with tangents from the neighbouring keys (flat at the first and last key)
};

struct Keyframe {
    float time = 0.0f;  ///< clip seconds
    float value = 0.0f;
    KeyMode mode = KeyMode::Linear;
    float tangent = 0.0f;  ///< value per second; derived, used by Smooth segments
};

/// Keyframes in time order. Before the first key it gives the first value, after the last key
/// the last value.
class AnimationCurve final {
public:
    /// Keys must come in strictly increasing time order.
    void AddKey(float time, float value, KeyMode mode);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    float Evaluate(float time) const {
        int cursor = 0;
        return Evaluate(time, cursor);
    }
    /// cursor is the segment found last time (start with 0); playback moves forward, so the
    /// search is usually a step or none.
    float Evaluate(float time, int& cursor) const {
        const int n = static_cast<int>(segments_.size());
        if (n == 0) return keys_.empty() ? 0.0f : keys_[0].value;
        if (time <= segments_[0].start) return segments_[0].c0;
        if (time >= endTime_) return endValue_;
        int i = cursor < n ? cursor : n - 1;
        if (segments_[static_cast<size_t>(i)].start > time) i = Find(time);
        while (i + 1 < n && segments_[static_cast<size_t>(i) + 1].start <= time) ++i;
        cursor = i;
        const Segment& s = segments_[static_cast<size_t>(i)];
        float u = (time - s.start) * s.invSpan;
        return ((s.c3 * u + s.c2) * u + s.c1) * u + s.c0;
    }

private:
    // Each segment as a cubic in its own 0..1 parameter, so that every mode costs the same.
    struct Segment {
        float start, invSpan, c0, c1, c2, c3;
    };
    void UpdateTangent(size_t i);
    void UpdateSegment(size_t i);
    int Find(float time) const;

    std::vector<Keyframe> keys_;
    std::vector<Segment> segments_;
    float endTime_ = 0.0f;
    float endValue_ = 0.0f;
};

}  // namespace engine
