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
std::set<std::string>& LoggedNames() {
    static std::set<std::string> names;
    return names;
}
void LogOnce(const std::string& key, const std::string& message) {
    if (LoggedNames().insert(key).second) Log::Warning(message);
}
// A huge step through a tiny looping clip would otherwise fire its events without end.
constexpr int kMaxCyclesPerStep = 64;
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

void Animator::SetController(const AnimatorController* controller) {
    controller_ = controller;
    slotClip_.clear();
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

void Animator::ResetToDefault() {
    state_ = -1;
    fadeState_ = -1;
    if (!controller_) return;
    int def = controller_->StateIndex(controller_->defaultState);
    if (def < 0 && !controller_->states.empty()) def = 0;
    if (def >= 0) StartState(def, 0.0f);
}

const AnimationClip* Animator::ClipOf(int state) const {
    return state >= 0 ? slotClip_[static_cast<size_t>(state)] : nullptr;
}

bool Animator::LoopOf(int state) const {
    const AnimatorState& s = controller_->states[static_cast<size_t>(state)];
    const AnimationClip* c = ClipOf(state);
    return s.loop.value_or(c && c->loop);
}

float Animator::StateSpeed(int state) const { return controller_->states[static_cast<size_t>(state)].speed; }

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

void Animator::StartState(int state, float normalizedTime) {
    const AnimationClip* clip = ClipOf(state);
    float nt = std::max(0.0f, normalizedTime);
    state_ = state;
    time_ = clip ? static_cast<double>(nt) * clip->length : 0.0;
    fromStart_ = nt == 0.0f;
    ++playSerial_;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int idx = FindState(state, layer);
    if (idx < 0) return;
    bool keep = normalizedTime == kKeepTime;
    if (keep && idx == state_ && fadeState_ < 0) return;
    fadeState_ = -1;
    StartState(idx, keep ? 0.0f : normalizedTime);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTime) {
    int idx = FindState(state, layer);
    if (idx < 0) return;
    bool keep = normalizedTime == kKeepTime;
    if (keep && idx == state_) return;
    float duration = 0.0f;
    if (state_ >= 0) duration = normalizedDuration * GetCurrentAnimatorStateInfo().length;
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
        info.normalizedTime = c->length > 0.0f ? static_cast<float>(time_ / c->length) : 1.0f;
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
            if (controller_->states[i].baseClip == o.baseClip) slotClip_[i] = o.overrideClip ? o.overrideClip : o.baseClip;
        }
    }
    const AnimationClip* after = currentClip();
    if (before && after && before != after) time_ = time_ / before->length * after->length;
}

void Animator::Rebind() {
    bindings_.clear();
    bones_.clear();
    channels_.clear();
    channelObject_.clear();
    channelKey_.clear();
    fadeState_ = -1;
}

void Animator::OnEnable() {
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        ResetToDefault();
    }
}

void Animator::OnDisable() {
    // Only deactivation resets; switching `enabled` off holds the pose and time.
    if (!gameObject()->activeInHierarchy()) resetOnEnable_ = true;
}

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
        fadeElapsed_ += static_cast<float>(std::fabs(step));
        fadeTime_ += step * StateSpeed(fadeState_);
        if (fadeElapsed_ >= fadeDuration_) fadeState_ = -1;
    }
    unsigned serial = playSerial_;
    double remaining = step * StateSpeed(state_);
    for (int hop = 0;; ++hop) {
        const AnimationClip* clip = ClipOf(state_);
        if (!clip) break;
        const AnimatorState& st = controller_->states[static_cast<size_t>(state_)];
        bool loop = LoopOf(state_);
        double t0 = time_;
        double t1 = std::max(0.0, t0 + remaining);
        bool exits = !loop && !st.exitState.empty() && remaining > 0.0 && t1 >= clip->length;
        double leftover = 0.0;
        if (exits) {
            leftover = t1 - std::max(t0, static_cast<double>(clip->length));
            t1 = std::max(t0, static_cast<double>(clip->length));
        }
        time_ = t1;
        // Events at 0 wait until time moves (a paused game or a frozen state fires nothing).
        if (t1 <= t0) break;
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
        remaining = oldSpeed != 0.0 ? leftover / oldSpeed * StateSpeed(state_) : 0.0;
    }
    if (isActiveAndEnabled()) ApplyPose();
}

