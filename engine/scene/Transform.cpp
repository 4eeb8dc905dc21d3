/*
 * Keeps each node's local pose and derives the world pose on demand. Setters store local values
 * and flag the subtree as dirty; world getters go through UpdateWorld, which brings the ancestors
 * up to date first and then caches the result. World setters convert to local values through the
 * parent. One global counter stamps changes, so comparing a node's stamp with an earlier one shows
 * whether it or an ancestor has changed.
 */
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Mathf.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

namespace {
unsigned long long gStamp = 0;
}

Transform::Affine Transform::Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Transform::Affine Transform::Affine::Inverse() const {
    float det = a * d - b * c;
    // A zero x or y scale makes the matrix singular. The all-zero result then maps every point to
    // the origin instead of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float id = 1.0f / det;
    Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
    // The translation has to be undone after the linear part. With scale 2 and tx 6, r.a is 0.5
    // and r.tx is -3, so world 10 maps to 2, and 2 * 2 + 6 is 10 again.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

void Transform::MarkDirty() {
    // Stamped even when the node is already dirty, since MarkSubtreeDirty returns early in that
    // case.
    ownStamp_ = ++gStamp;
    MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
    // Below a dirty node everything is dirty already, and the stamps read there still rise: a
    // dirty node takes the newest stamp up its chain when it is next read.
    if (dirty_) return;
    dirty_ = true;
    for (Transform* c : children_) c->MarkSubtreeDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    // Asking for the parent's stamp also updates the parent, recursively up to the root, which is
    // why its cached fields can be read directly further down.
    changeStamp_ = parent_ ? std::max(ownStamp_, parent_->changeStamp()) : ownStamp_;
    // Most updates come from a moved ancestor; the node's own turn is then the same as last time.
    if (std::bit_cast<uint32_t>(localRotation_) != std::bit_cast<uint32_t>(cosSinOf_)) {
        float rad = localRotation_ * Mathf::Deg2Rad;
        cos_ = std::cos(rad);
        sin_ = std::sin(rad);
        cosSinOf_ = localRotation_;
    }
    const float cs = cos_, sn = sin_;
    // Scale applies first, then rotation, so each column is a rotated axis times its scale: 90
    // degrees with scale (2, 1) gives columns of about (0, 2) and (-1, 0).
    Affine local{cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y,
                 cs * localScale_.y, localPosition_.x,   localPosition_.y};
    if (parent_) {
        const Affine& pm = parent_->worldMatrix();
        world_ = pm * local;
        // A plain sum that may leave [0, 360); rotation() wraps it on reading, so 300 + 100 is
        // kept as 400 and read as 40.
        worldRotation_ = parent_->worldRotation_ + localRotation_;
        worldZ_ = parent_->worldZ_ + localPosition_.z;
        const Vec3& ps = parent_->lossyScale_;
        lossyScale_ = {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldZ_ = localPosition_.z;
        lossyScale_ = localScale_;
    }
    dirty_ = false;
}

const Transform::Affine& Transform::worldMatrix() const {
    UpdateWorld();
    return world_;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

Vec3 Transform::position() const {
    UpdateWorld();
    return {world_.tx, world_.ty, worldZ_};
}

void Transform::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    Vec2 local = parent_->worldMatrix().Inverse().Apply({p.x, p.y});
    parent_->UpdateWorld();
    // Depth is outside the matrix and simply adds up the chain: world z 5 under a parent at 3 is
    // stored as 2.
    SetLocalPosition({local.x, local.y, p.z - parent_->worldZ_});
}

float Transform::rotation() const {
    UpdateWorld();
    return Mathf::NormalizeAngle(worldRotation_);
}

void Transform::SetRotation(float degrees) {
    float parentRot = 0.0f;
    if (parent_) {
        parent_->UpdateWorld();
        parentRot = parent_->worldRotation_;
    }
    // Stored unwrapped: 10 under a parent at 350 becomes -340, which reads back as 10.
    SetLocalRotation(degrees - parentRot);
}

Vec3 Transform::lossyScale() const {
    UpdateWorld();
    return lossyScale_;
}

Vec2 Transform::right() const {
    float r = rotation() * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

Vec2 Transform::up() const {
    float r = rotation() * Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r)};
}

Vec2 Transform::TransformPoint(Vec2 local) const { return worldMatrix().Apply(local); }
Vec2 Transform::InverseTransformPoint(Vec2 world) const { return worldMatrix().Inverse().Apply(world); }
Vec2 Transform::TransformVector(Vec2 local) const { return worldMatrix().ApplyVector(local); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    Vec3 pos;
    float rot = 0.0f;
    Vec3 scale;
    // Read while the old parent is still linked, because the world pose is derived from it.
    if (worldPositionStays) {
        pos = position();
        rot = rotation();
        scale = lossyScale();
    }
    // Taken before the move, since the new chain may give another answer. OnParentChanged receives
    // it last, when links and pose are settled.
    bool wasActive = owner_->activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    } else {
        owner_->scene()->RemoveRoot(owner_);
    }
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        owner_->scene()->AddRoot(owner_);
    MarkDirty();
    if (worldPositionStays) {
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        // World scale 6 under a parent scale of 2 becomes 3. Under a parent scale of 0 no local
        // value could restore it, so the world value is kept as the local one.
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
        MarkDirty();
        SetRotation(rot);
        SetPosition(pos);
    }
    owner_->OnParentChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        // For "Arm/Hand" the first pass takes "Arm" and leaves "Hand"; the second finds no slash
        // and takes the rest. Only the first match on a level is followed, without backtracking,
        // and an empty path returns this node.
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->owner_->name() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at the node itself, so a node counts as its own child.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

}  // namespace engine
