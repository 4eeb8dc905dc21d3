#pragma once
#include <vector>

#include "engine/core/Vec2.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Transform.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;

/// Base of the colliders. A collider joins the body of its nearest ancestor (itself included)
/// with an enabled Rigidbody2D, at its pose relative to that body and scaled by its world scale
/// (a negative x scale mirrors offset and shape); without one it is static. It is built at the
/// start of the next physics step after it is enabled and destroyed at once when disabled, which
/// raises its exits. Moving relative to its body or changing size or offset reshapes it in place
/// (contacts go on); a change of trigger flag, material, layer or parent rebuilds it (exits now,
/// fresh enters at the next step).
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// Centre of the shape in the object's local frame, world units before scaling.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    const PhysicsMaterial2D& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial2D& material);
    /// Within one contact the side with the lower order hears of it first (default 0).
    int contactOrder() const { return contactOrder_; }
    void SetContactOrder(int order) { contactOrder_ = order; }

    /// The body it is attached to; null while static or not built.
    Rigidbody2D* attachedRigidbody() const { return body_; }
    /// Its shapes are in the world (enabled, active, and built by a step).
    bool isBuilt() const { return built_; }

    void OnEnable() override;
    void OnDisable() override;

    /// Shape in the frame of the body it is attached to, world units and radians.
    struct Geometry {
        enum class Kind : unsigned char { Box, Polygon, Circle, Edges };
        Kind kind = Kind::Box;
        Vec2 center;
        Vec2 halfSize;
        float angle = 0.0f;
        float radius = 0.0f;
        /// Corners of a sheared box, or the points of an edge chain.
        std::vector<Vec2> points;
    };

protected:
    /// Fills out from the affine map of the object's local frame into the body's frame.
    virtual void MakeGeometry(const Transform::Affine& toBody, Geometry& out) const = 0;
    /// Size, radius or points changed: reshaped at the next step.
    void MarkShapeDirty() { shapeDirty_ = true; }
    /// Something that cannot change in place changed: exits now, fresh enters at the next step.
    void Rebuild();

private:
    friend class Physics2D;
    friend class Rigidbody2D;
    friend class ContactTracker;

    void Build(Physics2D* world);
    void Detach(bool requeue);
    /// Follows its object; false when it had to be rebuilt instead.
    bool Refresh(bool& bodyNeedsSync);
    bool ApplyInPlace(const Geometry& g);
    void CreateFixtures(b2Body* body);
    void Forget();
    /// Behaviours on this collider's object that hear its contacts.
    const std::vector<Behaviour*>& Receivers();
    /// The contact hooks those behaviours override.
    unsigned ReceiverWants();

    bool isTrigger_ = false;
    Vec2 offset_{};
    PhysicsMaterial2D material_{};
    int contactOrder_ = 0;

    Physics2D* world_ = nullptr;   // while enabled in a scene with a world
    Rigidbody2D* body_ = nullptr;  // attached body, null when static
    b2Body* ownBody_ = nullptr;    // the static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    bool built_ = false;
    bool pending_ = false;
    bool shapeDirty_ = false;
    unsigned serial_ = 0;  // new for every build, so old contacts never match a rebuilt collider
    int layer_ = 0;
    const Transform* parent_ = nullptr;
    unsigned long long stamp_ = 0;
    int index_ = -1;  // in the world's list of built colliders
    Geometry geom_;
    Geometry scratch_;
    std::vector<Behaviour*> receivers_;
    size_t receiverCount_ = static_cast<size_t>(-1);
    unsigned receiverWants_ = 0;
};

}  // namespace engine
