#pragma once
#include <array>

#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

/// Ties a rig's bones to its ragdoll bodies. While the bodies are kinematic (animated) it puts
/// each effector body at the end of its limb, so a fall starts from the pose on screen; while
/// they are dynamic it turns each two-bone limb and the neck to reach its effector.
class RagdollLimbs final : public engine::Behaviour {
public:
    struct Limb {
        engine::Transform* upper = nullptr;
        engine::Transform* lower = nullptr;
        /// The point of the lower bone that reaches for the effector (hand or foot).
        engine::Transform* end = nullptr;
        engine::Transform* target = nullptr;
    };

    /// Arms, then legs. Not owned.
    std::array<Limb, 4> limbs{};
    engine::Transform* neck = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* headTarget = nullptr;
    /// The root body: dynamic means the ragdoll is on.
    engine::Rigidbody2D* rootBody = nullptr;

    void LateUpdate() override;
    /// Puts every effector at its limb's end now.
    void FollowBones();
    /// Turns the bones towards the effectors now.
    void ReachTargets();

    /// Local rotations (degrees) of a two-bone limb reaching for a point in the upper bone's
    /// parent frame; of the two bends, the one nearer the current upper rotation.
    static void SolveTwoBone(engine::Vec2 shoulder, engine::Vec2 elbowOffset, engine::Vec2 endOffset,
                             engine::Vec2 target, float currentUpper, float& upperRotation, float& lowerRotation);
};
