#include "engine/anim/AnimatorSystem.hpp"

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
}

AnimatorSystem::AnimatorSystem() { Live().push_back(this); }

AnimatorSystem::~AnimatorSystem() {
    for (Animator* a : animators_) a->system_ = nullptr;
    std::erase(Live(), this);
}

AnimatorSystem* AnimatorSystem::Current() { return Live().empty() ? nullptr : Live().back(); }

void AnimatorSystem::Add(Animator* a) {
    SlotAdd(animators_, a, &Animator::systemSlot_);
}

void AnimatorSystem::Remove(Animator* a) {
    SlotRemove(animators_, a, &Animator::systemSlot_);
    a->system_ = nullptr;
}

void AnimatorSystem::Animate(float dt, float realDt) {
    // By index: a handler may make new animators, which join at the end.
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (!a->isActiveAndEnabled()) continue;
        a->Advance(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? realDt : dt);
    }
}

}  // namespace engine
