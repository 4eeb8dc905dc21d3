/*
 * Turns a RigDescription into live objects in two passes. BuildNode and FillNode first walk the
 * node tree, making each object with its components and collecting its joints; ConnectJoints then
 * makes the joints, once the bodies they name exist. Build makes a new root and returns it
 * inactive, while BuildInto fills an object the caller already has. At, Part and PartOfList find
 * objects in the finished tree by the description's paths.
 */
#include "engine/anim/RigBuilder.hpp"

#include <vector>

#include "engine/anim/AnimationLibrary.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/DistanceJoint2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

namespace {

// A joint waiting for the whole tree. The joint pointer leads into the description being built
// from, which must stay alive and unmoved until ConnectJoints has run.
struct PendingJoint {
    GameObject* object;
    const RigJoint* joint;
};

void AddColliders(GameObject& go, const RigNode& node) {
    for (const RigCollider& c : node.colliders) {
        Collider2D* col = nullptr;
        switch (c.kind) {
            case RigCollider::Kind::Box: {
                auto* b = go.AddComponent<BoxCollider2D>();
                b->SetSize(c.size);
                col = b;
                break;
            }
            case RigCollider::Kind::Circle: {
                auto* ci = go.AddComponent<CircleCollider2D>();
                ci->SetRadius(c.radius);
                col = ci;
                break;
            }
            case RigCollider::Kind::Edge: {
                auto* e = go.AddComponent<EdgeCollider2D>();
                e->SetPoints(c.points);
                col = e;
                break;
            }
        }
        col->SetOffset(c.offset);
        col->SetIsTrigger(c.trigger);
        col->SetContactOrder(c.contactOrder);
        col->SetEnabled(c.enabled);
    }
}

GameObject* BuildNode(const RigNode& node, const AnimationLibrary& library, Scene& scene, Transform* parent,
                      std::vector<PendingJoint>& joints);

// Gives go the node's own make-up and builds its children below it.
void FillNode(GameObject* go, const RigNode& node, const AnimationLibrary& library, Scene& scene, Transform* parent,
              std::vector<PendingJoint>& joints) {
    if (!node.tag.empty()) go->SetTag(node.tag);
    // A parent gets its layer before its children are built, so -1 hands a layer down the tree:
    // root 8, child -1 and grandchild -1 give 8 for all three. With no parent either, the object
    // keeps the layer it was created with.
    if (node.layer >= 0)
        go->SetLayer(node.layer);
    else if (parent)
        go->SetLayer(parent->gameObject()->layer());
    Transform* tf = go->transform();
    tf->SetLocalPosition(node.position);
    tf->SetLocalRotation(node.rotation);
    tf->SetLocalScale({node.scale.x, node.scale.y, 1.0f});
    // sprite, trail and body are lists of at most one entry, so an empty list adds no component.
    for (const RigSprite& s : node.sprite) {
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = s.sprite.empty() ? nullptr : SpriteLibrary::Get(s.sprite);
        if (!s.sortingLayer.empty()) sr->SetSortingLayerName(s.sortingLayer);
        sr->sortingOrder = s.order;
        sr->color = s.color;
    }
    for (const RigTrail& t : node.trail) {
        auto* tr = go->AddComponent<TrailRenderer>();
        tr->time = t.time;
        tr->startWidth = t.startWidth;
        tr->endWidth = t.endWidth;
        tr->widthMultiplier = t.widthMultiplier;
        tr->startColor = t.startColor;
        tr->endColor = t.endColor;
        if (!t.sortingLayer.empty()) tr->SetSortingLayerName(t.sortingLayer);
        tr->sortingOrder = t.order;
    }
    for (const RigBody& b : node.body) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(b.type == RigBody::Type::Dynamic     ? RigidbodyType2D::Dynamic
                        : b.type == RigBody::Type::Kinematic ? RigidbodyType2D::Kinematic
                                                             : RigidbodyType2D::Static);
        rb->SetGravityScale(b.gravityScale);
        rb->SetMass(b.mass);
        rb->SetFreezeRotation(b.freezeRotation);
    }
    AddColliders(*go, node);
    // Only noted here: the connected node may be a later sibling that has no object yet.
    for (const RigJoint& j : node.joints) joints.push_back({go, &j});
    tf->ReserveChildren(node.children.size());
    for (const RigNode& c : node.children) BuildNode(c, library, scene, tf, joints);
    if (!node.animator.empty()) {
        auto* at = go->AddComponent<Animator>();
        const AnimatorController* ctrl = library.FindController(node.animator);
        // A missing controller does not stop the build: the animator stays on the object and is
        // given a null controller.
        if (!ctrl) Log::Error("rig node '", node.name, "' names no controller '", node.animator, "'");
        at->SetController(ctrl);
    }
}

