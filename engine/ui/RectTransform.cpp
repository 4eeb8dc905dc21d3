/*
 * Keeps a UI element's Transform in step with its anchors, pivot and size. The setters for these
 * read the anchored position first, change their field, then call Apply, which works out the
 * anchor point again and puts the Transform at the same offset from it. Size is computed up the
 * chain of parents, while the last anchor point is cached so that the old offset can still be read
 * after a parent has been resized.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace engine::ui {

RectTransform* RectTransform::Create(Scene& scene, std::string name, Transform* parent, bool active) {
    GameObject* go = scene.CreateGameObject(std::move(name), parent, active);
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->Apply(Vec2{}, false);
    return rt;
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Vec2 RectTransform::ParentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->size() : Vec2{};
}

// Climbs the parents on every call, until one has no RectTransform and counts as zero. With equal
// anchors sizeDelta is the size itself.
Vec2 RectTransform::size() const {
    Vec2 ps = ParentSize();
    return {(anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference(Vec2 ps) const {
    // The parent's rectangle starts at minus its pivot share of its size.
    Vec2 pivotP{0.5f, 0.5f};
    if (const RectTransform* p = parentRect()) pivotP = p->pivot();
    // In a parent 400 wide with its pivot at 0.5, anchors at 0.25 and 0.75 give lo = -100 and hi =
    // 100; a pivot of 0 here yields -100, a pivot of 1 yields 100.
    Vec2 lo{-pivotP.x * ps.x + anchorMin_.x * ps.x, -pivotP.y * ps.y + anchorMin_.y * ps.y};
    Vec2 hi{-pivotP.x * ps.x + anchorMax_.x * ps.x, -pivotP.y * ps.y + anchorMax_.y * ps.y};
    return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3& lp = transform()->localPosition();
    // A resized parent does not refresh the cached anchor point, because ChildrenFollow needs the
    // offset from the old one. Under a new parent it is computed afresh, so the local position
    // stays and the offset changes.
    if (!placed_ || appliedParent_ != transform()->parent()) {
        appliedReference_ = AnchorReference(ParentSize());
        appliedParent_ = transform()->parent();
        placed_ = true;
    }
    return {lp.x - appliedReference_.x, lp.y - appliedReference_.y};
}

void RectTransform::Apply(Vec2 keepAnchored, bool sizeChanged) {
    appliedReference_ = AnchorReference(ParentSize());
    appliedParent_ = transform()->parent();
    placed_ = true;
    const Vec3& lp = transform()->localPosition();
    Vec3 next{appliedReference_.x + keepAnchored.x, appliedReference_.y + keepAnchored.y, lp.z};
    if (!(next == lp)) transform()->SetLocalPosition(next);
    if (sizeChanged) {
        // Children are placed for the new size before this object's layout group runs, so the
        // group's result is not overwritten.
        ChildrenFollow();
        TellLayoutGroups(false);
    }
}

void RectTransform::ChildrenFollow() {
    for (Transform* c : transform()->children()) {
        // The offset is read against the old anchor point before Apply replaces it. If the parent
        // grows from 200 to 300 wide with its pivot at 0.5, a child anchored at 1 with x = 90 has
        // offset -10; its anchor point moves from 100 to 150 and it lands at 140.
        if (RectTransform* rt = c->gameObject()->GetComponent<RectTransform>()) rt->Apply(rt->anchoredPosition(), true);
    }
}

void RectTransform::TellLayoutGroups(bool parentToo) {
    if (auto* g = gameObject()->GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) g->Relayout();
    if (!parentToo) return;
    if (Transform* p = transform()->parent()) {
        if (auto* g = p->gameObject()->GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) g->Relayout();
    }
}

void RectTransform::SetAnchorMin(Vec2 a) { SetAnchors(a, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 a) { SetAnchors(anchorMin_, a); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Both values are read before the fields change: Apply keeps the old anchored position, and
    // the old size decides whether the children must follow.
    Vec2 ap = anchoredPosition();
    Vec2 before = size();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply(ap, !(size() == before));
}

void RectTransform::SetPivot(Vec2 p) {
    Vec2 ap = anchoredPosition();
    pivot_ = p;
    Apply(ap, false);
    // Children hang from this rectangle's pivot.
    ChildrenFollow();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    anchoredPosition();
    Apply(p, false);
}

void RectTransform::SetSizeDelta(Vec2 d) {
    Vec2 ap = anchoredPosition();
    Vec2 before = size();
    sizeDelta_ = d;
    Apply(ap, !(size() == before));
}

void RectTransform::SetSize(Vec2 s) {
    Vec2 ps = ParentSize();
    // Inverse of size(): in a parent 400 wide with anchors 0 and 1, asking for 300 stores a delta
    // of -100.
    SetSizeDelta({s.x - (anchorMax_.x - anchorMin_.x) * ps.x, s.y - (anchorMax_.y - anchorMin_.y) * ps.y});
}

void RectTransform::SetLocalRotation(float degrees) { transform()->SetLocalRotation(degrees); }

void RectTransform::SetLocalScale(Vec2 s) { transform()->SetLocalScale({s.x, s.y, transform()->localScale().z}); }

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Rect r = rect();
    const Transform::Affine& m = transform()->worldMatrix();
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
}

Vec2 RectTransform::worldCenter() const { return transform()->TransformPoint(rect().center()); }

bool RectTransform::ScreenPointToLocal(Vec2 pixel, Vec2& local) const {
    const Canvas* c = canvas();
    if (!c) return false;
    Vec2 world;
    if (!c->ScreenToCanvasWorld(pixel, world)) return false;
    local = transform()->InverseTransformPoint(world);
    return true;
}

void RectTransform::ForceLayout() { Apply(anchoredPosition(), true); }

void RectTransform::OnEnable() { TellLayoutGroups(true); }

void RectTransform::OnDisable() {
    if (Transform* p = transform()->parent()) {
        if (auto* g = p->gameObject()->GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) g->Relayout();
    }
}

}  // namespace engine::ui
