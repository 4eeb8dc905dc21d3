#include "engine/anim/AnimatorSystem.hpp"

#include "engine/anim/Animator.hpp"

namespace engine {

namespace {
AnimatorSystem* gCurrent = nullptr;
}

AnimatorSystem::AnimatorSystem() : previous_(gCurrent) { gCurrent = this; }

AnimatorSystem::~AnimatorSystem() {
    for (Animator* a : animators_) a->system_ = nullptr;
    if (gCurrent == this) gCurrent = previous_;
}

AnimatorSystem* AnimatorSystem::Current() { return gCurrent; }

void AnimatorSystem::Add(Animator* a) {
    a->systemSlot_ = animators_.size();
    animators_.push_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
    size_t i = a->systemSlot_;
    animators_[i] = animators_.back();
    animators_[i]->systemSlot_ = i;
    animators_.pop_back();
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
