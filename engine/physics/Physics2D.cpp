/*
 * Runs one Box2D world for a scene and keeps its bodies and the scene's transforms in agreement.
 * Components register themselves or are queued; each step first carries transform changes, queued
 * colliders and joints and changed shapes into Box2D, then simulates, writes the poses back and
 * last sends the contact events. A transform's change stamp tells a write from outside apart from
 * the world's own write-back. The layer matrix is shared by all worlds, and each world notices a
 * change by its version number.
 */
#include "engine/physics/Physics2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/SlotList.hpp"
#include "engine/physics/BodyFrame.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/Joint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

using physics_detail::ContinueAngle;
using physics_detail::FrameAngle;
using physics_detail::IsMirrored;

namespace {

uint32_t gLayerMask[Physics2D::kLayerCount];
// Raised at each change of the matrix; a world whose own copy differs has contacts to filter
// again.
unsigned gLayerVersion = 0;
bool gLayerInit = false;
std::vector<Physics2D*> gWorlds;

void InitLayers() {
    if (gLayerInit) return;
    gLayerInit = true;
    std::fill(std::begin(gLayerMask), std::end(gLayerMask), 0xFFFFFFFFu);
}

bool ValidLayer(int l) { return l >= 0 && l < Physics2D::kLayerCount; }

template <typename F>
void ForEachObject(Transform* t, const F& f) {
    f(t->gameObject());
    for (Transform* c : t->children()) ForEachObject(c, f);
}

}  // namespace

Physics2D::Physics2D(Scene& scene)
    : scene_(scene),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      tracker_(std::make_unique<ContactTracker>()) {
    InitLayers();
    // Bodies do not fall asleep by themselves; WriteBack puts only resting kinematic ones to sleep
    // by hand.
    world_->SetAllowSleeping(false);
    world_->SetContactListener(tracker_.get());
    world_->SetContactFilter(tracker_.get());
    // A new world has no contacts yet, so there is nothing to filter again for earlier matrix
    // changes.
    layerVersion_ = gLayerVersion;
    gWorlds.push_back(this);
    AdoptExisting();
}

Physics2D::~Physics2D() {
    gWorlds.erase(std::remove(gWorlds.begin(), gWorlds.end(), this), gWorlds.end());
    // Box2D frees its own objects with the world; the components only forget them.
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->body_ = nullptr;
        c->built_ = false;
        c->index_ = -1;
        c->world_ = nullptr;
    }
    for (Collider2D* c : pendingColliders_) {
        c->pending_ = false;
        c->world_ = nullptr;
    }
    for (Rigidbody2D* rb : bodies_) {
        // Velocities must be read while the Box2D body still lives; the component keeps them for
        // the next body it creates.
        rb->CaptureState();
        for (Joint2D* j : rb->joints_) {
            j->joint_ = nullptr;
            j->world_ = nullptr;
        }
        rb->joints_.clear();
        rb->colliders_.clear();
        rb->body_ = nullptr;
        rb->index_ = -1;
        rb->world_ = nullptr;
    }
    for (Joint2D* j : pendingJoints_) {
        j->pending_ = false;
        j->world_ = nullptr;
    }
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_.reset();
}

Physics2D* Physics2D::Current() { return gWorlds.empty() ? nullptr : gWorlds.back(); }

// Searches from the newest world back, so when a scene has several, the one made last is found.
Physics2D* Physics2D::ForScene(const Scene* scene) {
    for (auto it = gWorlds.rbegin(); it != gWorlds.rend(); ++it) {
        if (&(*it)->scene_ == scene) return *it;
    }
    return nullptr;
}

Vec2 Physics2D::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 g) { world_->SetGravity({g.x, g.y}); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    InitLayers();
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("IgnoreLayerCollision: layer out of range 0..31 (", layerA, ", ", layerB, ")");
        return;
    }
    // Both rows change, so the matrix stays symmetric: ignoring layers 3 and 5 clears bit 5 in row
    // 3 and bit 3 in row 5. With equal layers both lines touch the same bit.
    uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    if (ignore) {
        gLayerMask[layerA] &= ~bitB;
        gLayerMask[layerB] &= ~bitA;
    } else {
        gLayerMask[layerA] |= bitB;
        gLayerMask[layerB] |= bitA;
    }
    ++gLayerVersion;
}

// A layer out of range counts as not ignored, in line with the full mask GetLayerCollisionMask
// gives for it.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (GetLayerCollisionMask(layerA) & (1u << layerB)) == 0;
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    InitLayers();
    return ValidLayer(layer) ? gLayerMask[layer] : 0xFFFFFFFFu;
}

void Physics2D::ResetLayerCollisions() {
    InitLayers();
    std::fill(std::begin(gLayerMask), std::end(gLayerMask), 0xFFFFFFFFu);
    ++gLayerVersion;
}

int Physics2D::touchingPairCount() const { return tracker_->touchingPairs(); }

