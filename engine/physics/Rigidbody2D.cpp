/*
 * Keeps a body's settings in the component and mirrors them into a Box2D body while one exists.
 * Create makes the body from the transform and the stored settings and takes over colliders below
 * it; Destroy saves the velocities and undoes this in reverse. Setters store the value first and
 * pass it on if there is a body, so a change made while disabled takes effect at the next Create.
 * Wherever Box2D recomputes the mass, ApplyMass has to follow.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Mathf.hpp"
#include "engine/physics/BodyFrame.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/Joint2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

bool HasBuiltBody(const GameObject* go, const Physics2D* world) {
    auto* rb = go->GetComponent<Rigidbody2D>();
    return rb && rb->attachedWorld() == world && rb->isActiveAndEnabled();
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // A disabled body has no world_, but the contact tracker may still refer to it, so the scene's
    // world is looked up to make it forget this pointer.
    Physics2D* w = world_ ? world_ : Physics2D::ForScene(gameObject()->scene());
    if (!w) return;
    if (world_) Destroy();
    w->tracker_->ForgetBody(this);
}

void Rigidbody2D::OnEnable() {
    if (world_) return;
    if (Physics2D* w = Physics2D::ForScene(gameObject()->scene())) Create(w);
}

void Rigidbody2D::OnDisable() {
    if (world_) Destroy();
}

void Rigidbody2D::Create(Physics2D* world) {
    world_ = world;
    Transform* t = transform();
    const Transform::Affine& m = t->worldMatrix();
    // Storing the stamp with the pose keeps the first SyncBodies from taking the starting position
    // for a teleport.
    stamp_ = t->changeStamp();
    pos_ = {m.tx, m.ty};
    angle_ = physics_detail::FrameAngle(m);

    b2BodyDef def;
    def.type = ToB2(type_);
    def.position.Set(pos_.x, pos_.y);
    def.angle = angle_;
    // These are the velocities saved by CaptureState or set while there was no body, so switching
    // off and on again keeps the motion.
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = angularVelocity_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.allowSleep = false;
    def.fixedRotation = freezeRotation_;
    def.gravityScale = gravityScale_;
    def.enabled = simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world->world_->CreateBody(&def);
    ApplyMass();

    nested_ = false;
    depth_ = 0;
    // Depth counts every ancestor, with or without a body; it is only used to order nested bodies,
    // where a parent always has the smaller number.
    for (Transform* p = t->parent(); p; p = p->parent()) {
        ++depth_;
        if (!nested_ && HasBuiltBody(p->gameObject(), world)) nested_ = true;
    }
    world->AddBody(this);

    // What lies below now belongs to this body: colliders built on a body further up (or static)
    // move over, and bodies below are written back after this one.
    std::vector<Collider2D*> moving;
    auto visit = [&](auto& self, Transform* node) -> void {
        GameObject* go = node->gameObject();
        if (!go->activeInHierarchy()) return;
        if (node != t) {
            if (auto* rb = go->GetComponent<Rigidbody2D>(); rb && rb->body_ && rb->world_ == world) {
                if (!rb->nested_) {
                    rb->nested_ = true;
                    world->nested_.push_back(rb);
                }
                world->nestedDirty_ = true;
                return;  // its subtree is its own
            }
        }
        for (auto& comp : go->components()) {
            if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && c->built_ && c->body_ != this)
                moving.push_back(c);
        }
        for (Transform* child : node->children()) self(self, child);
    };
    visit(visit, t);
    for (Collider2D* c : moving) c->Rebuild();
}

void Rigidbody2D::Destroy() {
    Physics2D* w = world_;
    CaptureState();
    // Joints go before the body, because Box2D destroys a body's joints along with it and would
    // leave joint_ dangling. The list is copied since Detach removes entries from joints_ while
    // the loop runs.
    for (Joint2D* j : std::vector<Joint2D*>(joints_)) j->Detach(true);
    for (Collider2D* c : std::vector<Collider2D*>(colliders_)) c->Detach(true);
    w->RemoveBody(this);
    w->world_->DestroyBody(body_);
    body_ = nullptr;
    world_ = nullptr;
    queued_ = needsSync_ = massDirty_ = false;
}

void Rigidbody2D::CaptureState() {
    if (!body_) return;
    b2Vec2 v = body_->GetLinearVelocity();
    velocity_ = {v.x, v.y};
    angularVelocity_ = body_->GetAngularVelocity();
}

void Rigidbody2D::ApplyMass() {
    massDirty_ = false;
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from the solid shapes' area; keep their centre and inertia, not their mass.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // A body without solid shapes has no mass to scale from; zero avoids the division and leaves
    // it without inertia.
    float k = md.mass > 0.0f ? mass_ / md.mass : 0.0f;
    md.I *= k;
    md.mass = mass_;
    body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // SetType resets the mass data to what the shapes give, so the set mass must be applied again.
    ApplyMass();
    // Box2D drops the contacts; ask for them again at the next step, so that pairs still touching
    // go on without an exit.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
}

void Rigidbody2D::SetSimulated(bool on) {
    if (simulated_ == on) return;
    simulated_ = on;
    if (body_) body_->SetEnabled(on);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetMass(float kg) {
    // The small floor matters because Box2D replaces a mass of zero or less by 1 kg.
    mass_ = std::max(kg, 1e-4f);
    ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (!body_) return;
    body_->SetFixedRotation(on);
    // Changing fixed rotation also makes Box2D recompute the mass from the shapes.
    ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() : angularVelocity_) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Kept in radians as Box2D wants it, so 180 degrees per second is stored as about 3.14; the
    // getter converts back.
    angularVelocity_ = degreesPerSecond * Mathf::Deg2Rad;
    if (body_) body_->SetAngularVelocity(angularVelocity_);
}

Vec2 Rigidbody2D::position() const {
    // A matching stamp means the transform was not written since the last sync, so the stored pose
    // holds. Otherwise the transform is ahead of Box2D, and its position is where the body will be
    // at the next step.
    if (body_ && transform()->changeStamp() == stamp_) return pos_;
    Vec3 p = transform()->position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    float a =
        body_ && transform()->changeStamp() == stamp_ ? angle_ : physics_detail::FrameAngle(transform()->worldMatrix());
    return a * Mathf::Rad2Deg;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Unlike a velocity, a force given while there is no body is dropped, not kept for later.
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

const std::vector<Behaviour*>& Rigidbody2D::Receivers() {
    RefreshReceivers(gameObject(), receivers_, receiverCount_, receiverWants_);
    return receivers_;
}

unsigned Rigidbody2D::ReceiverWants() {
    // Called for its refresh, which brings the mask up to date along with the list.
    Receivers();
    return receiverWants_;
}

}  // namespace engine
