/*
 * Runs a state machine of clips for one game object: it keeps the current state and its time,
 * moves them on, fires the clips' events and then has the pose written. Play, CrossFade, a reset
 * and an exit all enter a state through StartState, which raises playSerial_. Advance and
 * FireEvents compare that number around handler calls, because a handler may itself play a state
 * and make the rest of the step obsolete. Within a step the order is fade clock, enter handlers,
 * events and exits, then the pose.
 */
#include "engine/anim/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/AnimEventTable.hpp"
#include "engine/anim/AnimatorSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

namespace {
// One set for the whole process, so a message logged by one animator is not repeated by another
// with the same key.
std::set<std::string>& LoggedNames() {
    static std::set<std::string> names;
    return names;
}
// A huge step through a tiny looping clip would otherwise fire its events without end.
constexpr int kMaxCyclesPerStep = 64;
// Bounds one-shots that exit into each other: the fourth clip of a step may reach its end, but its
// exit waits for the next step.
constexpr int kMaxExitHopsPerStep = 4;
}  // namespace

Animator::Animator() {
    system_ = AnimatorSystem::Current();
    if (system_) system_->Add(this);
}

Animator::~Animator() {
    if (system_) system_->Remove(this);
}

void Animator::ForgetLoggedEventNames() { LoggedNames().clear(); }

void Animator::LogOnce(const std::string& key, const std::string& message) {
    if (LoggedNames().insert(key).second) Log::Warning(message);
}

// Slots start as a copy of the base clips, so overrides stay with this animator and never touch
// the shared controller. Enter handlers survive the change.
void Animator::SetController(const AnimatorController* controller) {
    controller_ = controller;
    slotClip_.clear();
    leftClip_ = nullptr;
    bindings_.clear();
    bones_.clear();
    channels_.clear();
    channelObject_.clear();
    channelKey_.clear();
    if (controller_) {
        for (const AnimatorState& s : controller_->states) slotClip_.push_back(s.baseClip);
    }
    ResetToDefault();
}

// An unknown default name falls back to the first state. Without a controller or states, state_
// stays -1 and Advance does nothing.
void Animator::ResetToDefault() {
    state_ = -1;
    fadeState_ = -1;
    if (!controller_) return;
    int def = controller_->StateIndex(controller_->defaultState);
    if (def < 0 && !controller_->states.empty()) def = 0;
    if (def >= 0) StartState(def, 0.0f);
}

// Accepts -1 and gives null, so callers can pass state_ before anything has been played.
const AnimationClip* Animator::ClipOf(int state) const {
    return state >= 0 ? slotClip_[static_cast<size_t>(state)] : nullptr;
}

// The state's own flag wins over the clip's. Unlike ClipOf, this needs a controller and a valid
// state index.
bool Animator::LoopOf(int state) const {
    const AnimatorState& s = controller_->states[static_cast<size_t>(state)];
    const AnimationClip* c = ClipOf(state);
    return s.loop.value_or(c && c->loop);
}

float Animator::StateSpeed(int state) const { return controller_->states[static_cast<size_t>(state)].speed; }

// A layer above 0 is only logged; the lookup still goes on. Callers give up on -1.
int Animator::FindState(std::string_view state, int layer) const {
    if (!controller_) {
        LogOnce("nocontroller:" + gameObject()->name(), "Animator on '" + gameObject()->name() + "' has no controller");
        return -1;
    }
    if (layer > 0) {
        LogOnce("layer:" + controller_->name, "Animator controller '" + controller_->name + "' has one layer; layer " +
                                                  std::to_string(layer) + " asked");
    }
    int idx = controller_->StateIndex(state);
    if (idx < 0) {
        LogOnce("state:" + controller_->name + ":" + std::string(state),
                "Animator controller '" + controller_->name + "' has no state '" + std::string(state) + "'");
    }
    return idx;
}

