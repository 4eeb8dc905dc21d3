#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/MainLoop.hpp"

namespace engine {

class Animator;

/// Advances every enabled animator in the frame's animation phase: by scaled seconds, or by
/// real seconds for animators in UnscaledTime mode. An animator joins the system alive when it
/// is made (see Current), so create the system before the objects.
class AnimatorSystem final : public FrameSystem {
public:
    AnimatorSystem();
    ~AnimatorSystem() override;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    /// The system created last that still lives; null when there is none.
    static AnimatorSystem* Current();

    void Animate(float dt, float realDt) override;

    size_t animatorCount() const { return animators_.size(); }
    /// Animators that are active and enabled (those a frame advances).
    size_t enabledCount() const { return enabled_.size(); }

    // Animator bookkeeping.
    void Add(Animator* a);
    void Remove(Animator* a);
    void Enable(Animator* a);
    void Disable(Animator* a);

private:
    std::vector<Animator*>::iterator FirstEnabledFrom(size_t slot);
    std::vector<Animator*> animators_;
    // The enabled ones in the order of animators_ (by slot), so that a frame visits only them.
    std::vector<Animator*> enabled_;
};

}  // namespace engine
