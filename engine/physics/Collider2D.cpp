/*
 * Ties a collider to its Box2D fixtures through their whole life. OnEnable queues it with the
 * scene's Physics2D, Build finds the body and creates fixtures, Refresh follows later changes of
 * transform or shape, and Detach removes the fixtures again. The fixtures sit on the body of the
 * nearest Rigidbody2D up the hierarchy, or on ownBody_ when there is none. Geometry is kept in the
 * body's frame, so a collider moving along with its body needs no change.
 */
#include "engine/physics/Collider2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BodyFrame.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

using physics_detail::FrameAngle;
using physics_detail::InverseFrame;

namespace {

// Box2D cannot take degenerate shapes; anything smaller is held at this size.
constexpr float kMinExtent = 0.001f;
constexpr float kTolerance = 1e-5f;

bool Near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) <= kTolerance && std::fabs(a.y - b.y) <= kTolerance; }
bool Near(float a, float b) { return std::fabs(a - b) <= kTolerance; }

// Decides whether Refresh may leave the fixtures alone. Angles are compared modulo a full turn, so
// 3.14159 and -3.14159 count as the same box.
bool SameGeometry(const Collider2D::Geometry& x, const Collider2D::Geometry& y) {
    using Kind = Collider2D::Geometry::Kind;
    if (x.kind != y.kind) return false;
    switch (x.kind) {
        case Kind::Box:
            return Near(x.center, y.center) && Near(x.halfSize, y.halfSize) &&
                   std::fabs(std::remainder(x.angle - y.angle, 6.28318530718f)) <= kTolerance;
        case Kind::Circle: return Near(x.center, y.center) && Near(x.radius, y.radius);
        default:
            if (x.points.size() != y.points.size()) return false;
            for (size_t i = 0; i < x.points.size(); ++i) {
                if (!Near(x.points[i], y.points[i])) return false;
            }
            return true;
    }
}

b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }

void SetPolygon(b2PolygonShape& s, const Collider2D::Geometry& g) {
    if (g.kind == Collider2D::Geometry::Kind::Polygon) {
        b2Vec2 pts[4];
        // A Polygon must carry at least four points here, as BoxCollider2D gives it.
        for (int i = 0; i < 4; ++i) pts[i] = B2(g.points[static_cast<size_t>(i)]);
        s.Set(pts, 4);
    } else {
        s.SetAsBox(std::max(g.halfSize.x, kMinExtent), std::max(g.halfSize.y, kMinExtent), B2(g.center), g.angle);
    }
}

void SetEdge(b2EdgeShape& s, Vec2 a, Vec2 b) {
    // An edge of no length has no direction, so its second end is moved 0.001 along x.
    if (Near(a, b)) b.x += kMinExtent;
    s.SetTwoSided(B2(a), B2(b));
}

}  // namespace

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider ? collider->transform() : nullptr; }

Collider2D::~Collider2D() {
    // A disabled collider may still be named by exits waiting for the next dispatch.
    Physics2D* w = world_ ? world_ : Physics2D::ForScene(gameObject()->scene());
    if (!w) return;
    if (world_) {
        auto& pending = w->pendingColliders_;
        pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
        Detach(false);
    }
    // Forget comes after Detach, which still works with the tracker while it destroys the
    // fixtures.
    w->tracker_->Forget(this);
}

// Only queues the collider; it has no fixtures until Build runs.
void Collider2D::OnEnable() {
    if (!world_) world_ = Physics2D::ForScene(gameObject()->scene());
    if (world_) world_->QueueBuild(this);
}

void Collider2D::OnDisable() {
    if (!world_) return;
    Detach(false);
    if (pending_) {
        auto& pending = world_->pendingColliders_;
        pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
        pending_ = false;
    }
    // Cleared last, since both Detach and the pending list are reached through world_.
    world_ = nullptr;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // The sensor flag and density are set only in CreateFixtures, so a built collider needs new
    // fixtures. An unbuilt one picks up the value when it is built.
    Rebuild();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    MarkShapeDirty();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    if (material_ == material) return;
    material_ = material;
    Rebuild();
}

void Collider2D::Rebuild() {
    if (world_ && built_) Detach(true);
}

