// The pose half of the Animator: binding clips to the rig once, and writing curve values into it
// every frame.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

// Finds or makes the channel for one property of one object. Clips that drive the same property
// share its number, which is how fades and rest angles tell whether two clips overlap.
int Animator::ChannelFor(GameObject& target, const std::string& component, const std::string& property) {
    // The line break keeps the two parts apart, so "ab" with "c" differs from "a" with "bc".
    std::string key = component + "\n" + property;
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channelObject_[i] == &target && channelKey_[i] == key) return static_cast<int>(i);
    }
    PropertySetter p = PropertyBindings::Resolve(target, component, property);
    if (!p) return -1;
    int bone = -1;
    if (p.transformField >= 0) {
        auto* t = static_cast<Transform*>(p.target);
        // All fields of one transform share a bone, so they are flushed together.
        for (size_t b = 0; b < bones_.size() && bone < 0; ++b) {
            if (bones_[b].transform == t) bone = static_cast<int>(b);
        }
        if (bone < 0) {
            bone = static_cast<int>(bones_.size());
            bones_.push_back({t, {}, 0});
        }
    }
    Channel c{p, bone};
    // Field 2 is the rotation. Its angle is read before any clip writes through this channel, and
    // later clips reuse the channel without reading it again.
    if (p.transformField == 2 && p.get) {
        c.rest = p.get(p.target);
        c.hasRest = true;
    }
    // channels_, channelObject_ and channelKey_ run in parallel and must grow together.
    channels_.push_back(c);
    channelObject_.push_back(&target);
    channelKey_.push_back(std::move(key));
    return static_cast<int>(channels_.size() - 1);
}

// Resolves a clip's curves once and caches the result. It returns an index rather than a reference
// because a later call may grow bindings_ and move its elements.
int Animator::BindingFor(const AnimationClip* clip) {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].clip == clip) return static_cast<int>(i);
    }
    ClipBinding b;
    b.clip = clip;
    for (const CurveBinding& cb : clip->curves) {
        // An empty path means the animator's own object.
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
        // Properties set by reference keep bone -1, so Evaluate sends them to WriteRef instead of
        // the pose pool.
        if (ch >= 0 && !channels_[static_cast<size_t>(ch)].prop.setRef) {
            slot.bone = channels_[static_cast<size_t>(ch)].bone;
            slot.field = channels_[static_cast<size_t>(ch)].prop.transformField;
        }
        // Unresolved curves get a slot too, with channel -1, so that slot i belongs to curve i.
        b.slots.push_back(slot);
        std::vector<const void*> refs;
        for (const std::string& name : cb.references) {
            // A name that is not found stays in the list as null, otherwise the indices in the
            // curve's keys would shift.
            refs.push_back(PropertyBindings::LookupReference(cb.component, cb.property, name));
            if (!refs.back())
                LogOnce("ref:" + name, "Clip '" + clip->name + "': no " + cb.property + " named '" + name + "'");
        }
        b.refs.push_back(std::move(refs));
    }
    bindings_.push_back(std::move(b));
    return static_cast<int>(bindings_.size() - 1);
}

// Transform fields are only collected here and reach the object in FlushBones; other properties
// are set at once.
void Animator::Write(int channel, float value) {
    const Channel& c = channels_[static_cast<size_t>(channel)];
    if (c.bone < 0) {
        c.prop.set(c.prop.target, value);
        return;
    }
    BonePose& b = bones_[static_cast<size_t>(c.bone)];
    // A bone joins the list on its first field of the frame, so it is flushed once however many
    // curves drive it.
    if (!b.touched) touchedBones_.push_back(c.bone);
    // One bit per field: field 0 sets 1, field 2 sets 4, field 4 sets 16. FlushBones tests the
    // same bits.
    b.touched |= static_cast<unsigned char>(1u << c.prop.transformField);
    b.value[c.prop.transformField] = value;
}

// The curve's value is an index into its references: 1.6 rounds to 2, and with only two references
// is held at 1. A null reference leaves the property as it is.
void Animator::WriteRef(const ClipBinding& b, size_t curve, float value) {
    const std::vector<const void*>& refs = b.refs[curve];
    if (refs.empty()) return;
    long k = std::lround(value);
    k = std::clamp(k, 0L, static_cast<long>(refs.size()) - 1);
    const void* ref = refs[static_cast<size_t>(k)];
    const Channel& c = channels_[static_cast<size_t>(b.slots[curve].channel)];
    if (ref && c.prop.setRef) c.prop.setRef(c.prop.target, ref);
}

