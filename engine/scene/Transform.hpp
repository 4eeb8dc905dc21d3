#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.hpp"

namespace engine {

class GameObject;

/// A 2D affine pose: position (z orders ties), rotation about z in degrees counter-clockwise,
/// and scale. A negative x scale mirrors everything below it. World values are cached behind a
/// dirty flag.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    const Vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    /// Degrees.
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    /// World position in world units.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    /// World rotation in degrees, [0, 360); the sum of the local rotations up the chain.
    float rotation() const;
    void SetRotation(float degrees);
    /// Product of the local scales up the chain.
    Vec3 lossyScale() const;

    /// Unit vectors of the world rotation (scale ignored).
    Vec2 right() const;
    Vec2 up() const;

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    /// A direction through rotation and scale, without translation.
    Vec2 TransformVector(Vec2 local) const;

    Transform* parent() const { return parent_; }
    /// worldPositionStays keeps the world pose by recomputing the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_[static_cast<size_t>(i)]; }
    const std::vector<Transform*>& children() const { return children_; }
    /// Room for n more children, for a builder that knows how many come.
    void ReserveChildren(std::size_t n) { children_.reserve(children_.size() + n); }
    int GetSiblingIndex() const;
    /// Child by slash-separated path of names ("Arm/Hand"); inactive children are found too.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    /// Raised whenever this pose or an ancestor's changes; lets physics notice teleports.
    unsigned long long changeStamp() const {
        UpdateWorld();
        return changeStamp_;
    }

    /// The world matrix: columns (a, b), (c, d) and translation (tx, ty).
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
        Affine operator*(const Affine& o) const;
        Affine Inverse() const;
    };
    const Affine& worldMatrix() const;

private:
    void MarkDirty();
    void MarkSubtreeDirty();
    void UpdateWorld() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    unsigned long long ownStamp_ = 0;  // the last change of this node's own values or parent

    // A dirty node's subtree is all dirty: only UpdateWorld cleans, and it cleans the ancestors
    // first.
    mutable bool dirty_ = true;
    mutable unsigned long long changeStamp_ = 0;  // the latest ownStamp_ up the chain
    mutable Affine world_{};
    mutable float worldRotation_ = 0.0f;
    mutable float worldZ_ = 0.0f;
    mutable Vec3 lossyScale_{1.0f, 1.0f, 1.0f};
    mutable float cosSinOf_ = 0.0f;  // the local rotation cos_ and sin_ belong to
    mutable float cos_ = 1.0f;
    mutable float sin_ = 0.0f;
};

}  // namespace engine