void Physics2D::AdoptExisting() {
    // Objects built before the world: bodies first, so that colliders find them.
    for (GameObject* root : std::vector<GameObject*>(scene_.roots())) {
        ForEachObject(root->transform(), [this](GameObject* go) {
            if (!go->activeInHierarchy()) return;
            // Bodies are created at once, while colliders and joints below are only queued, so
            // every adopted body is in place before the first of them is built. The world_ test
            // leaves alone what already belongs to a world.
            if (auto* rb = go->GetComponent<Rigidbody2D>(); rb && rb->enabled() && !rb->world_) rb->Create(this);
        });
    }
    for (GameObject* root : std::vector<GameObject*>(scene_.roots())) {
        ForEachObject(root->transform(), [this](GameObject* go) {
            if (!go->activeInHierarchy()) return;
            for (auto& comp : go->components()) {
                if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && c->enabled() && !c->world_) {
                    c->world_ = this;
                    QueueBuild(c);
                } else if (auto* j = dynamic_cast<Joint2D*>(comp.get()); j && j->enabled() && !j->world_) {
                    j->world_ = this;
                    QueueJoint(j);
                }
            }
        });
    }
}

// Made on first use: a default body definition gives a static body at the origin, to which joints
// without a connected body are tied.
b2Body* Physics2D::GroundBody() {
    if (!ground_) {
        b2BodyDef def;
        ground_ = world_->CreateBody(&def);
    }
    return ground_;
}

void Physics2D::AddBody(Rigidbody2D* rb) {
    SlotAdd(bodies_, rb, &Rigidbody2D::index_);
    if (rb->nested_) {
        nested_.push_back(rb);
        nestedDirty_ = true;
    }
}

// Takes the body out of the nested and sync lists too, as these hold plain pointers that a later
// step would follow.
void Physics2D::RemoveBody(Rigidbody2D* rb) {
    SlotRemove(bodies_, rb, &Rigidbody2D::index_);
    rb->index_ = -1;
    if (rb->nested_) nested_.erase(std::remove(nested_.begin(), nested_.end(), rb), nested_.end());
    syncList_.erase(std::remove(syncList_.begin(), syncList_.end(), rb), syncList_.end());
}

void Physics2D::AddBuilt(Collider2D* c) { SlotAdd(colliders_, c, &Collider2D::index_); }

void Physics2D::RemoveBuilt(Collider2D* c) {
    SlotRemove(colliders_, c, &Collider2D::index_);
    c->index_ = -1;
}

void Physics2D::QueueBuild(Collider2D* c) {
    // The flag keeps a collider from standing in the queue twice, however often it is queued
    // before the next step.
    if (c->pending_) return;
    c->pending_ = true;
    pendingColliders_.push_back(c);
}

void Physics2D::QueueJoint(Joint2D* j) {
    if (j->pending_) return;
    j->pending_ = true;
    pendingJoints_.push_back(j);
}

void Physics2D::Touch(Rigidbody2D* rb) {
    if (rb->queued_) return;
    rb->queued_ = true;
    syncList_.push_back(rb);
}

void Physics2D::ApplyLayerMatrix() {
    if (layerVersion_ == gLayerVersion) return;
    layerVersion_ = gLayerVersion;
    // Existing contacts are filtered again and overlapping proxies looked at anew.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
}

void Physics2D::SyncBodies() {
    for (Rigidbody2D* rb : bodies_) {
        Transform* t = rb->transform();
        // An unchanged stamp means nobody wrote the transform or its ancestors since the last sync
        // or write-back, so Box2D's pose stands and the matrix is not needed.
        if (t->changeStamp() == rb->stamp_) continue;
        const Transform::Affine& m = t->worldMatrix();
        rb->stamp_ = t->changeStamp();
        Vec2 p{m.tx, m.ty};
        // The new angle continues from the last one instead of jumping by a full turn, since
        // joints measure their angle from the bodies' angles.
        float a = ContinueAngle(rb->angle_, FrameAngle(m));
        // The stamp can change without the pose, as after a new scale; skipping SetTransform then
        // avoids needless work in the broad phase. The stamp is already stored, so the test is not
        // repeated next step.
        if (p == rb->pos_ && std::fabs(a - rb->angle_) < 1e-6f) continue;
        rb->pos_ = p;
        rb->angle_ = a;
        rb->body_->SetTransform({p.x, p.y}, a);
    }
}

void Physics2D::BuildPending() {
    // The size is read anew each round, so a collider queued while another is being built is still
    // handled in this pass.
    for (size_t i = 0; i < pendingColliders_.size(); ++i) {
        Collider2D* c = pendingColliders_[i];
        if (!c->pending_) continue;
        c->pending_ = false;
        if (c->world_ == this && !c->built_ && c->isActiveAndEnabled()) c->Build(this);
    }
    pendingColliders_.clear();
    // Joints that must wait are moved to the front in their old order and the rest is cut off. If
    // only the second of three waits, it goes to slot 0 and the list shrinks to one.
    size_t w = 0;
    for (size_t i = 0; i < pendingJoints_.size(); ++i) {
        Joint2D* j = pendingJoints_[i];
        if (!j->pending_) continue;
        // The order of the tests matters: TryBuild runs only for an active joint that still
        // belongs to this world.
        if (j->world_ != this || !j->isActiveAndEnabled() || j->TryBuild()) {
            j->pending_ = false;
            continue;
        }
        pendingJoints_[w++] = j;  // waits for its bodies
    }
    pendingJoints_.resize(w);
}

