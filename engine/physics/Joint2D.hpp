#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class Physics2D;
class Rigidbody2D;

/// Base of the joints. A joint sits on an object with a Rigidbody2D and ties that body to
/// connectedBody (or, when that is null, to a fixed point of the world). It is made at the start
/// of the first step at which both bodies exist, and unmade while either does not.
class Joint2D : public Behaviour {
public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return connectedBody_; }
    void SetConnectedBody(Rigidbody2D* body);
    /// In this object's local frame (world units before scaling).
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    /// In the connected object's local frame, or in world space without a connected body.
    /// While autoConfigureConnectedAnchor it is taken from anchor when the joint is made.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    /// Whether the two joined bodies still collide with each other (default false).
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);

    /// The joint exists in the world.
    bool isBuilt() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Anchors in world space; bodyA is the connected body (or the world), bodyB this object's.
    virtual b2Joint* Make(b2World& world, b2Body* bodyA, b2Body* bodyB, Vec2 anchorA, Vec2 anchorB) = 0;
    /// Settings that Box2D cannot change in place: made again at the next step.
    void Remake();
    b2Joint* joint_ = nullptr;

private:
    friend class Physics2D;
    friend class Rigidbody2D;

    bool TryBuild();
    void Detach(bool requeue);

    Rigidbody2D* connectedBody_ = nullptr;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConfigure_ = true;
    bool enableCollision_ = false;

    Physics2D* world_ = nullptr;
    Rigidbody2D* ownBody_ = nullptr;  // bodies it is built between
    Rigidbody2D* otherBody_ = nullptr;
    bool pending_ = false;
};

}  // namespace engine
