/*
 * Wraps a Box2D distance joint whose length is either set explicitly or measured when the joint is
 * made.
 */
#include "engine/physics/DistanceJoint2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

void DistanceJoint2D::SetDistance(float distance) {
    distance_ = std::max(distance, 0.005f);
    // Otherwise the next Make would overwrite the explicit distance with the measured one.
    autoDistance_ = false;
    ApplyLength();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool on) { autoDistance_ = on; }

void DistanceJoint2D::SetMaxDistanceOnly(bool on) {
    maxOnly_ = on;
    ApplyLength();
}

void DistanceJoint2D::ApplyLength() {
    if (!joint_) return;
    auto* j = static_cast<b2DistanceJoint*>(joint_);
    j->SetLength(distance_);
    j->SetMaxLength(distance_);
    j->SetMinLength(maxOnly_ ? 0.0f : distance_);
}

b2Joint* DistanceJoint2D::Make(b2World& world, b2Body* bodyA, b2Body* bodyB, Vec2 anchorA, Vec2 anchorB) {
    b2DistanceJointDef def;
    def.Initialize(bodyA, bodyB, {anchorA.x, anchorA.y}, {anchorB.x, anchorB.y});
    // Anchors 3 units apart give a distance of 3; coinciding anchors give the 0.005 minimum.
    if (autoDistance_) distance_ = std::max(def.length, 0.005f);
    def.collideConnected = enableCollision();
    // Stored before ApplyLength, which does nothing while joint_ is null.
    joint_ = world.CreateJoint(&def);
    ApplyLength();
    return joint_;
}

}  // namespace engine
