#pragma once
#include <cstdint>

#include "engine/core/Rect.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine::ui {

class RectTransform;

enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };

/// A scroll view: a finger drag on it (or on anything below it without a drag handler of its
/// own) moves the content inside the viewport; on release the content glides on with inertia,
/// and an elastic view springs back from its ends. Moves in real time (unscaled seconds), so
/// it works while the game is paused. Lengths are the viewport's local units (canvas units).
class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    /// Not owned. The viewport is the scroll view's own rectangle when null.
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds an elastic view takes, roughly, to spring back from an end.
    float elasticity = 0.1f;
    /// Whether the content keeps moving after release; switching it off stops the glide at once.
    bool inertia = true;
    /// Share of the velocity left after one second of gliding (0..1).
    float decelerationRate = 0.135f;

    UIEvent<> onBeginDrag;
    UIEvent<> onEndDrag;
    /// The content position after every move.
    UIEvent<Vec2> onValueChanged;

    /// Canvas units per real second.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    /// The content's anchored position.
    Vec2 contentPosition() const;
    void SetContentPosition(Vec2 p);
    void StopMovement() { velocity_ = {}; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

private:
    RectTransform* View() const;
    /// How far the content, moved by delta, must move back to sit inside the viewport.
    Vec2 Offset(Vec2 delta) const;
    Rect ContentBounds() const;

    Vec2 velocity_{};
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 previous_{};
    bool dragging_ = false;
};

}  // namespace engine::ui