GameObject* BuildNode(const RigNode& node, const AnimationLibrary& library, Scene& scene, Transform* parent,
                      std::vector<PendingJoint>& joints) {
    // Built inactive so that every component is in place before the first Awake.
    GameObject* go = scene.CreateGameObject(node.name, parent, false);
    FillNode(go, node, library, scene, parent, joints);
    // By now the children are built, each with its own flag set, so the subtree is complete before
    // this node switches on.
    if (node.active) go->SetActive(true);
    return go;
}

void ConnectJoints(const RigDescription& rig, GameObject& root, const std::vector<PendingJoint>& joints);

}  // namespace

GameObject* RigBuilder::Build(const RigDescription& rig, const AnimationLibrary& library, Scene& scene,
                              Transform* parent) {
    std::vector<PendingJoint> joints;
    // The description is const, so a copy carries the cleared flag. The pending joints point into
    // this copy, which therefore has to live until ConnectJoints returns.
    RigNode inactiveRoot = rig.root;
    inactiveRoot.active = false;
    GameObject* root = BuildNode(inactiveRoot, library, scene, parent, joints);
    ConnectJoints(rig, *root, joints);
    return root;
}

void RigBuilder::BuildInto(const RigDescription& rig, const AnimationLibrary& library, GameObject& root) {
    std::vector<PendingJoint> joints;
    Transform* parent = root.transform()->parent();
    // Skipping BuildNode for the root is what leaves its name and active flag alone; the children
    // go through it as usual. The parent only supplies a layer when the root node has none.
    FillNode(&root, rig.root, library, *root.scene(), parent, joints);
    ConnectJoints(rig, root, joints);
}

namespace {

void ConnectJoints(const RigDescription& rig, GameObject& root, const std::vector<PendingJoint>& joints) {
    for (const PendingJoint& p : joints) {
        // The path starts at the rig's root, whichever node carries the joint; an empty one means
        // the root itself.
        GameObject* other = RigBuilder::At(root, p.joint->connected);
        Rigidbody2D* otherBody = other ? other->GetComponent<Rigidbody2D>() : nullptr;
        // A missing object and an object without a body end the same way: an error is logged, this
        // joint is left out and the rest go on.
        if (!otherBody) {
            Log::Error("rig '", rig.name, "': joint on '", p.object->name(), "' connects to no body '",
                       p.joint->connected, "'");
            continue;
        }
        Joint2D* joint = nullptr;
        if (p.joint->kind == RigJoint::Kind::Hinge) {
            auto* h = p.object->AddComponent<HingeJoint2D>();
            joint = h;
            h->SetConnectedBody(otherBody);
            h->SetAnchor(p.joint->anchor);
            if (p.joint->useLimits) {
                h->SetLimits(p.joint->lower, p.joint->upper);
                h->SetUseLimits(true);
            }
        } else {
            auto* d = p.object->AddComponent<DistanceJoint2D>();
            joint = d;
            d->SetConnectedBody(otherBody);
            d->SetAnchor(p.joint->anchor);
            // A distance of 2 is fixed as 2; with 0 or less the automatic setting is not touched
            // and no distance is given.
            if (p.joint->distance > 0.0f) {
                d->SetAutoConfigureDistance(false);
                d->SetDistance(p.joint->distance);
            }
            d->SetMaxDistanceOnly(p.joint->maxDistanceOnly);
        }
        // Tested by flag, not by value, since {0, 0} is a valid connected anchor.
        if (p.joint->hasConnectedAnchor) {
            joint->SetAutoConfigureConnectedAnchor(false);
            joint->SetConnectedAnchor(p.joint->connectedAnchor);
        }
    }
}

}  // namespace

GameObject* RigBuilder::At(const GameObject& root, const std::string& path) {
    if (path.empty()) return const_cast<GameObject*>(&root);
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

GameObject* RigBuilder::Part(const RigDescription& rig, const GameObject& root, const std::string& role) {
    const std::string* p = rig.Part(role);
    // Null covers both a role the rig does not list and a path with no object in this tree.
    return p ? At(root, *p) : nullptr;
}

GameObject* RigBuilder::PartOfList(const RigDescription& rig, const GameObject& root, const std::string& list,
                                   size_t i) {
    const std::vector<std::string>& l = rig.PartList(list);
    // An unknown list comes back empty, so any i is past its end.
    return i < l.size() ? At(root, l[i]) : nullptr;
}

}  // namespace engine