bool Animator::FireEvents(const AnimationClip& clip, bool loop, double t0, double t1, bool inclusiveStart,
                          unsigned serial) {
    if (clip.events.empty() || t1 < t0 || (t1 == t0 && !inclusiveStart)) return true;
    const double len = clip.length;
    long long kFirst = 0, kLast = 0;
    if (loop) {
        kFirst = static_cast<long long>(std::floor(t0 / len));
        kLast = static_cast<long long>(std::floor(t1 / len));
        kLast = std::min(kLast, kFirst + kMaxCyclesPerStep);
    }
    for (long long k = kFirst; k <= kLast; ++k) {
        for (const AnimationEvent& e : clip.events) {
            double at = e.time + static_cast<double>(k) * len;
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

int Animator::ChannelFor(GameObject& target, const std::string& component, const std::string& property) {
    std::string key = component + "\n" + property;
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channelObject_[i] == &target && channelKey_[i] == key) return static_cast<int>(i);
    }
    PropertySetter p = PropertyBindings::Resolve(target, component, property);
    if (!p) return -1;
    int bone = -1;
    if (p.transformField >= 0) {
        auto* t = static_cast<Transform*>(p.target);
        for (size_t b = 0; b < bones_.size() && bone < 0; ++b) {
            if (bones_[b].transform == t) bone = static_cast<int>(b);
        }
        if (bone < 0) {
            bone = static_cast<int>(bones_.size());
            bones_.push_back({t, {}, 0});
        }
    }
    channels_.push_back({p, bone});
    channelObject_.push_back(&target);
    channelKey_.push_back(std::move(key));
    return static_cast<int>(channels_.size() - 1);
}

int Animator::BindingFor(const AnimationClip* clip) {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].clip == clip) return static_cast<int>(i);
    }
    ClipBinding b;
    b.clip = clip;
    for (const CurveBinding& cb : clip->curves) {
        Transform* t = cb.path.empty() ? transform() : transform()->Find(cb.path);
        int ch = -1;
        if (!t) {
            LogOnce("path:" + clip->name + ":" + cb.path + ":" + gameObject()->name(),
                    "Clip '" + clip->name + "': no object '" + cb.path + "' below '" + gameObject()->name() + "'");
        } else {
            ch = ChannelFor(*t->gameObject(), cb.component, cb.property);
            if (ch < 0) {
                LogOnce("prop:" + clip->name + ":" + cb.path + ":" + cb.component + "." + cb.property,
                        "Clip '" + clip->name + "': '" + cb.path + "' has no " +
                            (cb.component.empty() ? std::string("object") : cb.component) + " property '" +
                            cb.property + "'");
            }
        }
        ClipBinding::Slot slot;
        slot.channel = ch;
        if (ch >= 0 && !channels_[static_cast<size_t>(ch)].prop.setRef) {
            slot.bone = channels_[static_cast<size_t>(ch)].bone;
            slot.field = channels_[static_cast<size_t>(ch)].prop.transformField;
        }
        b.slots.push_back(slot);
        std::vector<const void*> refs;
        for (const std::string& name : cb.references) {
            refs.push_back(PropertyBindings::LookupReference(cb.component, cb.property, name));
            if (!refs.back()) LogOnce("ref:" + name, "Clip '" + clip->name + "': no " + cb.property + " named '" + name + "'");
        }
        b.refs.push_back(std::move(refs));
    }
    bindings_.push_back(std::move(b));
    return static_cast<int>(bindings_.size() - 1);
}

void Animator::Write(int channel, float value) {
    const Channel& c = channels_[static_cast<size_t>(channel)];
    if (c.bone < 0) {
        c.prop.set(c.prop.target, value);
        return;
    }
    BonePose& b = bones_[static_cast<size_t>(c.bone)];
    if (!b.touched) touchedBones_.push_back(c.bone);
    b.touched |= static_cast<unsigned char>(1u << c.prop.transformField);
    b.value[c.prop.transformField] = value;
}

void Animator::WriteRef(const ClipBinding& b, size_t curve, float value) {
    const std::vector<const void*>& refs = b.refs[curve];
    if (refs.empty()) return;
    long k = std::lround(value);
    k = std::clamp(k, 0L, static_cast<long>(refs.size()) - 1);
    const void* ref = refs[static_cast<size_t>(k)];
    const Channel& c = channels_[static_cast<size_t>(b.slots[curve].channel)];
    if (ref && c.prop.setRef) c.prop.setRef(c.prop.target, ref);
}