// Lets each collider update its shape first and only collects the bodies concerned, so that a body
// with several changed colliders is moved and weighed once.
void Physics2D::RefreshColliders() {
    for (size_t i = 0; i < colliders_.size();) {
        Collider2D* c = colliders_[i];
        bool bodyNeedsSync = false;
        if (!c->Refresh(bodyNeedsSync)) continue;  // rebuilt: slot i now holds another collider
        if (bodyNeedsSync) {
            c->body_->needsSync_ = true;
            Touch(c->body_);
        }
        ++i;
    }
    for (Rigidbody2D* rb : syncList_) {
        rb->queued_ = false;
        if (!rb->body_) continue;
        // The pose is the one the body already has; setting it again makes Box2D update the
        // broad-phase boxes of the changed shapes.
        if (rb->needsSync_) rb->body_->SetTransform({rb->pos_.x, rb->pos_.y}, rb->angle_);
        if (rb->massDirty_) rb->ApplyMass();
        rb->needsSync_ = false;
    }
    syncList_.clear();
}

void Physics2D::WriteBack() {
    written_.clear();
    auto write = [this](Rigidbody2D* rb) {
        b2Body* b = rb->body_;
        if (b->GetType() == b2_staticBody || !b->IsEnabled()) return;
        if (b->GetType() == b2_kinematicBody && b->IsAwake() && b->GetLinearVelocity() == b2Vec2_zero &&
            b->GetAngularVelocity() == 0.0f) {
            // A resting kinematic body (a ragdoll part on its bone) costs Box2D an island and its
            // joints a solve every step for nothing; asleep it still follows teleports and meets
            // dynamic bodies, and a velocity wakes it.
            b->SetAwake(false);
        }
        b2Vec2 p = b->GetPosition();
        float a = b->GetAngle();
        Transform* t = rb->transform();
        bool moved, turned;
        float turn;
        if (rb->nested_ && b->GetType() == b2_dynamicBody) {
            // A body above may have been written already and dragged this one along; a simulated
            // body keeps its own pose. Kinematic ones below a body follow it instead.
            const Transform::Affine& m = t->worldMatrix();
            // The body's angle grows without wrapping while the matrix gives one within a turn, so
            // whole turns are taken out. A body at 6.5 rad over a transform at 0.2 differs by 6.3,
            // which leaves a turn of about 0.017.
            turn = std::remainder(a - FrameAngle(m), 6.28318530718f);
            moved = p.x != m.tx || p.y != m.ty;
            turned = std::fabs(turn) > 1e-7f;
        } else {
            // Compared with the pose Box2D had before the step, not with the transform. A
            // kinematic body that was merely dragged by a body above therefore counts as unmoved,
            // keeps its old stamp and is taken to its new place by the next SyncBodies.
            turn = a - rb->angle_;
            moved = p.x != rb->pos_.x || p.y != rb->pos_.y;
            turned = a != rb->angle_;
        }
        rb->pos_ = {p.x, p.y};
        rb->angle_ = a;
        if (!moved && !turned) return;
        if (turned) {
            // Under a mirrored parent a local turn shows the other way round.
            Transform* parent = t->parent();
            float s = parent && IsMirrored(parent->worldMatrix()) ? -1.0f : 1.0f;
            // The turn is added to the local rotation, so the parent's own angle need not be
            // known: 0.5 rad adds about 28.65 degrees, or takes them off under a mirrored parent.
            t->SetLocalRotation(t->localRotation() + s * turn * Mathf::Rad2Deg);
        }
        if (moved) {
            if (t->parent())
                t->SetPosition({p.x, p.y, t->position().z});
            else
                t->SetLocalPosition({p.x, p.y, t->localPosition().z});
        }
        written_.push_back(rb);
    };
    // Bodies with none above them go first, then the nested ones from the top down, because
    // writing a parent moves all the transforms below it.
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->nested_) write(rb);
    }
    if (nestedDirty_) {
        std::stable_sort(nested_.begin(), nested_.end(),
                         [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->depth_ < y->depth_; });
        nestedDirty_ = false;
    }
    for (Rigidbody2D* rb : nested_) write(rb);
    // Recorded after every write, so that only later changes count as teleports.
    for (Rigidbody2D* rb : written_) {
        rb->transform()->worldMatrix();
        rb->stamp_ = rb->transform()->changeStamp();
    }
}

void Physics2D::PhysicsStep(float dt) {
    // Written as a negated comparison so that a NaN is turned away along with zero and negative
    // times.
    if (!(dt > 0.0f)) return;
    ApplyLayerMatrix();
    // Teleports come before the builds, so new shapes and joints meet bodies at their current
    // poses.
    SyncBodies();
    BuildPending();
    RefreshColliders();
    tracker_->BeginStep();
    world_->Step(dt, velocityIterations, positionIterations);
    WriteBack();
    // Handlers run last, when the transforms show the result of the step and Box2D is no longer
    // stepping.
    tracker_->Dispatch();
}

}  // namespace engine
