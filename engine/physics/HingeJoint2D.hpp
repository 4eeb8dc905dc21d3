#pragma once
#include "engine/physics/Joint2D.hpp"

namespace engine {

/// A pin at the anchor about which the two bodies turn freely or within limits. The joint angle
/// is this body's turn relative to the connected one since the joint was made, in degrees,
/// counter-clockwise in this object's own frame (so a mirrored rig bends the same way).
class HingeJoint2D final : public Joint2D {
public:
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    /// Degrees, lower <= upper.
    float lowerAngle() const { return lower_; }
    float upperAngle() const { return upper_; }
    void SetLimits(float lowerDegrees, float upperDegrees);
    /// Degrees; 0 while the joint is not built.
    float jointAngle() const;

protected:
    b2Joint* Make(b2World& world, b2Body* bodyA, b2Body* bodyB, Vec2 anchorA, Vec2 anchorB) override;

private:
    void ApplyLimits();

    bool useLimits_ = false;
    float lower_ = 0.0f;
    float upper_ = 0.0f;
    float sign_ = 1.0f;  // -1 when made on a mirrored object
};

}  // namespace engine
