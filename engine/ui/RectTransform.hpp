#pragma once
#include <string>

#include "engine/core/Rect.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {
class Scene;
}

namespace engine::ui {

class Canvas;

/// The rectangle of a UI element inside its parent's rectangle, in canvas units (reference
/// pixels on a screen canvas). It drives its object's Transform: the local position follows the
/// anchors, pivot and anchored position at once whenever any of them, or the parent's size,
/// changes, so world positions read right after a change are already right. The Transform keeps
/// rotation (degrees about z) and scale; moving the Transform directly moves the anchored
/// position with it.
class RectTransform final : public Behaviour {
public:
    /// A new active-or-not object with a RectTransform under parent (or at the root).
    static RectTransform* Create(Scene& scene, std::string name, Transform* parent = nullptr, bool active = true);

    /// Fractions of the parent's rectangle, (0, 0) bottom-left to (1, 1) top-right.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 a);
    void SetAnchorMax(Vec2 a);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Fraction of this rectangle that sits at the anchored position; (0.5, 0.5) the centre.
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 p);
    /// Canvas units from the anchor point (the anchors blended by the pivot) to the pivot.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    /// Size minus the span of the anchors, in canvas units.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 d);
    /// Size in canvas units; SetSize keeps the anchors and sets sizeDelta to match.
    Vec2 size() const;
    void SetSize(Vec2 s);
    /// Z rotation in degrees and scale, kept by the Transform.
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 s);

    /// The rectangle in local space, the pivot at the origin.
    Rect rect() const;
    /// Corners in the canvas's world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 out[4]) const;
    /// World position of the rectangle's centre.
    Vec2 worldCenter() const;
    /// The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;
    /// The nearest Canvas at or above this object, or null.
    Canvas* canvas() const;

    /// A screen pixel (origin bottom-left) as a point of this rectangle's local space, through
    /// its canvas (and the main camera for a world-space canvas). False when there is no canvas.
    bool ScreenPointToLocal(Vec2 pixel, Vec2& local) const;

    /// Re-applies the layout of this element and the elements below it.
    void ForceLayout();

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 ParentSize() const;
    Vec2 AnchorReference(Vec2 parentSize) const;
    // Places the Transform for the current values; recurses into children when the size moved.
    void Apply(Vec2 keepAnchored, bool sizeChanged);
    void ChildrenFollow();
    void TellLayoutGroups(bool parentToo);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    // The anchor point the Transform was last placed from, and under which parent.
    mutable Vec2 appliedReference_{};
    mutable const Transform* appliedParent_ = nullptr;
    mutable bool placed_ = false;
};

}  // namespace engine::ui
