#pragma once
#include "engine/core/Color.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine::ui {

class Graphic;

/// Tints of a button's target graphic by state.
struct ColorBlock {
    Color normal = Color::white();
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

/// A pressable area: its own raycast target (or a child's) takes the pointer. A click (press
/// and release on it without a drag) calls onClick; onPointerDown and onPointerUp follow the
/// press itself. While not interactable nothing is called.
class Button final : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    UIEvent<> onClick;
    UIEvent<> onPointerDown;
    UIEvent<> onPointerUp;

    /// Tinted by state; the Graphic on the button's object when left null.
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine::ui
