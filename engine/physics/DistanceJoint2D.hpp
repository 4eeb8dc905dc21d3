#pragma once
#include "engine/physics/Joint2D.hpp"

namespace engine {

/// Keeps the two anchors at a distance: exactly, or at most when maxDistanceOnly (a rope).
class DistanceJoint2D final : public Joint2D {
public:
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
