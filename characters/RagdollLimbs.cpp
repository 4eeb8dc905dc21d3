/*
 * Keeps a rig and its ragdoll bodies in agreement, in a direction that depends on the root body.
 * LateUpdate picks the direction each frame: with a dynamic root the bones are solved towards the
 * targets, otherwise, or with no root set, the targets are moved onto the bones.
 */
#include "characters/RagdollLimbs.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Transform.hpp"

namespace {

constexpr float kRad2Deg = 57.2957795f;

float AngleOf(engine::Vec2 v) { return std::atan2(v.y, v.x) * kRad2Deg; }

// Brings an angle into -180 to 180, so 350 becomes -10 and differences are measured the short way
// round.
float WrapDelta(float a) { return std::remainder(a, 360.0f); }

}  // namespace

void RagdollLimbs::SolveTwoBone(engine::Vec2 shoulder, engine::Vec2 elbowOffset, engine::Vec2 endOffset,
                                engine::Vec2 target, float currentUpper, float& upperRotation, float& lowerRotation) {
    float l1 = elbowOffset.magnitude(), l2 = endOffset.magnitude();
    engine::Vec2 d = target - shoulder;
    // The distance is held just inside what the two bones can span, so the triangle below exists.
    // With lengths 1 and 1, a target 5 away is solved as 1.999 or so.
    float dist = std::clamp(d.magnitude(), std::fabs(l1 - l2) + 1e-3f, l1 + l2 - 1e-3f);
    float base = AngleOf(d);
    // Law of cosines for the angle at the shoulder: lengths 1 and 1 with distance 1 give 0.5, a
    // bend of 60 degrees.
    float c = (l1 * l1 + dist * dist - l2 * l2) / (2.0f * l1 * dist);
    float bend = std::acos(std::clamp(c, -1.0f, 1.0f)) * kRad2Deg;
    float best = 1e9f;
    for (float sign : {1.0f, -1.0f}) {
        float dirUpper = base + sign * bend;
        float rotUpper = dirUpper - AngleOf(elbowOffset);
        float r = dirUpper / kRad2Deg;
        engine::Vec2 elbow = shoulder + engine::Vec2{std::cos(r), std::sin(r)} * l1;
        // The lower bone inherits the upper rotation, so that is subtracted along with the bone's
        // own rest direction.
        float rotLower = AngleOf(target - elbow) - rotUpper - AngleOf(endOffset);
        float off = std::fabs(WrapDelta(rotUpper - currentUpper));
        if (off < best) {
            best = off;
            upperRotation = WrapDelta(rotUpper);
            lowerRotation = WrapDelta(rotLower);
        }
    }
}

void RagdollLimbs::LateUpdate() {
    if (rootBody && rootBody->bodyType() == engine::RigidbodyType2D::Dynamic)
        ReachTargets();
    else
        FollowBones();
}

void RagdollLimbs::FollowBones() {
    for (const Limb& l : limbs) {
        if (l.end && l.target) l.target->SetPosition(l.end->position());
    }
    if (head && headTarget) headTarget->SetPosition(head->position());
}

void RagdollLimbs::ReachTargets() {
    for (const Limb& l : limbs) {
        if (!l.upper || !l.lower || !l.end || !l.target || !l.upper->parent()) continue;
        // The solver works in the frame of the upper bone's parent, where localPosition and
        // localRotation are also measured.
        engine::Vec2 t = l.upper->parent()->InverseTransformPoint(l.target->position().xy());
        float ru = 0.0f, rl = 0.0f;
        SolveTwoBone(l.upper->localPosition().xy(), l.lower->localPosition().xy(), l.end->localPosition().xy(), t,
                     l.upper->localRotation(), ru, rl);
        l.upper->SetLocalRotation(ru);
        l.lower->SetLocalRotation(rl);
    }
    if (neck && head && headTarget && neck->parent()) {
        engine::Vec2 t = neck->parent()->InverseTransformPoint(headTarget->position().xy());
        engine::Vec2 d = t - neck->localPosition().xy();
        // A target on the neck itself gives no direction, so the neck then keeps its rotation.
        if (d.magnitude() > 1e-4f) neck->SetLocalRotation(WrapDelta(AngleOf(d) - AngleOf(head->localPosition().xy())));
    }
}
