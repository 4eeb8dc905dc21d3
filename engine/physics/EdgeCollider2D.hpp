#pragma once
#include <vector>

#include "engine/physics/Collider2D.hpp"

namespace engine {

/// A polyline of two-sided segments through points (plus offset), in the object's local frame.
/// Moving the points reshapes it in place; changing how many there are rebuilds it.
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D();

    /// At least two, world units before scaling.
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void MakeGeometry(const Transform::Affine& toBody, Geometry& out) const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace engine
