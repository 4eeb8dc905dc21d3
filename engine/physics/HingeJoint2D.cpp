/*
 * Wraps a Box2D revolute joint and converts between degrees in the object's own sense of rotation
 * and Box2D's radians, using a sign fixed when the joint is made.
 */
#include "engine/physics/HingeJoint2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Mathf.hpp"
#include "engine/physics/BodyFrame.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

void HingeJoint2D::SetUseLimits(bool on) {
    useLimits_ = on;
    ApplyLimits();
}

void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
    lower_ = std::min(lowerDegrees, upperDegrees);
    upper_ = std::max(lowerDegrees, upperDegrees);
    ApplyLimits();
}

float HingeJoint2D::jointAngle() const {
    if (!joint_) return 0.0f;
    return sign_ * static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * Mathf::Rad2Deg;
}

void HingeJoint2D::ApplyLimits() {
    if (!joint_) return;
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    j->EnableLimit(useLimits_);
    // Mirroring reverses rotation, so the limits are negated and also swapped to keep lower below
    // upper: 10 to 60 becomes -60 to -10.
    float lo = sign_ > 0 ? lower_ : -upper_;
    float hi = sign_ > 0 ? upper_ : -lower_;
    j->SetLimits(lo * Mathf::Deg2Rad, hi * Mathf::Deg2Rad);
}

b2Joint* HingeJoint2D::Make(b2World& world, b2Body* bodyA, b2Body* bodyB, Vec2 anchorA, Vec2 anchorB) {
    b2RevoluteJointDef def;
    def.Initialize(bodyA, bodyB, {anchorB.x, anchorB.y});
    // Initialize placed both local anchors at anchorB; the own side is then moved to its own
    // anchor.
    def.localAnchorA = bodyA->GetLocalPoint({anchorA.x, anchorA.y});
    def.collideConnected = enableCollision();
    joint_ = world.CreateJoint(&def);
    // The sign must be known before ApplyLimits, which orders the limits by it.
    sign_ = physics_detail::IsMirrored(transform()->worldMatrix()) ? -1.0f : 1.0f;
    ApplyLimits();
    return joint_;
}

}  // namespace engine
