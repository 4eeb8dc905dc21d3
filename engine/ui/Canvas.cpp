/*
 * Gathers the graphics below a canvas into one back-to-front list that serves both drawing and
 * pointer picking. Walk goes through the active tree depth first and narrows the clip box at each
 * enabled mask; Submit draws the entries in order, while RaycastTop tests them from the end.
 * Enabled canvases sit in a shared registry, from which the order among roots is worked out. A
 * root screen canvas is fitted again when Input's size differs from the last fitted one.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> list;
    return list;
}

// Sibling indices from the root down; roots are numbered by their place in the scene.
void PathOf(const Transform* t, std::vector<int>& out) {
    out.clear();
    // Collected from the node upwards and reversed at the end: the second child of the first child
    // of root 3 yields {3, 0, 1}.
    for (; t->parent(); t = t->parent()) out.push_back(t->GetSiblingIndex());
    const auto& roots = t->gameObject()->scene()->roots();
    out.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), t->gameObject()) - roots.begin()));
    std::reverse(out.begin(), out.end());
}

bool HierarchyBefore(const Transform* a, const Transform* b) {
    std::vector<int> pa, pb;
    PathOf(a, pa);
    PathOf(b, pb);
    // A path that is a prefix of another sorts first, so a parent comes before its descendants.
    // Equal paths give false, as std::sort requires of its comparator.
    return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Boxes that don't overlap give zero size, not a negative one: x ranges 0 to 2 and 5 to 9 give
    // x0 = 5 and x1 = 2, which is raised to 5.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void Walk(const Transform* t, bool clipped, Rect clip, std::vector<Canvas::Entry>& out) {
    const GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // Handled before the components, so graphics on the mask's own object are clipped too. The
    // clip is passed by value, so it narrows this subtree and leaves siblings alone.
    if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled()) {
        Rect r = m->canvasWorldRect();
        clip = clipped ? Intersect(clip, r) : r;
        clipped = true;
    }
    for (const auto& c : go->components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back({g, clipped, clip});
    }
    for (const Transform* child : t->children()) Walk(child, clipped, clip, out);
}

}  // namespace

RectTransform* Canvas::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
    const Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        // The loop doesn't stop at the first match, so the outermost canvas wins; with none above,
        // the result is this one.
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    }
    return root;
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    Refit();
}

void Canvas::SetScaleFactor(float s) {
    // FitToScreen divides by the factor, so zero, negative and NaN values fall back to 1. On a
    // root screen canvas an active CanvasScaler overwrites the value straight away.
    scaleFactor_ = s > 0.0f ? s : 1.0f;
    FitToScreen();
}

void Canvas::Refit() {
    // Zeroed so that if FitToScreen returns early, for instance below another canvas, Update still
    // sees a mismatch and tries again.
    fittedWidth_ = fittedHeight_ = 0;
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (renderMode_ != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const int w = Input::screenWidth(), h = Input::screenHeight();
    if (auto* scaler = gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
        scaleFactor_ = scaler->ScaleFor(w, h);
    }
    fittedWidth_ = w;
    fittedHeight_ = h;
    const float s = scaleFactor_;
    transform()->SetLocalRotation(0.0f);
    rt->SetLocalScale({s, s});
    rt->SetPivot({0.5f, 0.5f});
    // A 1920 x 1080 screen at factor 2 gives 960 x 540 units, which the scale turns back into 1920
    // x 1080 pixels. Centring the pivot at (960, 540) then puts the bottom-left corner at the
    // origin.
    rt->SetSizeDelta({static_cast<float>(w) / s, static_cast<float>(h) / s});
    rt->SetAnchoredPosition({w * 0.5f, h * 0.5f});
}

bool Canvas::ScreenToCanvasWorld(Vec2 pixel, Vec2& world) const {
    const Canvas* root = rootCanvas();
    // The root's mode decides, whatever mode a nested canvas has, because the whole tree shares
    // the root's space.
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) {
        world = pixel;
        return true;
    }
    const Camera* cam = Camera::main();
    if (!cam) return false;
    world = cam->ScreenToWorldPoint({pixel.x, pixel.y, 0.0f});
    return true;
}

void Canvas::CollectGraphics(std::vector<Entry>& out) const {
    out.clear();
    Walk(transform(), false, Rect{}, out);
}

Graphic* Canvas::RaycastTop(Vec2 pixel) const {
    Vec2 p;
    if (!ScreenToCanvasWorld(pixel, p)) return nullptr;
    CollectGraphics(scratch_);
    for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
        if (!it->graphic->raycastTarget) continue;
        // The clip test comes before the graphic's own, so a part hidden by a mask can't take the
        // pointer. Points on the edge count as inside.
        if (it->clipped &&
            !(p.x >= it->clip.xMin() && p.x <= it->clip.xMax() && p.y >= it->clip.yMin() && p.y <= it->clip.yMax())) {
            continue;
        }
        if (it->graphic->Raycast(p)) return it->graphic;
    }
    return nullptr;
}

// Breaks ties between root screen canvases of equal sortingOrder by counting those earlier in the
// hierarchy: three such canvases get 0, 1 and 2.
int Canvas::OverlayRank() const {
    int rank = 0;
    for (const Canvas* c : Registry()) {
        if (c != this && c->renderMode_ == RenderMode::ScreenSpaceOverlay && c->isRootCanvas() &&
            c->sortingOrder == sortingOrder && HierarchyBefore(c->transform(), transform())) {
            ++rank;
        }
    }
    return rank;
}

void Canvas::RootsFrontFirst(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Registry()) {
        if (c->isRootCanvas()) out.push_back(c);
    }
    // Screen canvases over world ones; then the later sort key and the later hierarchy place first.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        bool oa = a->renderMode_ == RenderMode::ScreenSpaceOverlay,
             ob = b->renderMode_ == RenderMode::ScreenSpaceOverlay;
        if (oa != ob) return oa;
        if (!oa && a->sortingLayerID != b->sortingLayerID) return a->sortingLayerID > b->sortingLayerID;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        // The arguments are swapped because the later canvas is in front and has to come first
        // here, the reverse of the order OverlayRank counts in.
        return HierarchyBefore(b->transform(), a->transform());
    });
}

void Canvas::Update() {
    if (fittedWidth_ != Input::screenWidth() || fittedHeight_ != Input::screenHeight()) FitToScreen();
}

void Canvas::OnRendererEnable() {
    Registry().push_back(this);
    Refit();
}

void Canvas::OnRendererDisable() { std::erase(Registry(), this); }

// Objects are destroyed with their scene without being disabled first.
Canvas::~Canvas() { std::erase(Registry(), this); }

void Canvas::Submit(DrawList& list, const RenderContext& ctx) {
    if (!isRootCanvas()) return;
    // Catches a screen size that changed after the last update phase, so the layout is current
    // when drawn.
    Update();
    UIDrawContext ui;
    ui.list = &list;
    if (renderMode_ == RenderMode::ScreenSpaceOverlay) {
        if (!ctx.camera) return;
        const float unit = 1.0f / ctx.pixelsPerUnit;
        Vec3 origin = ctx.camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
        // Maps screen pixels to world units from the world point of pixel (0, 0): at 100 pixels
        // per unit, pixel (200, 50) lands 2 right of and 0.5 above that point.
        ui.toWorld = {unit, 0.0f, 0.0f, unit, origin.x, origin.y};
        ui.pixelsPerUnit = 1.0f;
        ui.proto.owner = this;
        ui.proto.key.layer = kOverlayLayer;
        ui.proto.key.order = sortingOrder;
        ui.proto.key.subOrder = OverlayRank();
    } else {
        ui.proto = MakeItem(DrawKind::Sprite, transform()->position().z);
        ui.pixelsPerUnit = ctx.pixelsPerUnit;
    }
    // RaycastTop refills the same buffer, so it must not be called on this canvas from within
    // Populate while the loop is reading it.
    CollectGraphics(scratch_);
    for (const Entry& e : scratch_) {
        // Copied for each graphic, so one entry's owner and mask don't carry over to the next.
        UIDrawContext one = ui;
        one.proto.owner = e.graphic;
        if (e.clipped) {
            Vec2 a = ui.toWorld.Apply({e.clip.xMin(), e.clip.yMin()});
            Vec2 b = ui.toWorld.Apply({e.clip.xMax(), e.clip.yMax()});
            one.proto.mask = MaskInteraction::VisibleInsideMask;
            one.proto.maskRect =
                Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
        }
        e.graphic->Populate(one);
    }
}

}  // namespace engine::ui
