#include "engine/anim/AnimatorSystem.hpp"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/SlotList.hpp"

namespace engine {

namespace {
// Live systems, newest last: Current stays right whatever order they go in.
std::vector<AnimatorSystem*>& Live() {
    static std::vector<AnimatorSystem*> live;
    return live;
}
}  // namespace

AnimatorSystem::AnimatorSystem() { Live().push_back(this); }

AnimatorSystem::~AnimatorSystem() {
    for (Animator* a : animators_) a->system_ = nullptr;
    std::erase(Live(), this);
}

AnimatorSystem* AnimatorSystem::Current() { return Live().empty() ? nullptr : Live().back(); }

void AnimatorSystem::Add(Animator* a) { SlotAdd(animators_, a, &Animator::systemSlot_); }

void AnimatorSystem::Remove(Animator* a) {
    Disable(a);
    SlotRemove(animators_, a, &Animator::systemSlot_);
    a->system_ = nullptr;
    // The last animator took the hole: the enabled ones are again put in slot order.
    std::sort(enabled_.begin(), enabled_.end(),
              [](const Animator* x, const Animator* y) { return x->systemSlot_ < y->systemSlot_; });
}

std::vector<Animator*>::iterator AnimatorSystem::FirstEnabledFrom(size_t slot) {
    return std::lower_bound(enabled_.begin(), enabled_.end(), slot,
                            [](const Animator* a, size_t s) { return a->systemSlot_ < s; });
}

void AnimatorSystem::Enable(Animator* a) {
    if (a->enabledListed_) return;
    a->enabledListed_ = true;
    enabled_.insert(FirstEnabledFrom(a->systemSlot_), a);
}

void AnimatorSystem::Disable(Animator* a) {
    if (!a->enabledListed_) return;
    a->enabledListed_ = false;
    auto it = FirstEnabledFrom(a->systemSlot_);
    if (it != enabled_.end() && *it == a) enabled_.erase(it);
}

void AnimatorSystem::Animate(float dt, float realDt) {
    // In slot order, looking the next one up each time: a handler may enable, disable or make
    // animators (new ones join at the end) while the frame goes on.
    for (size_t next = 0;;) {
        auto it = FirstEnabledFrom(next);
        if (it == enabled_.end()) break;
        Animator* a = *it;
        next = a->systemSlot_ + 1;
        if (!a->isActiveAndEnabled()) continue;
        a->Advance(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? realDt : dt);
    }
}

}  // namespace engine
