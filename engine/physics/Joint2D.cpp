/*
 * Joins two bodies through Box2D once both are in the joint's world, and takes the joint apart
 * when either leaves. Enabling only queues the joint; Physics2D calls TryBuild at the start of a
 * step, which places the anchors, lets the subclass's Make create the joint and enters it in the
 * list of each body. Through those lists a body that is going away detaches its joints first and
 * queues them again.
 */
#include "engine/physics/Joint2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

Joint2D::~Joint2D() {
    if (!world_) return;
    auto& pending = world_->pendingJoints_;
    pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
    Detach(false);
}

void Joint2D::OnEnable() {
    if (!world_) world_ = Physics2D::ForScene(gameObject()->scene());
    if (world_) world_->QueueJoint(this);
}

void Joint2D::OnDisable() {
    if (!world_) return;
    Detach(false);
    if (pending_) {
        auto& pending = world_->pendingJoints_;
        pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
        pending_ = false;
    }
    world_ = nullptr;
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    if (connectedBody_ == body) return;
    connectedBody_ = body;
    Remake();
}

void Joint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Remake();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    Remake();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on;
    Remake();
}

void Joint2D::SetEnableCollision(bool on) {
    if (enableCollision_ == on) return;
    enableCollision_ = on;
    Remake();
}

// A joint still in the queue needs nothing here, since TryBuild reads the settings when its turn
// comes.
void Joint2D::Remake() {
    if (!world_) return;
    if (joint_) Detach(true);
}

bool Joint2D::TryBuild() {
    auto* own = gameObject()->GetComponent<Rigidbody2D>();
    if (!own) {
        Log::Error("Joint2D on '", gameObject()->name(), "' needs a Rigidbody2D on the same object");
        world_ = nullptr;  // inert until enabled again
        return true;
    }
    // False keeps the joint queued, so it is tried again each step until both bodies are in this
    // world.
    if (own->attachedWorld() != world_) return false;
    if (connectedBody_ && connectedBody_->attachedWorld() != world_) return false;

    Vec2 anchorB = transform()->TransformPoint(anchor_);
    Vec2 anchorA = anchorB;
    // With an own object at (3, 0), anchor (1, 0) and a connected object at (2, 0), all unturned
    // and unscaled, both anchors meet at (4, 0) and connectedAnchor_ becomes (2, 0).
    if (!autoConfigure_)
        anchorA = connectedBody_ ? connectedBody_->transform()->TransformPoint(connectedAnchor_) : connectedAnchor_;
    else
        connectedAnchor_ = connectedBody_ ? connectedBody_->transform()->InverseTransformPoint(anchorB) : anchorB;

    b2Body* bodyA = connectedBody_ ? connectedBody_->body_ : world_->GroundBody();
    joint_ = Make(*world_->world_, bodyA, own->body_, anchorA, anchorB);
    if (!joint_) {
        world_ = nullptr;
        return true;
    }
    ownBody_ = own;
    otherBody_ = connectedBody_;
    own->joints_.push_back(this);
    if (otherBody_ && otherBody_ != own) otherBody_->joints_.push_back(this);
    return true;
}

void Joint2D::Detach(bool requeue) {
    if (joint_) {
        world_->world_->DestroyJoint(joint_);
        joint_ = nullptr;
        for (Rigidbody2D* rb : {ownBody_, otherBody_}) {
            if (rb) rb->joints_.erase(std::remove(rb->joints_.begin(), rb->joints_.end(), this), rb->joints_.end());
        }
        ownBody_ = otherBody_ = nullptr;
    }
    if (requeue && world_) world_->QueueJoint(this);
}

}  // namespace engine
