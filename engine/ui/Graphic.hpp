#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Rect.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine::ui {

class Canvas;
class RectTransform;

/// What a graphic needs to submit its draws: the list, the item to copy (sort key and clip),
/// the map from canvas world space to render world space, and pixels per canvas world unit.
struct UIDrawContext {
    DrawList* list = nullptr;
    DrawItem proto;
    /// Canvas world space (pixels for a screen canvas) to render world units.
    Transform::Affine toWorld;
    /// Screen pixels per canvas world unit.
    float pixelsPerUnit = 1.0f;
};

/// Base of everything a canvas draws. Drawn by its canvas in hierarchy order (children after
/// their parents, in sibling order) while enabled on an active object.
class Graphic : public Behaviour {
public:
    /// Multiplies the picture; channels 0..1.
    Color color = Color::white();
    /// Whether the event system can hit it. An invisible graphic still catches the pointer
    /// while this is on; a graphic with it off never does, visible or not.
    bool raycastTarget = true;

    /// Set by selectables (a pressed or disabled button); multiplies color when drawn.
    Color tint = Color::white();

    RectTransform* rectTransform() const;
    /// The nearest canvas at or above it, or null.
    Canvas* canvas() const;
    /// Color times tint.
    Color drawColor() const { return color * tint; }

    /// True when the point, in canvas world space, is inside the rectangle.
    virtual bool Raycast(Vec2 canvasWorldPoint) const;
    /// Appends its draws; items copy ctx.proto.
    virtual void Populate(const UIDrawContext& ctx) = 0;

protected:
    /// Local to render world.
    Transform::Affine DrawMatrix(const UIDrawContext& ctx) const;

private:
    mutable RectTransform* rect_ = nullptr;
};

}  // namespace engine::ui