void Animator::Evaluate(int binding, double time, bool blend, float weight) {
    // The hot loop of the animation phase: plain pointers, the write inlined.
    ClipBinding& b = bindings_[static_cast<size_t>(binding)];
    const std::vector<CurveBinding>& curves = b.clip->curves;
    ClipBinding::Slot* slots = b.slots.data();
    const Channel* channels = channels_.data();
    BonePose* bones = bones_.data();
    const float* from = fadeFrom_.data();
    const float t = static_cast<float>(time);
    for (size_t i = 0, n = curves.size(); i < n; ++i) {
        ClipBinding::Slot& slot = slots[i];
        const int ch = slot.channel;
        if (ch < 0) continue;
        float v = curves[i].curve.Evaluate(t, slot.cursor);
        if (blend) {
            if (channels[ch].prop.setRef) {
                // A picture cannot be blended: it switches at the fade's middle.
                if (weight >= 0.5f) WriteRef(b, i, v);
                continue;
            }
            v = from[ch] + (v - from[ch]) * weight;
        }
        if (slot.bone >= 0) {
            BonePose& bp = bones[slot.bone];
            if (!bp.touched) touchedBones_.push_back(slot.bone);
            bp.touched |= static_cast<unsigned char>(1u << slot.field);
            bp.value[slot.field] = v;
            continue;
        }
        const Channel& c = channels[ch];
        if (c.prop.setRef) WriteRef(b, i, v);
        else c.prop.set(c.prop.target, v);
    }
}

void Animator::FlushBones() {
    for (int i : touchedBones_) {
        BonePose& b = bones_[static_cast<size_t>(i)];
        Transform* t = b.transform;
        // Unchanged fields stay unwritten, so still bones keep their change stamps.
        if (b.touched & 3u) {
            Vec3 p = t->localPosition();
            Vec3 q = p;
            if (b.touched & 1u) q.x = b.value[0];
            if (b.touched & 2u) q.y = b.value[1];
            if (q.x != p.x || q.y != p.y) t->SetLocalPosition(q);
        }
        if ((b.touched & 4u) && t->localRotation() != b.value[2]) t->SetLocalRotation(b.value[2]);
        if (b.touched & 24u) {
            Vec3 s = t->localScale();
            Vec3 q = s;
            if (b.touched & 8u) q.x = b.value[3];
            if (b.touched & 16u) q.y = b.value[4];
            if (q.x != s.x || q.y != s.y) t->SetLocalScale(q);
        }
        b.touched = 0;
    }
    touchedBones_.clear();
}

void Animator::ApplyPose() {
    const AnimationClip* clip = ClipOf(state_);
    if (!clip) return;
    int cur = BindingFor(clip);
    double t = ClipTime(time_, clip->length, LoopOf(state_));
    if (fadeState_ < 0 || !fadeClip_) {
        Evaluate(cur, t, false, 1.0f);
        FlushBones();
        return;
    }
    // The old state's values (or the pose at the fade's start where it has none) blend into the new.
    int old = BindingFor(fadeClip_);
    fadeSnapshot_.resize(channels_.size(), 0.0f);
    fadeFrom_ = fadeSnapshot_;
    const ClipBinding& ob = bindings_[static_cast<size_t>(old)];
    float ot = static_cast<float>(ClipTime(fadeTime_, fadeClip_->length, LoopOf(fadeState_)));
    for (size_t i = 0; i < fadeClip_->curves.size(); ++i) {
        int ch = ob.slots[i].channel;
        if (ch >= 0) {
            fadeFrom_[static_cast<size_t>(ch)] =
                fadeClip_->curves[i].curve.Evaluate(ot, bindings_[static_cast<size_t>(old)].slots[i].cursor);
        }
    }
    // Channels the new clip does not drive follow the old clip.
    fadeDriven_.assign(channels_.size(), 0);
    for (const ClipBinding::Slot& slot : bindings_[static_cast<size_t>(cur)].slots) {
        if (int ch = slot.channel; ch >= 0) fadeDriven_[static_cast<size_t>(ch)] = 1;
    }
    float weight = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
    for (size_t i = 0; i < fadeClip_->curves.size(); ++i) {
        int ch = ob.slots[i].channel;
        if (ch < 0) continue;
        if (!fadeClip_->curves[i].references.empty()) {
            if (!fadeDriven_[static_cast<size_t>(ch)] || weight < 0.5f) WriteRef(ob, i, fadeFrom_[static_cast<size_t>(ch)]);
            continue;
        }
        if (fadeDriven_[static_cast<size_t>(ch)]) continue;
        Write(ch, fadeFrom_[static_cast<size_t>(ch)]);
    }
    Evaluate(cur, t, true, weight);
    FlushBones();
}

}  // namespace engine