void Collider2D::Build(Physics2D* world) {
    Rigidbody2D* rb = nullptr;
    // The walk starts at the collider's own object and stops at the first Rigidbody2D that has a
    // body in this world; others are passed over.
    for (Transform* t = transform(); t && !rb; t = t->parent()) {
        auto* r = t->gameObject()->GetComponent<Rigidbody2D>();
        if (r && r->body_ && r->world_ == world) rb = r;
    }
    Transform* t = transform();
    const Transform::Affine& m = t->worldMatrix();
    stamp_ = t->changeStamp();
    Transform::Affine toBody;
    b2Body* body;
    if (rb) {
        body = rb->body_;
        // Uses the body's stored pose, not its transform. The inverse frame takes out only
        // position and rotation, so scale, mirroring and shear stay in toBody for MakeGeometry.
        toBody = InverseFrame(rb->pos_, rb->angle_) * m;
    } else {
        // A default b2BodyDef makes a static body. For an object at (3, 4) with scale 2, toBody
        // ends up with no translation and a plain scale of 2.
        b2BodyDef def;
        def.position.Set(m.tx, m.ty);
        def.angle = FrameAngle(m);
        ownBody_ = world->world_->CreateBody(&def);
        body = ownBody_;
        toBody = InverseFrame({m.tx, m.ty}, def.angle) * m;
    }
    MakeGeometry(toBody, geom_);
    // A rebuild takes a new serial too, so a collider's number changes whenever its fixtures are
    // made anew.
    serial_ = ++world->nextSerial_;
    // Layer and parent are remembered so that Refresh can tell when either has changed.
    layer_ = gameObject()->layer();
    parent_ = t->parent();
    shapeDirty_ = false;
    body_ = rb;
    CreateFixtures(body);
    built_ = true;
    world->AddBuilt(this);
    if (rb) {
        rb->colliders_.push_back(this);
        // Box2D recomputes mass whenever a solid shape is added.
        if (!isTrigger_) {
            rb->massDirty_ = true;
            world->Touch(rb);
        }
    }
}

void Collider2D::CreateFixtures(b2Body* body) {
    b2FixtureDef def;
    def.isSensor = isTrigger_;
    // Triggers weigh nothing, so toggling them never moves a body's centre of mass.
    def.density = isTrigger_ ? 0.0f : 1.0f;
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    // Leads from a Box2D fixture back to its collider, so the fixture must not outlive this
    // object.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    using Kind = Geometry::Kind;
    if (geom_.kind == Kind::Circle) {
        b2CircleShape s;
        s.m_p = B2(geom_.center);
        s.m_radius = std::max(geom_.radius, kMinExtent);
        def.shape = &s;
        // CreateFixture copies the shape, so a local one is enough.
        fixtures_.push_back(body->CreateFixture(&def));
    } else if (geom_.kind == Kind::Edges) {
        // Four points make three edges; none or one makes no fixture. Writing i + 1 avoids the
        // unsigned wrap of size() - 1 on an empty list.
        for (size_t i = 0; i + 1 < geom_.points.size(); ++i) {
            b2EdgeShape s;
            SetEdge(s, geom_.points[i], geom_.points[i + 1]);
            def.shape = &s;
            fixtures_.push_back(body->CreateFixture(&def));
        }
    } else {
        b2PolygonShape s;
        SetPolygon(s, geom_);
        def.shape = &s;
        fixtures_.push_back(body->CreateFixture(&def));
    }
}

// Removes the fixtures and, with requeue, asks for a new build. A collider not yet built has
// nothing to remove and is at most queued.
void Collider2D::Detach(bool requeue) {
    if (!built_) {
        if (requeue && world_) world_->QueueBuild(this);
        return;
    }
    Physics2D* w = world_;
    // Box2D reports the end of touching contacts from inside the destroy calls, so the tracker is
    // told when they start and finish.
    w->tracker_->BeginDestroy();
    if (ownBody_) {
        // Destroying the body destroys its fixtures with it; on a shared body they must go one by
        // one.
        w->world_->DestroyBody(ownBody_);
        ownBody_ = nullptr;
    } else {
        for (b2Fixture* f : fixtures_) body_->body_->DestroyFixture(f);
    }
    w->tracker_->EndDestroy();
    fixtures_.clear();
    built_ = false;
    w->RemoveBuilt(this);
    if (body_) {
        auto& list = body_->colliders_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        body_->ApplyMass();  // Box2D resets it on every removal
        body_ = nullptr;
    }
    if (requeue) w->QueueBuild(this);
}

