#pragma once
#include "engine/physics/Joint2D.hpp"

namespace engine {

/// Keeps the two anchors at a distance: exactly, or at most when maxDistanceOnly (a rope).
/// Unlike a hinge its connected anchor is not configured from its own: by default it is the
/// connected body's origin.
class DistanceJoint2D final : public Joint2D {
public:
    DistanceJoint2D() { SetAutoConfigureConnectedAnchor(false); }

    /// World units. While autoConfigureDistance it is taken from the bodies when the joint is made.
    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoDistance_; }
    void SetAutoConfigureDistance(bool on);
    bool maxDistanceOnly() const { return maxOnly_; }
    void SetMaxDistanceOnly(bool on);

protected:
    b2Joint* Make(b2World& world, b2Body* bodyA, b2Body* bodyB, Vec2 anchorA, Vec2 anchorB) override;

private:
    void ApplyLength();

    float distance_ = 1.0f;
    bool autoDistance_ = true;
    bool maxOnly_ = false;
};

}  // namespace engine