// With blend set, fadeFrom_ must hold a value for every channel. The raw pointers stay good only
// while no clip is bound during the loop.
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
            // Going from 10 to 20 at weight 0.25 writes 12.5.
            v = from[ch] + (v - from[ch]) * weight;
        }
        // Does the same as Write for a bone, so a change to one must be made in the other.
        if (slot.bone >= 0) {
            BonePose& bp = bones[slot.bone];
            if (!bp.touched) touchedBones_.push_back(slot.bone);
            bp.touched |= static_cast<unsigned char>(1u << slot.field);
            bp.value[slot.field] = v;
            continue;
        }
        const Channel& c = channels[ch];
        if (c.prop.setRef)
            WriteRef(b, i, v);
        else
            c.prop.set(c.prop.target, v);
    }
}

// Writes each touched transform at most once per group of fields. Only x and y are driven; z is
// kept from the current value.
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
        // 24 is 8 and 16, the bits of the two scale fields.
        if (b.touched & 24u) {
            Vec3 s = t->localScale();
            Vec3 q = s;
            if (b.touched & 8u) q.x = b.value[3];
            if (b.touched & 16u) q.y = b.value[4];
            if (q.x != s.x || q.y != s.y) t->SetLocalScale(q);
        }
        // Must return to 0 along with clearing the list, as a bone is listed again only when no
        // bit is set.
        b.touched = 0;
    }
    touchedBones_.clear();
}

void Animator::RestBonesLeftBy(const AnimationClip* left, int current) {
    // A spin cut short by a clip that does not turn the body would otherwise leave it lying on
    // its side for as long as such clips play.
    const int leftBinding = BindingFor(left);
    // References are taken only after the old clip is bound, since binding may move the elements.
    const ClipBinding& now = bindings_[static_cast<size_t>(current)];
    const ClipBinding& old = bindings_[static_cast<size_t>(leftBinding)];
    for (const ClipBinding::Slot& slot : old.slots) {
        const int ch = slot.channel;
        // Only rotation channels have a rest angle, so positions, scales and other properties stay
        // as the old clip left them.
        if (ch < 0 || !channels_[static_cast<size_t>(ch)].hasRest) continue;
        bool driven = std::any_of(now.slots.begin(), now.slots.end(),
                                  [ch](const ClipBinding::Slot& s) { return s.channel == ch; });
        // Goes into the pool, so it reaches the rig in the same flush as the new pose.
        if (!driven) Write(ch, channels_[static_cast<size_t>(ch)].rest);
    }
}

// Without a clip the rig keeps its last pose, and leftClip_ waits for the next clip that is posed.
void Animator::ApplyPose() {
    const AnimationClip* clip = ClipOf(state_);
    if (!clip) return;
    int cur = BindingFor(clip);
    const AnimationClip* left = leftClip_;
    // Cleared here so that bones go back to rest once per change of clip, not every frame.
    leftClip_ = nullptr;
    if (left && left != clip) {
        RestBonesLeftBy(left, cur);
        cur = BindingFor(clip);
    }
    double t = ClipTime(time_, clip->length, LoopOf(state_));
    if (fadeState_ < 0 || !fadeClip_) {
        Evaluate(cur, t, false, 1.0f);
        FlushBones();
        return;
    }
    // The old state's values (or the pose at the fade's start where it has none) blend into the new.
    int old = BindingFor(fadeClip_);
    // Channels may have been added since the snapshot was taken; resizing gives each one an entry
    // before it is indexed.
    fadeSnapshot_.resize(channels_.size(), 0.0f);
    // Starts from the pose at the fade's start; the loop below then replaces the channels the old
    // clip drives with its values at its own moving time.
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
    // CrossFade starts a fade only with a duration above 0, so the division holds. 0.15 s into a
    // 0.5 s fade gives 0.3.
    float weight = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
    for (size_t i = 0; i < fadeClip_->curves.size(); ++i) {
        int ch = ob.slots[i].channel;
        if (ch < 0) continue;
        // For these the value is an index and is never mixed. The old clip sets it below weight
        // 0.5 and Evaluate sets the new one from 0.5 on; if the new clip does not drive it, the
        // old clip keeps it throughout.
        if (!fadeClip_->curves[i].references.empty()) {
            if (!fadeDriven_[static_cast<size_t>(ch)] || weight < 0.5f)
                WriteRef(ob, i, fadeFrom_[static_cast<size_t>(ch)]);
            continue;
        }
        // Shared channels are left to Evaluate, which mixes them from fadeFrom_; writing them here
        // as well would set them twice.
        if (fadeDriven_[static_cast<size_t>(ch)]) continue;
        Write(ch, fadeFrom_[static_cast<size_t>(ch)]);
    }
    // Runs after fadeFrom_ is complete, and the single flush below then covers the values of both
    // clips.
    Evaluate(cur, t, true, weight);
    FlushBones();
}

}  // namespace engine
