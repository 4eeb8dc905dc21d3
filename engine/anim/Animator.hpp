#pragma once
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/PropertyBindings.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {

class AnimEventReceiver;
class AnimatorSystem;

/// Base clip -> replacement (null: the base clip plays). Clips are content and outlive this.
struct ClipOverride {
    const AnimationClip* baseClip = nullptr;
    const AnimationClip* overrideClip = nullptr;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// A snapshot of the current state. The name refers to the controller (content) and stays valid.
struct AnimatorStateInfo {
    std::string_view name;
    /// Clip time over clip length; a loop counts on past 1, a one-shot keeps counting after its end.
    float normalizedTime = 0.0f;
    /// Seconds one pass takes at animator speed 1: clip length over the state's speed.
    float length = 0.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

/// Plays the states of a controller on the objects below its own and fires the clips' events at
/// the handlers of the behaviours on its object. Advanced by the AnimatorSystem alive when it was
/// made, in the frame's animation phase, by scaled seconds times `speed` (or real seconds in
/// UnscaledTime mode). Disabled, it holds its pose and time; deactivating its object resets it to
/// the default state (overrides stay).
class Animator final : public Behaviour {
public:
    /// Play's default: keep the time when the state is already current, else start from 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    /// The controller is content and must outlive the animator. Starts its default state.
    void SetController(const AnimatorController* controller);
    const AnimatorController* controller() const { return controller_; }

    /// Starts a state at a normalized time (0 the start, 1 the end). The part of the clip before
    /// that time fires no events; events at 0 fire when played from 0. Layer -1 or 0 (one layer).
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    /// Blends from the current pose to the state over normalizedDuration times the current
    /// state's length. The new state is current at once; the old clip fires no more events.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedTime = kKeepTime);

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode m) { updateMode_ = m; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsName(std::string_view state) const { return GetCurrentAnimatorStateInfo().IsName(state); }
    float normalizedTime() const { return GetCurrentAnimatorStateInfo().normalizedTime; }
    bool IsInTransition(int layer = 0) const;
    /// The clip the current state plays (its override if one is applied); empty without one.
    std::string_view currentClipName() const;
    const AnimationClip* currentClip() const;

    /// Every base clip of the controller with its current replacement, in state order.
    void GetOverrides(std::vector<ClipOverride>& out) const;
    /// Puts the whole list in place at once; base clips not in the list keep their replacement.
    /// The current state goes on at the same normalized time in its new clip.
    void ApplyOverrides(const std::vector<ClipOverride>& overrides);

    /// Called when a state is entered (played, faded to, or reached as an exit state), at the
    /// animator's next advance and before that state's events; layer is always 0.
    using StateEnterHandler = std::function<void(Animator&, const AnimatorStateInfo&, int layer)>;
    /// Returns an id for RemoveStateEnterHandler.
    int AddStateEnterHandler(StateEnterHandler handler);
    void RemoveStateEnterHandler(int id);

    /// Forgets resolved paths and properties (after the rig's objects changed).
    void Rebind();

    /// Called by the AnimatorSystem: advance by dt seconds (already scaled or real as the mode says).
    void Advance(float dt);

    /// Unknown event names are logged once per process; tests clear the memory of them.
    static void ForgetLoggedEventNames();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    struct Channel {
        PropertySetter prop;
        int bone = -1;  // pooled transform field, see PropertySetter::transformField
        // A rotation's value when the channel was first bound: the rig's rest angle.
        float rest = 0.0f;
        bool hasRest = false;
    };
    // The pose a frame writes to one transform, flushed once.
    struct BonePose {
        Transform* transform = nullptr;
        float value[5] = {};
        unsigned char touched = 0;
    };
    struct ClipBinding {
        const AnimationClip* clip = nullptr;
        // Per curve, what the hot loop needs side by side.
        struct Slot {
            int channel = -1;  // -1 when unresolved
            int bone = -1;     // pooled transform field, or -1 for a setter call
            int field = 0;
            int cursor = 0;
        };
        std::vector<Slot> slots;
        std::vector<std::vector<const void*>> refs;  // per curve, for reference curves
    };

    const AnimationClip* ClipOf(int state) const;
    bool LoopOf(int state) const;
    float StateSpeed(int state) const;
    int FindState(std::string_view state, int layer) const;
    void StartState(int state, float normalizedTime);
    void ApplyPose();
    /// Bones that left's clip turned and the current clip leaves alone go back to their rest angle.
    void RestBonesLeftBy(const AnimationClip* left, int current);
    void Write(int channel, float value);
    void WriteRef(const ClipBinding& b, size_t curve, float value);
    void FlushBones();
    void Evaluate(int binding, double time, bool blend, float weight);
    int BindingFor(const AnimationClip* clip);
    int ChannelFor(GameObject& target, const std::string& component, const std::string& property);
    bool FireEvents(const AnimationClip& clip, bool loop, double t0, double t1, bool inclusiveStart, unsigned serial);
    void Dispatch(const AnimationEvent& e);
    void ResetToDefault();
    void NotifyEnter();
    static double ClipTime(double t, float length, bool loop);
    static void LogOnce(const std::string& key, const std::string& message);

    const AnimatorController* controller_ = nullptr;
    std::vector<const AnimationClip*> slotClip_;  // per state: the clip its slot holds now

    int state_ = -1;
    double time_ = 0.0;  // clip seconds since the state started (not wrapped)
    bool fromStart_ = false;
    unsigned playSerial_ = 0;

    int fadeState_ = -1;
    const AnimationClip* fadeClip_ = nullptr;
    double fadeTime_ = 0.0;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    std::vector<float> fadeSnapshot_;  // per channel, the pose when the fade began
    std::vector<float> fadeFrom_;      // per channel, scratch for the old state's values
    std::vector<char> fadeDriven_;     // per channel, scratch: the new clip drives it

    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool resetOnEnable_ = false;
    bool enterPending_ = false;
    std::vector<std::pair<int, StateEnterHandler>> enterHandlers_;
    int lastHandler_ = 0;

    std::vector<Channel> channels_;
    // The clip whose pose was on the rig when a state was played, until the next pose is applied.
    const AnimationClip* leftClip_ = nullptr;
    std::vector<GameObject*> channelObject_;
    std::vector<std::string> channelKey_;
    std::vector<ClipBinding> bindings_;
    std::vector<BonePose> bones_;
    std::vector<int> touchedBones_;

    std::vector<AnimEventReceiver*> receivers_;
    size_t receiversSeen_ = static_cast<size_t>(-1);

    AnimatorSystem* system_ = nullptr;
    size_t systemSlot_ = 0;
    bool enabledListed_ = false;
};

}  // namespace engine