// Leaves the fade fields alone, so callers set or clear them first. A start at 0.5 in a 2 s clip
// gives time_ 1.0 and no events at 0.
void Animator::StartState(int state, float normalizedTime) {
    const AnimationClip* clip = ClipOf(state);
    float nt = std::max(0.0f, normalizedTime);
    state_ = state;
    time_ = clip ? static_cast<double>(nt) * clip->length : 0.0;
    fromStart_ = nt == 0.0f;
    // Raised even when the same state restarts, which a comparison of state_ would miss.
    ++playSerial_;
    // Decided at entry: a handler added afterwards is not told about this state.
    enterPending_ = !enterHandlers_.empty();
}

// The flag drops before the calls so that a Play inside a handler can raise it again. The info is
// taken once, so later handlers still see the state that was entered, even if an earlier one has
// moved on.
void Animator::NotifyEnter() {
    enterPending_ = false;
    AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    // A handler may add or remove handlers; walk a copy.
    auto handlers = enterHandlers_;
    for (auto& [id, h] : handlers) h(*this, info, 0);
}

int Animator::AddStateEnterHandler(StateEnterHandler handler) {
    enterHandlers_.emplace_back(++lastHandler_, std::move(handler));
    return lastHandler_;
}

void Animator::RemoveStateEnterHandler(int id) {
    std::erase_if(enterHandlers_, [id](const auto& e) { return e.first == id; });
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int idx = FindState(state, layer);
    if (idx < 0) return;
    bool keep = normalizedTime == kKeepTime;
    if (keep && idx == state_ && fadeState_ < 0) return;
    // Several plays may come before the next pose. Only the first one records its clip, as that is
    // the clip the rig still shows.
    if (!leftClip_ && fadeState_ < 0) leftClip_ = ClipOf(state_);
    fadeState_ = -1;
    StartState(idx, keep ? 0.0f : normalizedTime);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTime) {
    int idx = FindState(state, layer);
    if (idx < 0) return;
    bool keep = normalizedTime == kKeepTime;
    if (keep && idx == state_) return;
    float duration = 0.0f;
    // The duration is a share of the old state's pass: 0.25 of a 2 s clip at state speed 1 is 0.5
    // s, at state speed 2 it is 0.25 s.
    if (state_ >= 0) duration = normalizedDuration * GetCurrentAnimatorStateInfo().length;
    // Written as a negated comparison so that NaN also ends up here. With no time or no clip to
    // fade from, the change is a plain Play.
    if (!(duration > 0.0f) || !ClipOf(state_)) {
        Play(state, layer, keep ? 0.0f : normalizedTime);
        return;
    }
    // Bind the target first so that its channels are in the snapshot.
    BindingFor(ClipOf(idx));
    BindingFor(ClipOf(state_));
    fadeSnapshot_.resize(channels_.size());
    for (size_t i = 0; i < channels_.size(); ++i) {
        const PropertySetter& p = channels_[i].prop;
        fadeSnapshot_[i] = p.get ? p.get(p.target) : 0.0f;
    }
    // The old state moves into the fade fields before StartState overwrites state_ and time_.
    fadeState_ = state_;
    fadeClip_ = ClipOf(state_);
    fadeTime_ = time_;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = duration;
    StartState(idx, keep ? 0.0f : normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    const AnimatorState& s = controller_->states[static_cast<size_t>(state_)];
    info.name = s.name;
    info.loop = LoopOf(state_);
    if (const AnimationClip* c = ClipOf(state_)) {
        // A clip of zero length counts as finished.
        info.normalizedTime = c->length > 0.0f ? static_cast<float>(time_ / c->length) : 1.0f;
        // Uses the size of the speed, so a negative one still gives a positive length, and skips
        // the division for a frozen state.
        info.length = s.speed != 0.0f ? c->length / std::fabs(s.speed) : c->length;
    }
    return info;
}

bool Animator::IsInTransition(int /*layer*/) const { return fadeState_ >= 0; }

const AnimationClip* Animator::currentClip() const { return ClipOf(state_); }

std::string_view Animator::currentClipName() const {
    const AnimationClip* c = currentClip();
    return c ? std::string_view(c->name) : std::string_view();
}

void Animator::GetOverrides(std::vector<ClipOverride>& out) const {
    out.clear();
    if (!controller_) return;
    for (size_t i = 0; i < controller_->states.size(); ++i) {
        const AnimationClip* base = controller_->states[i].baseClip;
        if (!base) continue;
        // States that share a base clip give one entry. The first one's slot can speak for them
        // because ApplyOverrides changes them together.
        bool seen = std::any_of(out.begin(), out.end(), [&](const ClipOverride& o) { return o.baseClip == base; });
        if (seen) continue;
        const AnimationClip* now = slotClip_[i];
        out.push_back({base, now == base ? nullptr : now});
    }
}

void Animator::ApplyOverrides(const std::vector<ClipOverride>& overrides) {
    if (!controller_) return;
    const AnimationClip* before = currentClip();
    for (const ClipOverride& o : overrides) {
        for (size_t i = 0; i < controller_->states.size(); ++i) {
            if (controller_->states[i].baseClip == o.baseClip)
                slotClip_[i] = o.overrideClip ? o.overrideClip : o.baseClip;
        }
    }
    const AnimationClip* after = currentClip();
    // Keeps the share of the clip already played: 1.0 s into a 2 s clip becomes 1.5 s in a 3 s
    // clip.
    if (before && after && before != after) time_ = time_ / before->length * after->length;
}

// Channel numbers index the fade snapshot, so a running fade cannot outlive the channels and ends
// here. State and time go on, and the next pose binds again.
void Animator::Rebind() {
    leftClip_ = nullptr;
    bindings_.clear();
    bones_.clear();
    channels_.clear();
    channelObject_.clear();
    channelKey_.clear();
    fadeState_ = -1;
}

void Animator::OnEnable() {
    if (system_) system_->Enable(this);
    // The reset waits until the object is enabled again, so the old state can still be queried
    // while it is inactive.
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        ResetToDefault();
    }
}