// Brings a built collider up to date. Returns true when its fixtures were kept and false when it
// was rebuilt; bodyNeedsSync is set when a shape on a shared body was edited in place.
bool Collider2D::Refresh(bool& bodyNeedsSync) {
    Transform* t = transform();
    if (gameObject()->layer() != layer_ || t->parent() != parent_) {
        Detach(false);
        Build(world_);
        return false;
    }
    // The cheap way out for a collider whose transform and shape have not changed.
    if (!shapeDirty_ && t->changeStamp() == stamp_) return true;
    // The direct parent can stay the same while an ancestor moves out from under the body, so the
    // body is checked as well.
    if (body_ && !t->IsChildOf(body_->transform())) {
        Detach(false);
        Build(world_);
        return false;
    }
    shapeDirty_ = false;
    const Transform::Affine& m = t->worldMatrix();
    stamp_ = t->changeStamp();
    Transform::Affine toBody;
    if (ownBody_) {
        float a = FrameAngle(m);
        b2Vec2 p = ownBody_->GetPosition();
        // SetTransform also updates the broad phase, so it is skipped when the pose is exactly the
        // same.
        if (p.x != m.tx || p.y != m.ty || ownBody_->GetAngle() != a) ownBody_->SetTransform({m.tx, m.ty}, a);
        toBody = InverseFrame({m.tx, m.ty}, a) * m;
    } else {
        toBody = InverseFrame(body_->pos_, body_->angle_) * m;
    }
    MakeGeometry(toBody, scratch_);
    // A child carried along by its body changes stamp but not body-frame geometry, and ends here.
    if (SameGeometry(scratch_, geom_)) return true;
    if (!ApplyInPlace(scratch_)) {
        Detach(false);
        Build(world_);
        return false;
    }
    // Swapping keeps both point buffers allocated for later refreshes.
    std::swap(geom_, scratch_);
    if (ownBody_) {
        // Editing a shape does not move its broad-phase box. Setting the same pose again makes
        // Box2D recompute it; for a shared body that is left to the caller through bodyNeedsSync.
        ownBody_->SetTransform(ownBody_->GetPosition(), ownBody_->GetAngle());
    } else {
        bodyNeedsSync = true;
        if (!isTrigger_) body_->massDirty_ = true;
    }
    return true;
}

// Writes new geometry into the existing fixtures, which avoids destroying them. Returns false,
// before changing anything, when the shape type or the number of edges does not fit.
bool Collider2D::ApplyInPlace(const Geometry& g) {
    using Kind = Geometry::Kind;
    if (fixtures_.empty()) return false;
    b2Shape* shape = fixtures_.front()->GetShape();
    switch (g.kind) {
        case Kind::Box:
        case Kind::Polygon:
            // Box and Polygon both use b2PolygonShape, so a box that becomes sheared keeps its
            // fixture.
            if (shape->GetType() != b2Shape::e_polygon) return false;
            SetPolygon(*static_cast<b2PolygonShape*>(shape), g);
            return true;
        case Kind::Circle: {
            if (shape->GetType() != b2Shape::e_circle) return false;
            auto* c = static_cast<b2CircleShape*>(shape);
            c->m_p = B2(g.center);
            c->m_radius = std::max(g.radius, kMinExtent);
            return true;
        }
        case Kind::Edges:
            if (g.points.size() < 2 || fixtures_.size() != g.points.size() - 1) return false;
            for (size_t i = 0; i < fixtures_.size(); ++i) {
                SetEdge(*static_cast<b2EdgeShape*>(fixtures_[i]->GetShape()), g.points[i], g.points[i + 1]);
            }
            return true;
    }
    return false;
}

const std::vector<Behaviour*>& Collider2D::Receivers() {
    RefreshReceivers(gameObject(), receivers_, receiverCount_, receiverWants_);
    return receivers_;
}

unsigned Collider2D::ReceiverWants() {
    // Refreshes first, because receiverWants_ is filled in together with the receiver list.
    Receivers();
    return receiverWants_;
}

}  // namespace engine
