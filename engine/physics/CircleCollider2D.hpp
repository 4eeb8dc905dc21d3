#pragma once
#include "engine/physics/Collider2D.hpp"

namespace engine {

/// A circle centred on offset. Under a non-uniform scale the larger axis sets the radius.
class CircleCollider2D final : public Collider2D {
public:
    /// World units before scaling.
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void MakeGeometry(const Transform::Affine& toBody, Geometry& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
