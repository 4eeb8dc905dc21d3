#pragma once
#include "engine/physics/Collider2D.hpp"

namespace engine {

/// A box centred on offset, in the object's local frame.
class BoxCollider2D final : public Collider2D {
public:
    /// Width and height in world units before scaling.
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    void MakeGeometry(const Transform::Affine& toBody, Geometry& out) const override;

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
