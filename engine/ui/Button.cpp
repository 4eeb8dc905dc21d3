/*
 * Turns pointer events into button state, tint and callbacks. Changes to the flags are followed by
 * ApplyTint, which picks the colour from them, with disabled taking precedence over pressed.
 */
#include "engine/ui/Button.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
    ApplyTint();
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyTint();
}

void Button::ApplyTint() {
    if (!targetGraphic) return;
    targetGraphic->tint = !interactable_ ? colors.disabled : pressed_ ? colors.pressed : colors.normal;
}

void Button::OnDisable() {
    // The press is dropped without calling onPointerUp, so a button hidden while held doesn't come
    // back looking pressed.
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!interactable_) return;
    pressed_ = true;
    ApplyTint();
    onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    if (!interactable_) return;
    pressed_ = false;
    ApplyTint();
    onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!interactable_ || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

}  // namespace engine::ui