void Animator::OnDisable() {
    if (system_) system_->Disable(this);
    // Only deactivation resets; switching `enabled` off holds the pose and time.
    if (!gameObject()->activeInHierarchy()) resetOnEnable_ = true;
}

// In a 2 s clip, a loop maps 5.0 to 1.0 and -0.5 to 1.5, since fmod keeps the sign. A one-shot
// stays between 0 and its length.
double Animator::ClipTime(double t, float length, bool loop) {
    if (loop) {
        double r = std::fmod(t, static_cast<double>(length));
        return r < 0.0 ? r + length : r;
    }
    return std::clamp(t, 0.0, static_cast<double>(length));
}

void Animator::Advance(float dt) {
    if (!controller_ || state_ < 0) return;
    const double step = static_cast<double>(dt) * speed_;
    if (fadeState_ >= 0) {
        // Counts the size of the step, so a fade also finishes when the animator's speed is
        // negative. State speeds affect only the clip times.
        fadeElapsed_ += static_cast<float>(std::fabs(step));
        fadeTime_ += step * StateSpeed(fadeState_);
        if (fadeElapsed_ >= fadeDuration_) fadeState_ = -1;
    }
    if (enterPending_) NotifyEnter();
    // Read after the enter handlers, so a state played by one of them is the one this step
    // advances.
    unsigned serial = playSerial_;
    double remaining = step * StateSpeed(state_);
    for (int hop = 0;; ++hop) {
        const AnimationClip* clip = ClipOf(state_);
        // Events at 0 wait until time moves (a paused game or a frozen state fires nothing).
        if (!clip || !(remaining > 0.0)) break;
        const AnimatorState& st = controller_->states[static_cast<size_t>(state_)];
        bool loop = LoopOf(state_);
        double t0 = time_;
        double t1 = std::max(0.0, t0 + remaining);
        // With a 1 s one-shot at 0.9 and 0.3 to go, t1 is 1.2: the clip stops at 1.0 and 0.2 is
        // left for the next state. The max keeps time from running back when the state was started
        // past its end.
        bool exits = !loop && !st.exitState.empty() && remaining > 0.0 && t1 >= clip->length;
        double leftover = 0.0;
        if (exits) {
            leftover = t1 - std::max(t0, static_cast<double>(clip->length));
            t1 = std::max(t0, static_cast<double>(clip->length));
        }
        // Time and flag are settled before events fire, because a handler may call Play, which
        // sets both anew.
        time_ = t1;
        bool inclusive = fromStart_;
        fromStart_ = false;
        if (!FireEvents(*clip, loop, t0, t1, inclusive, serial)) break;
        if (!exits || hop + 1 >= kMaxExitHopsPerStep) break;
        int next = controller_->StateIndex(st.exitState);
        if (next < 0) {
            LogOnce("exit:" + controller_->name + ":" + st.exitState,
                    "Animator controller '" + controller_->name + "' has no state '" + st.exitState + "'");
            break;
        }
        double oldSpeed = st.speed;
        fadeState_ = -1;
        StartState(next, 0.0f);
        serial = playSerial_;
        NotifyEnter();
        // An exit notifies at once rather than at the next advance. If a handler plays something
        // else or switches the animator off, the leftover is dropped.
        if (playSerial_ != serial || !isActiveAndEnabled()) break;
        // The leftover is in the old state's clip seconds: 0.2 at speed 2 is 0.1 s, which at speed
        // 0.5 gives 0.05.
        remaining = oldSpeed != 0.0 ? leftover / oldSpeed * StateSpeed(state_) : 0.0;
    }
    if (isActiveAndEnabled()) ApplyPose();
}

