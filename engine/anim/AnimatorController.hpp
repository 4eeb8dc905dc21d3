#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationClip;

/// A state of a controller. Content.
struct AnimatorState {
    std::string name;
    /// The base clip's name; an animator's override list may put another clip in this slot.
    std::string clip;
    /// Multiplies the animator's speed; 0 freezes the state.
    float speed = 1.0f;
    /// Unset: the clip's own loop flag decides.
    std::optional<bool> loop;
    /// Where a one-shot goes when its clip ends; empty holds the last pose.
    std::string exitState;
    /// The clip named by `clip`, resolved when the content is linked; null when it has none.
    const AnimationClip* baseClip = nullptr;
};

/// States and the default state of a state machine. Content: owned by an AnimationLibrary,
/// shared by every animator that uses it (each keeps its own overrides).
struct AnimatorController {
    std::string name;
    std::string defaultState;
    std::vector<AnimatorState> states;

    /// -1 when there is no state of that name.
    int StateIndex(std::string_view stateName) const {
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i].name == stateName) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace engine