// Fires events after t0 and up to and including t1, so one on the border of two steps fires once;
// inclusiveStart adds t0 itself. Returns false when a handler made the step obsolete.
bool Animator::FireEvents(const AnimationClip& clip, bool loop, double t0, double t1, bool inclusiveStart,
                          unsigned serial) {
    if (clip.events.empty() || t1 < t0 || (t1 == t0 && !inclusiveStart)) return true;
    const double len = clip.length;
    long long kFirst = 0, kLast = 0;
    if (loop) {
        // Times are unwrapped, so each cycle shifts the events by one length. For a 2 s loop going
        // from 1.5 to 4.5, cycles 0 to 2 are walked and an event at 0.5 fires at 2.5 and 4.5.
        kFirst = static_cast<long long>(std::floor(t0 / len));
        kLast = static_cast<long long>(std::floor(t1 / len));
        kLast = std::min(kLast, kFirst + kMaxCyclesPerStep);
    }
    for (long long k = kFirst; k <= kLast; ++k) {
        for (const AnimationEvent& e : clip.events) {
            double at = e.time + static_cast<double>(k) * len;
            // Relies on the clip's events being sorted by time.
            if (at > t1) break;
            if (at < t0 || (at == t0 && !inclusiveStart)) continue;
            Dispatch(e);
            // A handler that played a state, or switched this animator off, ends the old clip's events.
            if (playSerial_ != serial || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

void Animator::Dispatch(const AnimationEvent& e) {
    GameObject* go = gameObject();
    // receiversSeen_ starts at the largest size_t, so the first event always builds the list.
    if (receiversSeen_ != go->components().size()) {
        receivers_.clear();
        for (const auto& c : go->components()) {
            if (auto* r = dynamic_cast<AnimEventReceiver*>(c.get())) receivers_.push_back(r);
        }
        receiversSeen_ = go->components().size();
    }
    bool handled = false;
    // A handler may add components; walk a copy.
    std::vector<AnimEventReceiver*> receivers = receivers_;
    // Every receiver that knows the name is called, not just the first.
    for (AnimEventReceiver* r : receivers) {
        if (const AnimEventTable::Entry* entry = r->animEventTable().Find(e.function)) {
            handled = true;
            entry->invoke(*r, e);
        }
    }
    if (!handled) {
        LogOnce("event:" + e.function, "Animation event '" + e.function + "' has no handler on '" + go->name() + "'");
    }
}

}  // namespace engine
